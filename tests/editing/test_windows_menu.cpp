// The Window menu: the passage text editor and the main window's picture browser add
// their entries when they open and remove them when they close; choosing an entry
// brings its window to the front, whichever window it is. Headless, scripted services.

#include "EditingFixture.h"

#include "app/GlobalsUi.h"
#include "app/MainMenuBar.h"
#include "app/Toolbar1.h"
#include "app/ToolbarLE2.h"
#include "editing/ListEditorWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/TextEditorWindow.h"
#include "layout/LayoutEditorWindow.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace EditingFixture;

namespace {

MainMenuBar *bar()
{
    return MainMenuBar::instance();
}

QStringList entries()
{
    QStringList texts;
    for (QAction *a : bar()->WindowsCurrentItems())
        texts << a->text();
    return texts;
}

void closeAndDelete(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindowsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorEntryComesAndGoes();
    void cancelledCloseKeepsTheEntry();
    void editCommandWhileOpenAddsNoSecondEntry();
    void pictureBrowserEntry();
    void layoutEditorBrowserHasNoEntry();
    void bothEditorsOpen();
    void choosingAnEntryBringsItsWindowToFront_data();
    void choosingAnEntryBringsItsWindowToFront();
    void minimisedWindowComesBack();
    void entriesAreEnabledByEveryPass();
    void menuKeysActFromOtherWindows();
};

void TestWindowsMenu::init()
{
    resetScript();
    freshWindow(QStringLiteral("Some words.\n"));
    // A new main window brings a new menu bar: bind its commands.
    app()->BindHandlers();
    QCOMPARE(entries(), QStringList{"Main Cloze Window"});
}

void TestWindowsMenu::cleanup()
{
    if (TextEditorWindow::exists()) {
        TextEditorWindow::instance()->TextModified = false;
        delete TextEditorWindow::instance();
    }
}

void TestWindowsMenu::editorEntryComesAndGoes()
{
    for (int round = 0; round < 2; ++round) {
        bar()->ClozeEditEditClozeText()->trigger();
        QVERIFY(TextEditorWindow::exists());
        QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Cloze Text Editor"}));
        closeAndDelete(TextEditorWindow::instance());
        QCOMPARE(entries(), QStringList{"Main Cloze Window"});
    }
}

void TestWindowsMenu::cancelledCloseKeepsTheEntry()
{
    TextEditorWindow *e = TextEditorWindow::instance();
    e->ShowWindow();
    QTest::keyClicks(e->TextEditField, QStringLiteral("typed"));
    services()->answers.enqueue(UiServices::Cancel);
    QVERIFY(!e->close());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Cloze Text Editor"}));
}

void TestWindowsMenu::editCommandWhileOpenAddsNoSecondEntry()
{
    MainWindow *w = MainWindow::instance();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBEdit);
    bar()->ClozeEditEditClozeText()->trigger();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBEdit);
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Cloze Text Editor"}));
}

void TestWindowsMenu::pictureBrowserEntry()
{
    MainWindow *w = MainWindow::instance();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->iPhoto);
    QVERIFY(w->Browser()->isVisible());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Photos"}));
    // Showing it again while shown adds nothing.
    w->Browser()->ShowBrowser();
    QCOMPARE(entries().size(), 2);
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->iPhoto);
    QVERIFY(!w->Browser()->isVisible());
    QCOMPARE(entries(), QStringList{"Main Cloze Window"});
    // Its own close box hides it the same way.
    w->Browser()->ShowBrowser();
    QCOMPARE(entries().size(), 2);
    w->Browser()->close();
    QCOMPARE(entries(), QStringList{"Main Cloze Window"});
}

// The layout editor's own browser, shown over the modal editor, adds no second
// "Photos" beside the main window's.
void TestWindowsMenu::layoutEditorBrowserHasNoEntry()
{
    MainWindow *w = MainWindow::instance();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->iPhoto);
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Photos"}));
    LayoutEditorWindow *layout = LayoutEditorWindow::instance();
    layout->show();
    emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Photos);
    QVERIFY(layout->Browser() && layout->Browser()->isVisible());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Photos"}));
    // Hiding or closing it takes nothing away from the main window's entry.
    emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Photos);
    QVERIFY(!layout->Browser()->isVisible());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Photos"}));
    emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Photos);
    closeAndDelete(layout);
    QVERIFY(!LayoutEditorWindow::exists());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Photos"}));
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->iPhoto);
    QCOMPARE(entries(), QStringList{"Main Cloze Window"});
}

