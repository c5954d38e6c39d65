// The six export commands of the File menu, reached through their menu handlers,
// with scripted save dialogs into a temporary folder: cancel, a good path, a name
// without extension, and folders that cannot take the file.
#include "app/App.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "editing/TextEditorWindow.h"
#include "export/TextExport.h"
#include "export/WebPageExport.h"

#include "ExportFixture.h"
#include "ScriptedUiServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Set once in main to the scripted services living on main's stack for the whole run. Every test
// slot dereferences it, so no slot may run before main assigns it.
ScriptedUiServices *ui = nullptr;

// One export as a menu item reaches it: the App handler to call, and what its save dialog and its
// failure message must show.
struct Command
{
    const char *name;
    // A pointer to a member of App, called on App::instance() by run.
    bool (App::*handler)();
    QString kind;          // as the failure message names it
    QString title;         // of the save dialog
    QString prompt;
    QString suggestedName;
    // Chooses the writer compareWritten checks against, the extension a bare name gets (.html or
    // .txt), and whether the dialog must offer an *.html filter.
    bool webPage;
};

// Built once on first use as a function-local static. The order is part of the tests: rows carry
// only an index into it, and pastedPassageWithTabs takes indices 2 and 5 as the text and web page
// Answers.
const QList<Command> &commands()
{
    static const QList<Command> list = {
        {"Export Passage", &App::ExportPassage_Action, QStringLiteral("Passage"),
         QStringLiteral("Export Cloze Passage"), QStringLiteral("Enter a filename"),
         QStringLiteral("Passage.txt"), false},
        {"Export Passage and Word List", &App::ExportPassageWordList_Action, QStringLiteral("Passage and Word List"),
         QStringLiteral("Export Cloze Passage and Word List"), QStringLiteral("Enter a filename"),
         QStringLiteral("PassageandWordList.txt"), false},
        {"Export Answers", &App::ExportPassageAnswers_Action, QStringLiteral("Answers"),
         QStringLiteral("Export Cloze Answers"), QStringLiteral("Enter a filename"),
         QStringLiteral("Answers.txt"), false},
        {"Web page Passage", &App::SaveAsHTMLNoWordList_Action, QStringLiteral("Passage"),
         QStringLiteral("Export As Web Page"), QStringLiteral("Choose a location to save your Web Page"),
         QStringLiteral("Cloze Passage.html"), true},
        {"Web page Passage Wordlist", &App::SaveAsHTMLWithWordList_Action, QStringLiteral("Passage Wordlist"),
         QStringLiteral("Export As Web Page"), QStringLiteral("Choose a location to save your Web Page"),
         QStringLiteral("Cloze Passage2.html"), true},
        {"Web page Answers", &App::SaveAsHTMLAnswers_Action, QStringLiteral("Answers"),
         QStringLiteral("Export As Web Page"), QStringLiteral("Choose a location to save your Web Page"),
         QStringLiteral("Cloze Answers.html"), true},
    };
    return list;
}

// Adds one row per command, named after it and holding only its index. Each slot looks up its
// Command again with commands()[command].
void addCommandRows()
{
    QTest::addColumn<int>("command");
    for (int i = 0; i < commands().size(); ++i)
        QTest::newRow(commands()[i].name) << i;
}

// The handler's bool result is dropped. Each test judges the outcome by the files in the folder,
// the recorded messages and Globals::lastdir.
void run(const Command &c)
{
    (App::instance()->*c.handler)();
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty rather
// than failing here.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so any leftover temporary or partial file would show
// up in the comparisons.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What the command should have written for the open passage. The word table's
// order is drawn anew at every export, so a page with one is compared without its
// table line, and that line must hold the gap words.
void compareWritten(const Command &c, const QString &path)
{
    const QByteArray written = readFile(path);
    if (!c.webPage) {
        QCOMPARE(written, TextExport::TextFile(c.kind, *Globals::ClozeData));
        return;
    }
    // The fixed seed only makes the expected page repeatable. Its word table can still differ from
    // the written one, which is why that line is dropped below.
    QRandomGenerator random(1);
    const QByteArray expected = WebPageExport::WebPage(
        c.kind, WebPageExport::Heading(QFileInfo(path).fileName()), *Globals::ClozeData, random);
    QList<QByteArray> got = written.split('\n'), want = expected.split('\n');
    // The line counts must match first, so that removing the same index from both lists keeps the
    // remaining lines aligned.
    QCOMPARE(got.size(), want.size());
    if (c.kind == WebPageExport::KindPassageWordlist()) {
        qsizetype table = 0;
        // The first line starting with "<TD " is taken as the word table, which must sit on a
        // single line for this to work.
        while (table < got.size() && !got[table].startsWith("<TD "))
            ++table;
        QVERIFY(table < got.size());
        // These are the UTF-8 bytes of gap words from the passage set in init. The markup word
        // must appear escaped as entities.
        for (const char *word : {"caf\xC3\xA9", "&lt;b&gt;noir&lt;/b&gt;", "Zo\xC3\xA9"})
            QVERIFY(got[table].contains(word));
        got.removeAt(table);
        want.removeAt(table);
    }
    QCOMPARE(got, want);
}

} // namespace

