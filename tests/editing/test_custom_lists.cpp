// The main window's custom-list commands: Use Custom List applied to a passage (gaps,
// counts, one redraw, the modified flag), Edit Custom List and a plain-text list into
// the editor, and the failures they report. Headless, scripted services.

#include "ScriptedUiServices.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MainMenuBar.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "editing/CustomLists.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

ScriptedUiServices *ui = nullptr;

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray listBytes(const QStringList &words)
{
    QByteArray out;
    for (const QString &w : words) {
        const QByteArray b = w.toUtf8();
        out += char(b.size()) + b;
    }
    return out;
}

MainWindow *freshWindow(const QString &text)
{
    if (ListEditorWindow *e = ListEditorWindow::maybeInstance())
        delete e;
    if (MainWindow::exists())
        delete MainWindow::instance();
    Globals::ClozeData->Reset();
    App::instance()->ClozeModified = false;
    App::instance()->ParseText(text);
    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    w->UpdateDisplay();
    ui->messages.clear();
    ui->openFiles.clear();
    ui->openTitles.clear();
    ui->openStartFolders.clear();
    ui->answers.clear();
    return w;
}

QStringList listRows(MainWindow *w)
{
    QStringList rows;
    QAbstractItemModel *model = w->WordListBox->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString();
    return rows;
}

} // namespace

class TestCustomLists : public QObject
{
    Q_OBJECT
private slots:
    void useList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QString>("message");
        const QString text = QStringLiteral("The cat met the Cat.");
        QTest::newRow("words of the list, any case")
            << listBytes({"CAT", "the", "dog"}) << QStringList{"{1} The", "{2} cat", "met", "{3} the", "{4} Cat"}
            << "{1}________________ {2}________________ met {3}________________ {4}________________." << "";
        QTest::newRow("no word of the passage") << listBytes({"dog"}) << QStringList{"The", "cat", "met", "the", "Cat"}
                                                << text << "";
        QTest::newRow("empty list") << QByteArray() << QStringList{"The", "cat", "met", "the", "Cat"} << text << "";
        QTest::newRow("damaged: complete words used")
            << listBytes({"met"}) + QByteArray::fromHex("0963")
            << QStringList{"The", "cat", "{1} met", "the", "Cat"} << "The cat {1}________________ the Cat."
            << "There were problems reading words.lst. The file ends in the middle of a word; the word before it was read.";
    }

    void useList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QString, passage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeBytes(dir.filePath("words.lst"), file);
        MainWindow *w = freshWindow(QStringLiteral("The cat met the Cat."));
        QSignalSpy redraws(w->WordListBox->model(), &QAbstractItemModel::modelReset);
        ui->openFiles.enqueue(dir.filePath("words.lst"));

        App::instance()->CustomListsUseList_Action();

        QCOMPARE(ui->openTitles, QStringList{"Custom Word List"});
        QCOMPARE(ui->openStartFolders, QStringList{CustomLists::CustomFolder()});
        QCOMPARE(listRows(w), rows);
        QCOMPARE(w->ClozePassageEditField->toPlainText(), passage);
        const int gaps = int(rows.filter(QStringLiteral("{")).size());
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(gaps));
        QCOMPARE(w->SelectedEditField->text(), QString::number(gaps));
        QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("5"));
        // One redraw, and the document is modified even when nothing matched.
        QCOMPARE(redraws.count(), 1);
        QVERIFY(App::instance()->ClozeModified);
        if (message.isEmpty()) {
            QVERIFY(ui->messages.isEmpty());
        } else {
            QCOMPARE(ui->messages.size(), 1);
            QCOMPARE(ui->messages.first().text, message);
        }
    }

    void useListKeepsGapsAndRepeats()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("w.lst"), listBytes({"three", "one"}));
        MainWindow *w = freshWindow(QStringLiteral("one two three four."));
        w->UpdateWordStatus(4); // "four" is a gap before the list
        for (int i = 0; i < 2; ++i) {
            ui->openFiles.enqueue(dir.filePath("w.lst"));
            w->UseList();
            QCOMPARE(listRows(w), (QStringList{"{1} one", "two", "{2} three", "{3} four"}));
        }
    }

    void useListFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }

    void useListFailures()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.lst");
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("bad.lst"));
        MainWindow *w = freshWindow(QStringLiteral("one two."));
        QSignalSpy redraws(w->WordListBox->model(), &QAbstractItemModel::modelReset);
        ui->openFiles.enqueue(kind == "cancel" ? QString() : path);
        w->UseList();
        QCOMPARE(redraws.count(), 0);
        QVERIFY(!App::instance()->ClozeModified);
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(0));
        if (kind == "cancel") {
            QVERIFY(ui->messages.isEmpty());
        } else {
            QCOMPARE(ui->messages.size(), 1);
            QCOMPARE(ui->messages.first().text, QStringLiteral("There were problems reading bad.lst."));
        }
    }

    void editList()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("pets.lst"), listBytes({"cat", "mouse"}));
        MainWindow *w = freshWindow(QStringLiteral("one."));
        // A cancelled dialog opens no editor.
        ui->openFiles.enqueue(QString());
        App::instance()->CustomListsEditList_Action();
        QVERIFY(!ListEditorWindow::exists());

        ui->openFiles.enqueue(dir.filePath("pets.lst"));
        w->EditList();
        QCOMPARE(ui->openTitles, (QStringList{" Custom Word List", " Custom Word List"}));
        QVERIFY(ListEditorWindow::exists());
        ListEditorWindow *e = ListEditorWindow::instance();
        QVERIFY(e->isVisible());
        QCOMPARE(e->Rows(), (QStringList{"cat", "mouse"}));
        QVERIFY(!e->ListModified);
        // The editor never touches the passage.
        QVERIFY(!App::instance()->ClozeModified);
        QVERIFY(Globals::lastdir.isEmpty());
    }

    void importList()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("words.txt"), QByteArray("\xEF\xBB\xBF" "alpha\r\n\r\nbeta"));
        MainWindow *w = freshWindow(QStringLiteral("one."));
        ui->openFiles.enqueue(dir.filePath("words.txt"));
        w->ImportList();
        QVERIFY(ListEditorWindow::exists());
        QCOMPARE(ListEditorWindow::instance()->Rows(), (QStringList{"alpha", "", "beta"}));
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedUiServices services;
    ui = &services;
    FileTypes::Initialize();
    App application(argc, argv);
    Globals::CreatePassageObjects();
    TestCustomLists test;
    const int result = QTest::qExec(&test, argc, argv);
    if (ListEditorWindow *e = ListEditorWindow::maybeInstance())
        delete e;
    if (MainWindow::exists())
        delete MainWindow::instance();
    return result;
}

#include "test_custom_lists.moc"