// Whatever window an entry stands for, choosing it brings that window to the front;
// the main window's entry brings back the main window.
void TestWindowsMenu::choosingAnEntryBringsItsWindowToFront_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("text editor") << "editor";
    QTest::newRow("list editor") << "list";
    QTest::newRow("picture browser") << "browser";
    QTest::newRow("another program window") << "other";
}

void TestWindowsMenu::choosingAnEntryBringsItsWindowToFront()
{
    QFETCH(QString, window);
    MainWindow *w = MainWindow::instance();
    w->show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Print Preview"));
    QWidget *target = nullptr;
    if (window == QLatin1String("editor")) {
        TextEditorWindow::instance()->ShowWindow();
        target = TextEditorWindow::instance();
    } else if (window == QLatin1String("list")) {
        ListEditorWindow::instance()->ShowWindow();
        target = ListEditorWindow::instance();
    } else if (window == QLatin1String("browser")) {
        w->Browser()->ShowBrowser();
        target = w->Browser();
    } else {
        other.show();
        Globals::UpdateWindowsMenu(true, &other);
        target = &other;
    }
    QCOMPARE(entries().size(), 2);
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));

    bar()->WindowsCurrent(1)->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), target);
    bar()->WindowsCurrent(0)->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));

    if (target == &other) {
        other.close();
        Globals::UpdateWindowsMenu(false, &other);
    } else if (target == w->Browser()) {
        w->Browser()->hide();
    } else if (window == QLatin1String("list")) {
        closeAndDelete(ListEditorWindow::instance());
    }
}

// Closing one editor removes exactly its own entry, and the other editor is still
// reached through its entry, now at another place.
void TestWindowsMenu::bothEditorsOpen()
{
    MainWindow *w = MainWindow::instance();
    w->show();
    bar()->ClozeEditEditClozeText()->trigger();
    bar()->CustomListsNewList()->trigger();
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Cloze Text Editor", "Custom List Editor"}));
    closeAndDelete(TextEditorWindow::instance());
    QCOMPARE(entries(), (QStringList{"Main Cloze Window", "Custom List Editor"}));
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
    bar()->WindowsCurrent(1)->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(ListEditorWindow::instance()));
    closeAndDelete(ListEditorWindow::instance());
    QCOMPARE(entries(), QStringList{"Main Cloze Window"});
}

void TestWindowsMenu::minimisedWindowComesBack()
{
    TextEditorWindow *e = TextEditorWindow::instance();
    e->ShowWindow();
    e->showMinimized();
    QVERIFY(e->isMinimized());
    QVERIFY(!Globals::ChooseWindowsMenuEntry(1));
    QVERIFY(!e->isMinimized());
    QVERIFY(e->isVisible());
}

void TestWindowsMenu::entriesAreEnabledByEveryPass()
{
    TextEditorWindow::instance()->ShowWindow();
    for (QAction *a : bar()->WindowsCurrentItems())
        a->setEnabled(false);
    App::EnableMenuItems();
    for (QAction *a : bar()->WindowsCurrentItems())
        QVERIFY(a->isEnabled());
}

// The program has one menu bar, on the main window; its keys still act while an
// editor window is the active one (Ctrl+L opens the list editor from the text
// editor).
void TestWindowsMenu::menuKeysActFromOtherWindows()
{
    MainWindow::instance()->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
    bar()->ClozeEditEditClozeText()->trigger();
    TextEditorWindow *editor = TextEditorWindow::instance();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QVERIFY(!ListEditorWindow::exists());
    QWidget *field = editor->focusWidget() ? editor->focusWidget() : editor;
    QTest::keyClick(field, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(ListEditorWindow::exists());
    QVERIFY(ListEditorWindow::instance()->isVisible());
    ListEditorWindow::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OBLENTA_EDITING_TEST_MAIN(TestWindowsMenu)

#include "test_windows_menu.moc"

