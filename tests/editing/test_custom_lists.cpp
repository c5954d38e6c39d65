// The main window's custom-list commands: Use Custom List applied to a passage (gaps,
// counts, one redraw, the modified flag), Edit Custom List and a plain-text list into
// the editor, and the failures they report. Headless, scripted services.

#include "EditingFixture.h"

#include "app/FileTypes.h"
#include "app/MainMenuBar.h"
#include "core/ClozeOps.h"
#include "editing/CustomLists.h"
#include "editing/ListEditorWindow.h"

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

using namespace EditingFixture;

namespace {

// Builds a list file as these tests write one: each word as a single length byte followed by its
// UTF-8 bytes, so {"cat"} gives four bytes, the length 3 then "cat".
QByteArray listBytes(const QStringList &words)
{
    QByteArray out;
    for (const QString &w : words) {
        const QByteArray b = w.toUtf8();
        out += char(b.size()) + b;
    }
    return out;
}

// Reads column 0 of every row of the main window's word list as shown; a gap row carries its
// number before the word, as in "{1} The".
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
    void initTestCase()
    {
        FileTypes::Initialize();
    }

    // Runs before each test: it deletes an editor left open by an earlier test, so that exists()
    // starts false, and clears the scripted answers and recordings, so openTitles and messages
    // hold only this test's.
    void init()
    {
        if (ListEditorWindow *e = ListEditorWindow::maybeInstance())
            delete e;
        resetScript();
    }

    // The list matches regardless of case: CAT and the make The, cat, the and Cat gaps, numbered
    // in passage order, while dog matches nothing. The damaged file holds a complete "met" and
    // then an entry whose length byte promises more bytes than follow, so only "met" is used and
    // one message is shown.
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

    // The open dialog is scripted: the queued path stands for the user's choice. The spy is
    // connected before the action, so it counts only the resets that the action causes. The
    // expected gap count is the number of rows that carry "{".
    void useList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QString, passage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeFile(dir.filePath("words.lst"), file);
        MainWindow *w = freshWindow(QStringLiteral("The cat met the Cat."));
        QSignalSpy redraws(w->WordListBox->model(), &QAbstractItemModel::modelReset);
        services()->openFiles.enqueue(dir.filePath("words.lst"));

        App::instance()->CustomListsUseList_Action();

        QCOMPARE(services()->openTitles, QStringList{"Custom Word List"});
        QCOMPARE(services()->openStartFolders, QStringList{CustomLists::CustomFolder()});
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
            QVERIFY(services()->messages.isEmpty());
        } else {
            QCOMPARE(services()->messages.size(), 1);
            QCOMPARE(services()->messages.first().text, message);
        }
    }

    // A gap made by a click survives the list, and a second use of the same list changes nothing:
    // one=1, three=2, four=3 both times, with no gap toggled off or numbered twice.
    void useListKeepsGapsAndRepeats()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("w.lst"), listBytes({"three", "one"}));
        MainWindow *w = freshWindow(QStringLiteral("one two three four."));
        w->UpdateWordStatus(4); // "four" is a gap before the list
        for (int i = 0; i < 2; ++i) {
            services()->openFiles.enqueue(dir.filePath("w.lst"));
            w->UseList();
            QCOMPARE(listRows(w), (QStringList{"{1} one", "two", "{2} three", "{3} four"}));
        }
    }

    // Each failure case is a cancelled dialog (an empty path), a path that does not exist, a named
    // pipe or a folder standing where the file should be.
    void useListFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }

    // mkfifo needs a POSIX system. In every case the passage stays as it was: no redraw, no
    // modified flag, no gaps. Only the cases other than cancel report a message, and it names the
    // file.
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
        services()->openFiles.enqueue(kind == "cancel" ? QString() : path);
        w->UseList();
        QCOMPARE(redraws.count(), 0);
        QVERIFY(!App::instance()->ClozeModified);
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(0));
        if (kind == "cancel") {
            QVERIFY(services()->messages.isEmpty());
        } else {
            QCOMPARE(services()->messages.size(), 1);
            QCOMPARE(services()->messages.first().text, QStringLiteral("There were problems reading bad.lst."));
        }
    }

    // The first request goes through the App action and is cancelled; the second goes through the
    // window directly. Both dialogs are asked with the same title, leading space included. A list
    // that has just been opened is unmodified, and Globals::lastdir stays empty.
    void editList()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("pets.lst"), listBytes({"cat", "mouse"}));
        MainWindow *w = freshWindow(QStringLiteral("one."));
        // A cancelled dialog opens no editor.
        services()->openFiles.enqueue(QString());
        App::instance()->CustomListsEditList_Action();
        QVERIFY(!ListEditorWindow::exists());

        services()->openFiles.enqueue(dir.filePath("pets.lst"));
        w->EditList();
        QCOMPARE(services()->openTitles, (QStringList{" Custom Word List", " Custom Word List"}));
        QVERIFY(ListEditorWindow::exists());
        ListEditorWindow *e = ListEditorWindow::instance();
        QVERIFY(e->isVisible());
        QCOMPARE(e->Rows(), (QStringList{"cat", "mouse"}));
        QVERIFY(!e->ListModified);
        // The editor never touches the passage.
        QVERIFY(!App::instance()->ClozeModified);
        QVERIFY(Globals::lastdir.isEmpty());
    }

    // A plain-text file with a UTF-8 byte order mark and CRLF line ends: the mark is not part of
    // the first row, each line becomes a row, and the blank line is kept as an empty row.
    void importList()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), QByteArray("\xEF\xBB\xBF" "alpha\r\n\r\nbeta"));
        MainWindow *w = freshWindow(QStringLiteral("one."));
        services()->openFiles.enqueue(dir.filePath("words.txt"));
        w->ImportList();
        QVERIFY(ListEditorWindow::exists());
        QCOMPARE(ListEditorWindow::instance()->Rows(), (QStringList{"alpha", "", "beta"}));
    }
};

// Expands to main: the scripted services are installed before the App and the passage objects
// exist, and the last main window is deleted after the tests.
OBLENTA_EDITING_TEST_MAIN(TestCustomLists)

#include "test_custom_lists.moc"
