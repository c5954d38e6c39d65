// Saving onto a full disk through every command that writes a file: the document's
// Save and Save As, the text and web-page exports, the word list's save and export,
// the text editor's save and the preferences. Each old file was written while there
// was room; after the disk filled up, every save must fail, leave the old file byte
// for byte, tell the user with that command's message and leave no temporary file.
// The disk is a small tmpfs of its own, which only root may mount: elsewhere the
// tests are skipped with the reason.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Preferences.h"
#include "app/Toolbar1.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/Tokenizer.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"
#include "editing/TextEditorWindow.h"

#include "ScriptedUiServices.h"
#include "SmallDisk.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

namespace {

ScriptedUiServices *ui = nullptr;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList messageTexts()
{
    QStringList texts;
    for (const ScriptedUiServices::Message &m : std::as_const(ui->messages))
        texts << m.text;
    return texts;
}

// A passage whose document takes about 7 KB: well below the 16 KiB that Qt keeps
// in its buffer before writing, where a failed write used to go unseen.
QString storyText(const QString &word)
{
    return (QStringLiteral("Goldilocks tasted the ") + word + QStringLiteral(", and it was just right.\n"))
        .repeated(50);
}

// Makes `text` the document, untitled or of `file`, with unsaved changes.
void setDocument(const QString &text, const QString &file)
{
    Globals::ClozeData->Reset();
    Tokenizer::ParseText(*Globals::ClozeData, text);
    ClozeOps::RemoveNthWord(*Globals::ClozeData, 7);
    App::instance()->ClozeFile = file;
    App::instance()->ClozeModified = true;
    MainWindow::instance()->FileNameEditField->setText(file.isEmpty() ? QStringLiteral("untitled")
                                                                      : QFileInfo(file).fileName());
}

QByteArray documentBytes(const QString &text)
{
    ClozeDataClass passage;
    Tokenizer::ParseText(passage, text);
    QByteArray bytes;
    if (!ClozeDocument::Encode(passage, QImage(), bytes).ok())
        qWarning("the old document could not be built");
    return bytes;
}

// A fresh word-list editor holding `words`, marked as changed.
ListEditorWindow *listEditorWith(const QStringList &words)
{
    if (ListEditorWindow *old = ListEditorWindow::maybeInstance())
        delete old;
    ListEditorWindow *editor = ListEditorWindow::instance();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("words.txt"));
    if (!writeAll(file, words.join(QLatin1Char('\n')).toUtf8()) || !editor->ImportCustomList(file))
        qWarning("the list editor did not take its words");
    editor->ListModified = true;
    return editor;
}

// One command that writes a file, with what the test gives it and expects of it.
struct Writer
{
    const char *name;
    QString fileName;                       // the file it writes, on the full disk
    std::function<void()> prepare;          // before the disk fills up
    std::function<bool(const QString &)> save; // runs the command; the dialog answers the path
    QString message;
    int styleCode;
    std::function<bool()> stillChanged;     // its unsaved changes are still marked
};