class TestExportCommands : public QObject
{
    Q_OBJECT
private:
    // One temporary folder for the whole run. Each test makes a subfolder named by test and
    // command index, so rows never see each other's files.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void init();

    void cancelChangesNothing_data() { addCommandRows(); }
    void cancelChangesNothing();
    void goodPathWritesTheFile_data() { addCommandRows(); }
    void goodPathWritesTheFile();
    void nameWithoutExtensionGetsOne_data() { addCommandRows(); }
    void nameWithoutExtensionGetsOne();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();

    void pastedPassageWithTabs();
};

void TestExportCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The passage objects must exist before init assigns *Globals::ClozeData.
    Globals::CreatePassageObjects();
}

void TestExportCommands::init()
{
    // Clearing every record here means index 0 is always the first dialog of the current row, and
    // value(1) the second.
    ui->saveFiles.clear();
    ui->messages.clear();
    ui->saveTitles.clear();
    ui->saveStartFolders.clear();
    ui->saveSuggestedNames.clear();
    ui->savePrompts.clear();
    ui->saveFilters.clear();
    *Globals::ClozeData = ExportFixture::Passage(
        QStringLiteral("Le caf\u00E9 est \"chaud\" & <b>noir</b>, dit Zo\u00E9.\n"), {2, 4, 6, 8});
}

void TestExportCommands::cancelChangesNothing()
{
    QFETCH(int, command);
    const Command &c = commands()[command];
    const QString folder = m_dir.filePath(QStringLiteral("cancel-") + QString::number(command));
    QVERIFY(QDir().mkpath(folder));

    // Without a last folder the dialog starts in the documents folder.
    Globals::lastdir.clear();
    // An empty queued name answers the save dialog as cancelled.
    ui->saveFiles.enqueue(QString());
    run(c);
    // main enables QStandardPaths test mode, so this is a test documents folder rather than the
    // user's.
    QCOMPARE(ui->saveStartFolders, QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QVERIFY(Globals::lastdir.isEmpty());

    Globals::lastdir = folder;
    ui->saveFiles.enqueue(QString());
    run(c);
    // value(1) is the second dialog of this row, the one opened with lastdir set.
    QCOMPARE(ui->saveTitles.value(1), c.title);
    QCOMPARE(ui->savePrompts.value(1), c.prompt);
    QCOMPARE(ui->saveSuggestedNames.value(1), c.suggestedName);
    // The text exports offer every file; the web page, web pages.
    QCOMPARE(ui->saveFilters.value(1).isEmpty(), !c.webPage);
    if (c.webPage)
        QVERIFY(ui->saveFilters.value(1).contains(QLatin1String("*.html")));
    QCOMPARE(ui->saveStartFolders.value(1), folder);
    QCOMPARE(Globals::lastdir, folder);
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(entries(folder).isEmpty());
}

void TestExportCommands::goodPathWritesTheFile()
{
    QFETCH(int, command);
    const Command &c = commands()[command];
    const QString folder = m_dir.filePath(QStringLiteral("good-") + QString::number(command));
    QVERIFY(QDir().mkpath(folder));
    // lastdir starts at the parent folder, so its change to the subfolder at the next check proves
    // it is taken from the chosen path.
    Globals::lastdir = m_dir.path();
    const QString path = folder + QLatin1Char('/') + c.suggestedName;
    // An existing file of that name is replaced as a whole.
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 5000 bytes of filler. If the old content were not cut off, its tail would remain and
        // compareWritten would fail.
        old.write(QByteArray(5000, 'x'));
    }
    ui->saveFiles.enqueue(path);
    run(c);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(Globals::lastdir, folder);
    // Exactly one entry, the export itself, with no backup or temporary file beside it.
    QCOMPARE(entries(folder), QStringList{c.suggestedName});
    compareWritten(c, path);

    // The next dialog starts where this one ended.
    ui->saveFiles.enqueue(QString());
    run(c);
    QCOMPARE(ui->saveStartFolders.value(1), folder);
}

