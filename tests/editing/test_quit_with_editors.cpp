// Quitting the program while both editors hold unsaved work: each editor asks its
// own question before the main window's close prompt, the typed passage reaches the
// document before that prompt, and a Cancel anywhere keeps the program and every
// window with its work. Headless, scripted services.

#include "EditingFixture.h"

#include "app/Toolbar3.h"
#include "editing/ListEditorWindow.h"
#include "editing/TextEditorWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace EditingFixture;

namespace {

const QString kSaveFirst = QStringLiteral("Save text first ?");

// Both editors open with unsaved work: words typed at the end of the passage text, and
// a word typed into a new row of the list that is still being edited.
void dirtyEditors()
{
    TextEditorWindow *text = TextEditorWindow::instance();
    text->ShowWindow();
    text->TextEditField->moveCursor(QTextCursor::End);
    QTest::keyClicks(text->TextEditField, QStringLiteral("Typed words"));

    ListEditorWindow *list = ListEditorWindow::instance();
    list->ShowWindow();
    list->Toolbar31->ToolItem2->trigger();
    QLineEdit *cell = nullptr;
    for (QLineEdit *editor : list->WordListBox->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            cell = editor;
    QVERIFY(cell);
    QTest::keyClicks(cell, QStringLiteral("kitten"));
}

} // namespace

class TestQuitWithEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorsAskBeforeTheMainWindow();
    void cancelInAnEditorKeepsEverything();
    void savedListAndTakenTextThenQuit();
};

void TestQuitWithEditors::init()
{
    resetScript();
    freshWindow(QStringLiteral("A saved story.\n"))->show();
}

void TestQuitWithEditors::cleanup()
{
    if (TextEditorWindow::exists()) {
        TextEditorWindow::instance()->TextModified = false;
        delete TextEditorWindow::instance();
    }
    if (ListEditorWindow *list = ListEditorWindow::maybeInstance()) {
        list->ListModified = false;
        delete list;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No to both editors, then Cancel to the main window's prompt: the prompt is asked
// about a document that already holds the typed text.
void TestQuitWithEditors::editorsAskBeforeTheMainWindow()
{
    dirtyEditors();
    services()->answers << UiServices::No << UiServices::No << UiServices::Cancel;
    QVERIFY(!app()->Quit());
    QCOMPARE(messageTexts(), (QStringList{kSaveFirst, kSaveFirst, QStringLiteral("Save this Cloze first ?")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TextEditorWindow::exists());
    QVERIFY(!ListEditorWindow::exists());
    QCOMPARE(passageText(), QStringLiteral("A saved story.\nTyped words\n"));
    QVERIFY(app()->ClozeModified);
    QVERIFY(MainWindow::instance()->isVisible());
}

// Cancel to whichever editor asks first: the quit stops there, both editors stay
// open with their work, and the main window is never asked.
void TestQuitWithEditors::cancelInAnEditorKeepsEverything()
{
    dirtyEditors();
    services()->answers << UiServices::Cancel;
    QVERIFY(!app()->Quit());
    QCOMPARE(messageTexts(), QStringList{kSaveFirst});
    QVERIFY(TextEditorWindow::exists());
    QCOMPARE(TextEditorWindow::instance()->EditorText(), QStringLiteral("A saved story.\nTyped words"));
    QCOMPARE(passageText(), QStringLiteral("A saved story.\n"));
    QVERIFY(!app()->ClozeModified);
    // The word being typed in the list is still there: a save now writes it.
    QVERIFY(ListEditorWindow::exists());
    ListEditorWindow *list = ListEditorWindow::instance();
    QVERIFY(list->ListModified);
    QTemporaryDir dir;
    services()->saveFiles << dir.filePath(QStringLiteral("later.lst"));
    QVERIFY(list->SaveListFile());
    QFile f(dir.filePath(QStringLiteral("later.lst")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\x06kitten"));
}

// Yes to both: the text and the list are written where the user chose, the
// passage takes the text, and the program quits after the main window's No.
void TestQuitWithEditors::savedListAndTakenTextThenQuit()
{
    QTemporaryDir dir;
    dirtyEditors();
    const QString target = dir.filePath(QStringLiteral("saved"));
    services()->answers << UiServices::Yes << UiServices::Yes << UiServices::No;
    // Whichever editor asks first writes to the first name: the list file and the text
    // file are told apart by their bytes.
    services()->saveFiles << target + QStringLiteral("1") << target + QStringLiteral("2");
    QVERIFY(app()->Quit());
    QStringList written;
    for (const QString &name : {target + QStringLiteral("1"), target + QStringLiteral("2")}) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        written << QString::fromUtf8(f.readAll().toHex(' '));
    }
    written.sort();
    QCOMPARE(written, (QStringList{QString::fromLatin1(QByteArray("\x06kitten").toHex(' ')),
                                   QString::fromLatin1(QByteArray("A saved story.\nTyped words").toHex(' '))}));
    QCOMPARE(passageText(), QStringLiteral("A saved story.\nTyped words\n"));
}

OBLENTA_EDITING_TEST_MAIN(TestQuitWithEditors)

#include "test_quit_with_editors.moc"