const QList<Writer> &writers()
{
    static const QList<Writer> list = {
        {"text export", QStringLiteral("Passage.txt"),
         [] { setDocument(storyText(QStringLiteral("porridge")), QString()); },
         [](const QString &path) {
             ui->saveFiles.enqueue(path);
             return App::instance()->ExportPassage_Action();
         },
         QStringLiteral("There was a problem exporting the Passage."), MessageStyle::Stop, nullptr},
        {"web export", QStringLiteral("Cloze Passage.html"),
         [] { setDocument(storyText(QStringLiteral("porridge")), QString()); },
         [](const QString &path) {
             ui->saveFiles.enqueue(path);
             return App::instance()->SaveAsHTMLNoWordList_Action();
         },
         QStringLiteral("There was a problem exporting the Passage."), MessageStyle::Stop, nullptr},
        {"word-list save", QStringLiteral("New list.lst"),
         [] { listEditorWith({QStringLiteral("bear"), QStringLiteral("porridge"), QStringLiteral("chair")}); },
         [](const QString &path) {
             ui->saveFiles.enqueue(path);
             return ListEditorWindow::instance()->SaveListFile();
         },
         AppTexts::kFileSaveProb(), MessageStyle::OkOnly,
         [] { return ListEditorWindow::instance()->ListModified; }},
        {"word-list export", QStringLiteral("New list.txt"),
         [] { listEditorWith({QStringLiteral("bear"), QStringLiteral("porridge"), QStringLiteral("chair")}); },
         [](const QString &path) {
             ui->saveFiles.enqueue(path);
             return ListEditorWindow::instance()->ExportList();
         },
         AppTexts::kFileSaveProb(), MessageStyle::OkOnly,
         [] { return ListEditorWindow::instance()->ListModified; }},
        {"text editor save", QStringLiteral("Clozetext.txt"),
         [] {
             TextEditorWindow *editor = TextEditorWindow::instance();
             editor->TextEditField->setPlainText(storyText(QStringLiteral("soup")));
             editor->TextModified = true;
         },
         [](const QString &path) {
             ui->saveFiles.enqueue(path);
             return TextEditorWindow::instance()->SaveTextFile();
         },
         AppTexts::kFileSaveProb(), MessageStyle::OkOnly,
         [] { return TextEditorWindow::instance()->TextModified; }},
        {"preferences", QString(), [] {},
         [](const QString &) { return Preferences::WritePreferencesFile(/*textTableMessage=*/false); },
         QStringLiteral("Problems writing Preferences."), MessageStyle::OkOnly, nullptr},
    };
    return list;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ui->answers.clear();
        ui->saveFiles.clear();
        ui->messages.clear();
    }

    // The document: Save to its own file, the first Save of an untitled document to
    // a file that exists, and Save As over an existing file. The document stays
    // marked modified with its old name, so Save stays enabled and quitting asks.
    void documentOntoFullDisk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named");
        QTest::newRow("Save") << "save" << true;
        QTest::newRow("first Save") << "save" << false;
        QTest::newRow("Save As") << "saveAs" << true;
    }
    void documentOntoFullDisk()
    {
        QFETCH(QString, command);
        QFETCH(bool, named);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString own = disk.filePath(QStringLiteral("story.clztext"));
        const QString chosen = command == QLatin1String("save") && named ? own
                                                                         : disk.filePath(QStringLiteral("copy.clztext"));
        const QByteArray oldOwn = documentBytes(storyText(QStringLiteral("soup")));
        const QByteArray oldChosen = documentBytes(storyText(QStringLiteral("stew")));
        QVERIFY(writeAll(own, oldOwn));
        if (chosen != own)
            QVERIFY(writeAll(chosen, oldChosen));
        setDocument(storyText(QStringLiteral("porridge")), named ? own : QString());
        QVERIFY(documentBytes(storyText(QStringLiteral("porridge"))).size() < 16 * 1024);
        const QString label = MainWindow::instance()->FileNameEditField->text();
        QVERIFY(disk.fill());

        ui->saveFiles.enqueue(chosen);
        QVERIFY(!(command == QLatin1String("save") ? App::instance()->SaveClozeFile()
                                                   : App::instance()->SaveClozeFileAs()));
        QCOMPARE(ui->messages.last().text, App::kFileSaveMsg1());
        QCOMPARE(ui->messages.last().styleCode, MessageStyle::Stop);
        QCOMPARE(readAll(own), oldOwn);
        if (chosen != own)
            QCOMPARE(readAll(chosen), oldChosen);
        QCOMPARE(disk.entries(), chosen == own ? QStringList{QStringLiteral("story.clztext")}
                                               : (QStringList{QStringLiteral("copy.clztext"),
                                                              QStringLiteral("story.clztext")}));
        QVERIFY(App::instance()->ClozeModified);
        QCOMPARE(App::instance()->ClozeFile, named ? own : QString());
        QCOMPARE(MainWindow::instance()->FileNameEditField->text(), label);
        App::instance()->EnableMenuItems();
        QVERIFY(MainMenuBar::instance()->FileSaveCloze()->isEnabled());
        QVERIFY(MainWindow::instance()->Toolbar12->TBSave->isEnabled());
    }

    void otherWritersOntoFullDisk_data()
    {
        QTest::addColumn<int>("writer");
        for (int k = 0; k < writers().size(); ++k)
            QTest::newRow(writers().at(k).name) << k;
    }
    void otherWritersOntoFullDisk()
    {
        QFETCH(int, writer);
        const Writer &w = writers().at(writer);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        // The preferences live in the user's folder: here, on the small disk.
        const QByteArray home = qgetenv("HOME");
        const auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
        qputenv("HOME", QFile::encodeName(disk.path()));
        const QString target = w.fileName.isEmpty() ? Preferences::GetPreferenceFolder() : disk.filePath(w.fileName);
        QVERIFY(target.startsWith(disk.path()));
        const QByteArray old = QByteArray("What was here before, and must stay.\n").repeated(40);
        QVERIFY(writeAll(target, old));
        w.prepare();
        const QStringList before = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(disk.fill());

        QVERIFY(!w.save(target));
        QCOMPARE(messageTexts(), QStringList{w.message});
        QCOMPARE(ui->messages.last().styleCode, w.styleCode);
        QCOMPARE(readAll(target), old);
        QStringList after = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        after.removeAll(QStringLiteral("filler"));
        QCOMPARE(after, before);
        if (w.stillChanged)
            QVERIFY(w.stillChanged());
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedUiServices scripted;
    ui = &scripted;
    App application(argc, argv);
    Globals::CreatePassageObjects();
    MainWindow *window = MainWindow::instance();
    window->TimerShowSplash->stop();
    window->TimerHideSplash->stop();
    int result = 0;
    {
        TestFullDisk test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (ListEditorWindow *editor = ListEditorWindow::maybeInstance())
        delete editor;
    delete MainWindow::instance();
    return result;
}

#include "test_full_disk.moc"