void TestExportCommands::nameWithoutExtensionGetsOne()
{
    QFETCH(int, command);
    const Command &c = commands()[command];
    const QString folder = m_dir.filePath(QStringLiteral("plain-") + QString::number(command));
    QVERIFY(QDir().mkpath(folder));
    // The name has a space and no extension. The command must add the one for its kind.
    ui->saveFiles.enqueue(folder + QStringLiteral("/Week 3"));
    run(c);
    const QString expected = c.webPage ? QStringLiteral("Week 3.html") : QStringLiteral("Week 3.txt");
    QCOMPARE(entries(folder), QStringList{expected});
    compareWritten(c, folder + QLatin1Char('/') + expected);
    if (c.webPage)
        QVERIFY(readFile(folder + QLatin1Char('/') + expected).contains("<big><big>Week 3</big></big>"));
}

void TestExportCommands::fileThatCannotBeWritten_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("where");
    // Three places times six commands gives 18 rows, named like "missing folder, Export Answers".
    for (const char *where : {"missing folder", "read-only folder", "name of a folder"}) {
        for (int i = 0; i < commands().size(); ++i)
            QTest::addRow("%s, %s", where, commands()[i].name) << i << QString::fromLatin1(where);
    }
}

// The failure message names the kind; no file, not even a partial one, is left;
// the next dialog starts in the folder that was chosen.
void TestExportCommands::fileThatCannotBeWritten()
{
    QFETCH(int, command);
    QFETCH(QString, where);
    const Command &c = commands()[command];
    // where.left(4) gives "miss", "read" or "name", so every row gets its own folder, for example
    // fail-read-3.
    const QString base = m_dir.filePath(QStringLiteral("fail-%1-%2").arg(where.left(4)).arg(command));
    QVERIFY(QDir().mkpath(base));
    QString folder = base;
    QString path;
    if (where == QLatin1String("missing folder")) {
        // This subfolder is never created, yet lastdir is still expected to become it.
        folder = base + QStringLiteral("/missing");
        path = folder + QLatin1Char('/') + c.suggestedName;
    } else if (where == QLatin1String("read-only folder")) {
#ifdef Q_OS_UNIX
        // Folder permissions do not stop root, so this case cannot fail as intended and is
        // skipped.
        if (geteuid() == 0)
            QSKIP("Folder permissions do not stop the superuser");
#endif
        path = base + QLatin1Char('/') + c.suggestedName;
        // The owner keeps read and search rights but loses write, so no file can be created
        // inside.
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        path = base + QLatin1Char('/') + c.suggestedName;
        // A folder takes the file's own name, so no file of that name can be opened for writing.
        QVERIFY(QDir().mkpath(path));
    }
    // A snapshot of the folder's entries, used to show that the failed export added nothing.
    const QStringList before = entries(base);

    ui->saveFiles.enqueue(path);
    run(c);
    // Write permission is restored before any check, so a failing QCOMPARE cannot leave a folder
    // that QTemporaryDir is unable to remove.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("There was a problem exporting the ") + c.kind + QLatin1Char('.'));
    QCOMPARE(ui->messages[0].styleCode, MessageStyle::Stop);
    QCOMPARE(entries(base), before);
    QVERIFY(!QFileInfo(path).isFile());
    // For the missing folder, lastdir is the folder that was asked for, even though it does not
    // exist.
    QCOMPARE(Globals::lastdir, folder);
}

// A passage pasted into the text editor from a word processor: a title indented with
// a tab, a small table with tabs between its columns, an indented paragraph. The
// editor counts the words the passage gets; with every word a gap, no answer is
// blank or holds a tab, and the web page keeps the passage's lines and paragraphs.
void TestExportCommands::pastedPassageWithTabs()
{
    // Twelve words: two in the title, six in the table and four in the paragraph. Tabs part them
    // just as blanks do.
    const QString text = QStringLiteral("\tThe Hen\n\nName\tAge\tFarm\nAnn\t7\tHill\n\n\tShe found some wheat.\n");
    const QStringList words = {QStringLiteral("The"), QStringLiteral("Hen"),  QStringLiteral("Name"),
                               QStringLiteral("Age"), QStringLiteral("Farm"), QStringLiteral("Ann"),
                               QStringLiteral("7"),   QStringLiteral("Hill"), QStringLiteral("She"),
                               QStringLiteral("found"), QStringLiteral("some"), QStringLiteral("wheat")};
    App::instance()->NewCloze();
    TextEditorWindow *e = TextEditorWindow::instance();
    e->ShowWindow();
    QGuiApplication::clipboard()->setText(text);
    e->TextEditField->setFocus();
    // Pasting with Ctrl+V sends the clipboard text, tabs included, through the edit field's own
    // paste path.
    QTest::keyClick(e->TextEditField, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->EditorText(), text);
    QCOMPARE(e->TotalWordsEditField->text(), QString::number(words.size()));
    QCOMPARE(TextEditorWindow::CountWords(text), int64_t(words.size()));

    // Closed without saving the text to a file: the text becomes the passage.
    ui->answers.enqueue(UiServices::No);
    QTest::mouseClick(e->PushButton1, Qt::LeftButton);
    // The window is deleted later, so flushing deferred deletions is needed before exists() can
    // report false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TextEditorWindow::exists());
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Save text first ?"));
    ui->messages.clear();
    QCOMPARE(Globals::ClozeData->RemovedWordCount, int64_t(words.size()));
    ClozeOps::RemoveNthWord(*Globals::ClozeData, 1);
    QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(words.size()));

    const QString folder = m_dir.filePath(QStringLiteral("pasted"));
    QVERIFY(QDir().mkpath(folder));
    ui->saveFiles.enqueue(folder + QStringLiteral("/Answers.txt"));
    // Index 2 is the text Answers export and index 5 the web page Answers export.
    run(commands()[2]);
    ui->saveFiles.enqueue(folder + QStringLiteral("/Cloze Answers.html"));
    run(commands()[5]);
    QVERIFY(ui->messages.isEmpty());

    // 31 blanks come before the heading, then one "{n} word" line per gap, numbered from 1.
    QByteArray expected = "\n" + QByteArray(31, ' ') + "Cloze Answers\n\n\n";
    for (int n = 1; n <= words.size(); ++n)
        expected += "{" + QByteArray::number(n) + "} " + words[n - 1].toUtf8() + "\n";
    QCOMPARE(readFile(folder + QStringLiteral("/Answers.txt")), expected);

    const QByteArray page = readFile(folder + QStringLiteral("/Cloze Answers.html"));
    QVERIFY(!page.contains('\t'));
    for (int n = 1; n <= words.size(); ++n)
        QVERIFY(page.contains("<FONT SIZE=3>{" + QByteArray::number(n) + "} " + words[n - 1].toUtf8() + "</FONT>"));
    const QByteArray g = QByteArray(16, '_');
    // Each line break becomes <br> and a blank line becomes two of them. The tabs of the title and
    // paragraph indents show as one blank before {1} and {9}, and table tabs as single blanks
    // between gaps.
    QVERIFY(page.contains("<td valign=\"top\">\n {1}" + g + " {2}" + g + "<br>\n<br>\n{3}" + g + " {4}" + g + " {5}"
                          + g + "<br>\n{6}" + g + " {7}" + g + " {8}" + g + "<br>\n<br>\n {9}" + g));
}

int main(int argc, char **argv)
{
    // Keeps the documents folder and other standard locations inside test folders.
    QStandardPaths::setTestModeEnabled(true);
    // Uses the offscreen platform unless the environment already names one, so the editor window
    // can open without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                       : qgetenv("QT_QPA_PLATFORM"));
    // Constructed before App and destroyed after it, since locals are destroyed in reverse order,
    // so the services outlive the application.
    ScriptedUiServices scripted;
    ui = &scripted;
    App app(argc, argv);
    TestExportCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_commands.moc"
