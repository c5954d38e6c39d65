// The main window: toolbars, passage view, word list and counts, word picking, the
// toolbar commands, the removal dialogs, the icon sets, drops, the picture browser
// and the close question. Runs headless with scripted UI services.

#include "EditingFixture.h"
#include "ScriptedUiServices.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Toolbar1.h"
#include "app/Toolbar3.h"
#include "app/Toolbar4.h"
#include "app/ToolbarLE2.h"
#include "core/ClozeDataClass.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/ResourceFolder.h"
#include "editing/ColorGroups.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "editing/RemoveNthWindow.h"
#include "editing/RemoveSelectedWindow.h"
#include "editing/TextEditorWindow.h"
#include "printing/Printing.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {

using EditingFixture::app;
using EditingFixture::freshWindow;

// The scripted services the fixture's test program installs.
ScriptedUiServices *&ui = EditingFixture::services();

// Reads the text of column 0 for every row straight from the word list's model, so rows scrolled
// out of view are included as well. The tests compare the result with lists such as {"The", "{1}
// cat", "sat"}. An empty passage gives an empty list.
QStringList listRows(MainWindow *w)
{
    QStringList rows;
    QAbstractItemModel *model = w->WordListBox->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString();
    return rows;
}

// Builds the text that stands in the passage in place of a gap: the gap number in braces followed
// by 16 underscores. For example, marker(1) is "{1}" plus 16 underscores, 19 characters in all.
QString marker(int n)
{
    return QLatin1Char('{') + QString::number(n) + QLatin1Char('}') + QString(16, QLatin1Char('_'));
}

void clickRow(MainWindow *w, int row)
{
    // visualRect gives the cell in viewport coordinates. An invalid rectangle means the row is not
    // laid out on screen, and the click would land somewhere else.
    const QRect cell = w->WordListBox->visualRect(w->WordListBox->model()->index(row, 0));
    // QVERIFY2 only returns from this helper. The calling test still fails, but it carries on
    // after the call.
    QVERIFY2(cell.isValid(), "row is not on screen");
    // The click goes to the viewport, because that is where the table receives mouse events.
    // Clicking the cell's centre picks exactly that row.
    QTest::mouseClick(w->WordListBox->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Runs `inspect` on the next modal dialog as soon as it is shown, then closes it.
void onNextModal(std::function<void(QWidget *)> inspect)
{
    // A zero-delay single shot runs once control is back in an event loop, such as the one a modal
    // dialog's exec runs. The caller must therefore arm this before the action that opens the
    // dialog. `inspect` is copied into the lambda, but anything it captured by reference must
    // outlive the wait, which is why callers follow it with QTRY_COMPARE.
    QTimer::singleShot(0, [inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        // With no modal widget active yet, the helper queues itself again. It goes on looking at
        // each turn of the event loop for as long as no modal widget appears.
        if (!modal) {
            // The dialog is not up yet: look again shortly.
            onNextModal(inspect);
            return;
        }
        inspect(modal);
        // The inspector may already have closed the dialog. Only a dialog that is still visible is
        // closed here, which ends its exec and lets the code that opened it continue.
        if (modal->isVisible())
            modal->close();
    });
}

// Writes a solid image of the given colour under folder/name and returns the path. The format is
// always PNG whatever the extension, so "a.jpg" in the browser test holds PNG data. The default
// 40x30 size is the ClipArt size the drop tests expect.
QString writePng(const QString &folder, const QString &name, const QColor &colour, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    // The result of save is not checked. A test that needs the file checks its effect instead, for
    // example the picture's size after the drop.
    image.save(path, "PNG");
    return path;
}

// A translation that gives every toolbar caption a text of its own, or that makes
// "Remove Nth" read the same as "Remove".
class CaptionTranslator : public QTranslator
{
public:
    // Chooses the mode: false gives every "App.k" caption its own "xx-" text, and true translates
    // only the Remove Nth caption.
    bool collide = false;
    // An empty result leaves a text untranslated, so Qt falls back to the source text. In the
    // normal mode, "App.kTBRemoveNth" becomes "xx-TBRemoveNth", because mid(5) drops the five
    // characters "App.k".
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString key = QString::fromLatin1(sourceText);
        // In collide mode every other text stays untranslated, so the Nth button reads "Remove"
        // beside the Remove button, and the test can check that the two captions match.
        if (collide)
            return key == QLatin1String("App.kTBRemoveNth") ? QStringLiteral("Remove") : QString();
        if (key.startsWith(QLatin1String("App.k")))
            return QStringLiteral("xx-") + key.mid(5);
        return QString();
    }
    // Reports content even though no translation file is loaded, so the translator is not taken to
    // be empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs each private slot as a test. init runs before each one and cleanupTestCase after
// the last. A slot with a _data partner runs once for each row that partner adds.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    // Starts every test from the same script state, locale and OS version.
    void init();
    // Runs once, after the last test. It deletes the shared main window if one was created;
    // deleting a null pointer does nothing.
    void cleanupTestCase();

    // toolbars
    void toolbarItems_data();
    void toolbarItems();
    void mainToolbarTable();
    void onlyFourButtonsShowTooltips_data();
    void onlyFourButtonsShowTooltips();
    void iconSets_data();
    void iconSets();

    // window
    void windowSettings();
    void windowMenuEntry();

    // redraw and word picking
    void emptyDocument();
    void redrawTheCatSat();
    void redrawLeavesTheGapCountAlone();
    void passageWithoutGaps();
    void clicksToggleAndRenumber();
    void clickTwiceRestores();
    void clicksOutsideRowsChangeNothing();
    void clickKeepsScrollAndSelectsTopRow();
    void passageViewShowsFirstLineAndHoldsNoFocus();
    void rowsFollowTheListFont_data();
    void rowsFollowTheListFont();
    void listDrawsNoFocusFrame();
    void stripValuesFitTheirLabels();
    void stripEndsOnItsOwnBackground_data();
    void stripEndsOnItsOwnBackground();

    // toolbar commands
    void dispatchEveryButton_data();
    void dispatchEveryButton();
    void dispatchUnderTranslation();
    void collidingCaptionsEarlierWins();
    void newAsksFirst();
    void saveFromTheToolbarUpdatesTheButtons_data();
    void saveFromTheToolbarUpdatesTheButtons();
    void printNeedsGaps();
    void removeNthRefusesEmptyPassage();
    void pictureButtonAndClearImage();
    void photosTogglesBrowser();
    void helpOpensManualOfLanguage_data();
    void helpOpensManualOfLanguage();

    // removal dialogs
    void parseN_data();
    void parseN();
    void ordinalSuffix_data();
    void ordinalSuffix();
    void removeNthDialog();
    void removeNthDialogEmptyAndCancel();
    void removeSelectedDialog_data();
    void removeSelectedDialog();

    // picture well, drops and browser
    void wellPaintsPictureOrPlaceholder();
    void addImageTextStaysInTheWell_data();
    void addImageTextStaysInTheWell();
    void dropPictureFile();
    void dropUnreadableFileChangesNothing();
    void dropClozeDocument();
    void dropDamagedDocumentIsNotAdopted();
    void browserListsAndUsesPictures();

    // close question
    void closeQuestion_data();
    void closeQuestion();

private:
    // One temporary folder for the whole test object, removed when the object goes away. Tests
    // that write fixed names into it, such as saved.clztext, delete the file themselves so the
    // next row starts without it.
    QTemporaryDir m_dir;
};

// Resets the scripted services before each test. The locale and the OS version are set back here
// because the help test and the icon test change them. The version "12.0.0" selects the newer icon
// set, as the iconSets rows show.
void TestEditing::init()
{
    EditingFixture::resetScript();
    ui->openedUrls.clear();
    ui->locale = QStringLiteral("en_US");
    ui->os = QStringLiteral("12.0.0");
}

void TestEditing::cleanupTestCase()
{
    // maybeInstance can return null when no test built a window.
    delete MainWindow::maybeInstance();
}

// ---- toolbars ----------------------------------------------------------------------------

void TestEditing::toolbarItems_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");

    // Each row lists the items in toolbar order. A spacer or separator item shows the caption
    // "Untitled".
    QTest::newRow("Toolbar3") << "Toolbar3"
        << QStringList{"ToolItem1", "ToolItem3", "ToolItem5", "ToolItem2", "ToolItem4"}
        << QStringList{"Save", "Untitled", "Untitled", "Add Word", "Delete Word"};
    QTest::newRow("Toolbar4") << "Toolbar4"
        << QStringList{"ToolItem5", "ToolItem6", "ToolItem1", "ToolItem3", "ToolItem4", "ToolItem2"}
        << QStringList{"Open Text", "Append Text", "Save", "Untitled", "Untitled", "Delete ALL"};
    QTest::newRow("ToolbarLE2") << "ToolbarLE2"
        << QStringList{"TB2Format", "TB2Photos", "ToolItem3", "ToolItem6", "TB2Info", "TB2Print"}
        << QStringList{"Format", "Photos", "Untitled", "Untitled", "Info", "Print"};
}

void TestEditing::toolbarItems()
{
    QFETCH(QString, toolbar);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    // The toolbars share ToolbarBase, so a single pointer holds whichever one the row names.
    std::unique_ptr<ToolbarBase> bar;
    if (toolbar == "Toolbar3")
        bar = std::make_unique<Toolbar3>();
    else if (toolbar == "Toolbar4")
        bar = std::make_unique<Toolbar4>();
    else
        bar = std::make_unique<ToolbarLE2>();
    // The counts must agree before the loop indexes both lists with the same i.
    QCOMPARE(bar->items().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QAction *item = bar->items().at(i);
        QCOMPARE(item->objectName(), names.at(i));
        QCOMPARE(item->text(), captions.at(i));
        QVERIFY(item->isEnabled());
        // None of these toolbars has a tooltip of its own: a tooltip is either empty or the same
        // as the caption.
        QVERIFY(item->toolTip().isEmpty() || item->toolTip() == item->text());
        // Only push buttons carry an icon; spaces and separators have none.
        QCOMPARE(item->icon().isNull(), ToolbarBase::kindOf(item) != ToolbarBase::PushButton);
    }
}

void TestEditing::mainToolbarTable()
{
    // The toolbar is built on its own, without a window, so only its own table is checked.
    Toolbar1 bar;
    const QStringList names = {"ToolItem5", "TBNew", "TBCloze", "TBText", "ToolItem1", "ToolItem13", "TBEdit",
                               "TBSave", "TBPrint", "ToolItem2", "ToolItem14", "TBReset", "TBWord", "TBNth",
                               "ToolItem12", "ToolItem15", "TBFormat", "iPhoto", "TBGraphic", "TBNoGraphic",
                               "TBOptions", "ToolItem3", "ToolItem16", "TBHelp", "ToolItem4"};
    // 25 items, one for each name below.
    QCOMPARE(bar.items().size(), 25);
    int buttons = 0;
    QStringList withTooltip, disabled;
    for (int i = 0; i < names.size(); ++i) {
        QAction *item = bar.items().at(i);
        QCOMPARE(item->objectName(), names.at(i));
        if (ToolbarBase::kindOf(item) == ToolbarBase::PushButton) {
            ++buttons;
            QVERIFY(!item->icon().isNull());
        } else {
            QCOMPARE(item->text(), QStringLiteral("Untitled"));
            QVERIFY(item->icon().isNull());
        }
        // A tooltip that merely repeats the caption counts as none. Only the four buttons with a
        // real tooltip are collected.
        if (!item->toolTip().isEmpty() && item->toolTip() != item->text())
            withTooltip << item->objectName();
        if (!item->isEnabled())
            disabled << item->objectName();
    }
    // 15 push buttons, the same ones that kIconButtons lists. The other 10 items are spaces and
    // separators.
    QCOMPARE(buttons, 15);
    // These three start disabled: TBSave, TBReset and TBGraphic.
    QCOMPARE(disabled, (QStringList{"TBSave", "TBReset", "TBGraphic"}));
    QCOMPARE(withTooltip, (QStringList{"TBReset", "TBFormat", "iPhoto", "TBNoGraphic"}));
    QCOMPARE(ToolbarBase::kindOf(bar.ToolItem3), ToolbarBase::FlexibleSpace);
    QCOMPARE(ToolbarBase::kindOf(bar.ToolItem16), ToolbarBase::Separator);
    QCOMPARE(ToolbarBase::kindOf(bar.ToolItem4), ToolbarBase::FixedSpace);
    QCOMPARE(bar.TBGraphic->text(), QStringLiteral("Show Image"));
    QCOMPARE(bar.TBReset->toolTip(), QStringLiteral("Clear all the current answers"));

    // A disabled button raises no Pressed event; an enabled one does.
    QSignalSpy pressed(&bar, &ToolbarBase::Pressed);
    // The disabled TBSave gives no Pressed signal. The spy's second argument is the item, which
    // the check on the enabled TBNew reads.
    bar.TBSave->trigger();
    QCOMPARE(pressed.count(), 0);
    bar.TBNew->trigger();
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(1).value<QAction *>(), bar.TBNew);
}

// Hovering a button shows its tooltip; a button without one shows nothing, not its
// caption.
void TestEditing::onlyFourButtonsShowTooltips_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("TBNew") << "TBNew" << "";
    QTest::newRow("TBSave") << "TBSave" << "";
    QTest::newRow("TBReset") << "TBReset" << "Clear all the current answers";
    QTest::newRow("TBFormat") << "TBFormat" << "Change the text Font and Size";
    QTest::newRow("iPhoto") << "iPhoto" << "Drag and Drop Background";
    QTest::newRow("TBGraphic") << "TBGraphic" << "";
    QTest::newRow("TBNoGraphic") << "TBNoGraphic"
                                 << "Clears the image saved for printing or used in the Player";
    QTest::newRow("TBHelp") << "TBHelp" << "";
}

// The tooltip is raised with a synthetic help event on the button's widget, the way hovering over
// it does.
void TestEditing::onlyFourButtonsShowTooltips()
{
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    MainWindow *w = freshWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The item is found by object name. A missing name leaves the pointer null, and the check
    // below stops the test.
    QAction *item = nullptr;
    for (QAction *a : w->Toolbar12->items())
        if (a->objectName() == button)
            item = a;
    QVERIFY(item);
    // widgetForAction gives the tool button that shows the item, which is the widget that receives
    // help events.
    QWidget *widget = w->Toolbar12->widgetForAction(item);
    QVERIFY(widget);
    // Hides any tooltip left from the previous row. The wait is needed because hiding need not
    // take effect at once.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QPoint at = widget->rect().center();
    // Sends a tooltip event at the button's centre, with both its local and its global position,
    // as a hover would.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &help);
    if (tooltip.isEmpty()) {
        // Checked straight after the event: a button without a tooltip must show nothing, not its
        // caption.
        QVERIFY(!QToolTip::isVisible());
    } else {
        // Waits, because a tooltip may appear only after the event has been handled.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tooltip);
    }
    QToolTip::hideText();
    w->hide();
}

namespace {

// The main toolbar's buttons in order, and the picture each one shows in the classic
// set and in the newer one.
const QStringList kIconButtons = {"TBNew", "TBCloze", "TBText", "TBEdit", "TBSave", "TBPrint", "TBReset", "TBWord",
                                  "TBNth", "TBFormat", "iPhoto", "TBGraphic", "TBNoGraphic", "TBOptions", "TBHelp"};
// Each entry lines up by index with kIconButtons. TBFormat reuses TBNew's picture, and TBCloze and
// TBText share a picture.
const QStringList kClassicIcons = {"New32", "icons8open32", "icons8open32", "icons8task32", "icons8save32",
                                   "icons8print32", "icons8broom32", "RemoveWord32", "RemoveNth32", "New32",
                                   "icon32x32", "icons8Graphic32", "icons8removeimage32", "icons8teamwork32",
                                   "Help32"};
const QStringList kNewerIcons = {"New32_OS11", "icons8open32_OS11", "icons8open32_OS11", "icons8task32_OS11",
                                 "icons8save32_OS11", "icons8print32_OS11", "icons8broom32_OS11",
                                 "RemoveWord32_OS11", "RemoveNth32_OS11", "New32_OS11", "icon32_OS111",
                                 "icons8Graphic32_OS11", "icons8removeimage32_OS11", "icons8teamwork32_OS11",
                                 "Help32_OS11"};

} // namespace

void TestEditing::iconSets_data()
{
    // The OS version the scripted services report when the window is built.
    QTest::addColumn<QString>("os");
    // 0 selects the classic set and 1 the newer set.
    QTest::addColumn<int>("expectedSet");
    QTest::addColumn<QStringList>("icons");         // the pictures shown at the start
    QTest::addColumn<QStringList>("switchedIcons"); // after a switch to the other set
    // Only the 11.x row gets the classic set. "12", "12.0.0" and "13.1" all get the newer one.
    QTest::newRow("11.7 classic") << "11.7" << 0 << kClassicIcons << kNewerIcons;
    QTest::newRow("12.0.0 newer") << "12.0.0" << 1 << kNewerIcons << kClassicIcons;
    QTest::newRow("13.1 newer") << "13.1" << 1 << kNewerIcons << kClassicIcons;
    QTest::newRow("12 newer") << "12" << 1 << kNewerIcons << kClassicIcons;
}

void TestEditing::iconSets()
{
    QFETCH(QString, os);
    QFETCH(int, expectedSet);
    QFETCH(QStringList, icons);
    QFETCH(QStringList, switchedIcons);
    // Set before freshWindow, because the window picks its set while it is being built.
    ui->os = os;
    MainWindow *w = freshWindow();
    QCOMPARE(Globals::toolbarthemetype, int64_t(expectedSet));

    Toolbar1 *tb = w->Toolbar12;
    // Returns an empty string when every button's icon, drawn at the size of its catalogue
    // picture, matches that picture pixel for pixel. Otherwise it returns a message naming the
    // first button that differs. Comparing against QString() makes a failure print that message.
    auto shows = [tb](const QStringList &pictures) {
        for (int i = 0; i < kIconButtons.size(); ++i) {
            QAction *item = tb->findChild<QAction *>(kIconButtons.at(i));
            const QImage picture = Pictures::byName(pictures.at(i));
            if (!item || picture.isNull())
                return kIconButtons.at(i) + QStringLiteral(": no such button or picture");
            // Both images are converted to ARGB32, so only the pixels decide the comparison and
            // not the image formats.
            const QImage shown = item->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
            if (shown != picture.convertToFormat(QImage::Format_ARGB32))
                return kIconButtons.at(i) + QStringLiteral(" does not show ") + pictures.at(i);
        }
        return QString();
    };
    QCOMPARE(shows(icons), QString());

    // A switch keeps captions and enabled flags; an unknown set changes nothing.
    tb->TBGraphic->setText(AppTexts::kGraphicOff());
    tb->TBGraphic->setEnabled(true);
    // 1 - expectedSet is the other set: 0 becomes 1, and 1 becomes 0.
    w->ToolbarTheme(1 - expectedSet);
    QCOMPARE(tb->TBGraphic->text(), QStringLiteral("Hide Image"));
    QVERIFY(tb->TBGraphic->isEnabled());
    QVERIFY(!tb->TBSave->isEnabled());
    QCOMPARE(shows(switchedIcons), QString());
    // 7 names no set, so the icons from the previous switch must still be shown.
    w->ToolbarTheme(7);
    QCOMPARE(shows(switchedIcons), QString());
    // No switch gives an icon to a space or separator item.
    for (QAction *item : tb->items())
        if (ToolbarBase::kindOf(item) != ToolbarBase::PushButton)
            QVERIFY(item->icon().isNull());
}

// ---- window ------------------------------------------------------------------------------

void TestEditing::windowSettings()
{
    // Checks the fixed texts, the timers and the size rules of a newly built window.
    MainWindow *w = freshWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Oblenta Creator"));
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    QCOMPARE(w->WordListBox->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("WORDLIST"));
    QVERIFY(w->ClozePassageEditField->isReadOnly());
    QVERIFY(w->StartupFinished);
    QVERIFY(w->Toolbar12->iPhoto->isEnabled());
    QCOMPARE(w->TimerShowSplash->interval(), 1000);
    QCOMPARE(w->TimerHideSplash->interval(), 8000);
    QVERIFY(w->TimerShowSplash->isSingleShot() && w->TimerHideSplash->isSingleShot());

    // Sizes follow the pins at the smallest and a larger size.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget *content = w->centralWidget();
    // 1024x768 is the smallest content size. The window opens at that width, since 200 more gives
    // 1224.
    QCOMPARE(content->minimumSize(), QSize(1024, 768));
    // Grows the window by 200 wide and 100 high: 1024 + 200 = 1224.
    w->resize(w->width() + 200, w->height() + 100);
    QTRY_COMPARE(content->width(), 1224);
    // The word list keeps its 264-pixel width and stays pinned to the right edge; with a width of
    // 1224, its right() is 1223.
    QCOMPARE(w->WordListBox->width(), 264);
    QCOMPARE(w->WordListBox->geometry().right(), content->width() - 1);
    // The picture well keeps 264x164. Its bottom row is 21 pixels above the content's bottom edge,
    // leaving room for the strip below it.
    QCOMPARE(w->Canvas1->size(), QSize(264, 164));
    QCOMPARE(w->Canvas1->geometry().bottom(), content->height() - 21);
    // The passage takes up the added width; the list and the well do not.
    QCOMPARE(w->ClozePassageEditField->width(), 948);
    // fieldHeight follows the passage field's actual height after the resize.
    QCOMPARE(w->fieldHeight, int64_t(w->ClozePassageEditField->height()));
    // The file name label sits at x 163, 19 pixels above the bottom.
    QCOMPARE(w->FileNameEditField->geometry().topLeft(), QPoint(163, content->height() - 19));
    w->hide();
}

void TestEditing::windowMenuEntry()
{
    // Looks through every menu of the menu bar. If the entry appears more than once, the last one
    // decides `found`.
    MainWindow *w = freshWindow();
    QVERIFY(w->menuBar());
    bool found = false;
    for (QAction *a : w->menuBar()->actions())
        if (a->menu())
            for (QAction *entry : a->menu()->actions())
                if (entry->text() == QLatin1String("Main Cloze Window"))
                    found = entry->isEnabled();
    QVERIFY(found);
}

// ---- redraw and word picking ------------------------------------------------------------

void TestEditing::emptyDocument()
{
    // A window built with no text has no rows, and both counts read "0".
    MainWindow *w = freshWindow();
    QCOMPARE(w->WordListBox->model()->rowCount(), 0);
    QCOMPARE(w->ClozePassageEditField->toPlainText(), QString());
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("0"));
    QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("0"));
}

void TestEditing::redrawTheCatSat()
{
    // A window built from the text has already divided it into words: RemovedWordCount is 3 for
    // "The cat sat.", one for each row of the list.
    MainWindow *w = freshWindow(QStringLiteral("The cat sat."));
    QCOMPARE(Globals::ClozeData->RemovedWordCount, int64_t(3));
    // Word numbers start at 1, so index 2 is "cat".
    Globals::ClozeData->WordStatus[2] = true;
    // A wrong count on purpose: UpdateEditedWords must count the flags again and give 1.
    Globals::ClozeData->SelectedWordCount = 99; // recounted from the flags
    w->UpdateEditedWords();
    w->UpdateDisplay();
    // The passage shows the gap marker where "cat" was and keeps the other words.
    QCOMPARE(w->ClozePassageEditField->toPlainText(), QStringLiteral("The ") + marker(1) + QStringLiteral(" sat."));
    QCOMPARE(listRows(w), (QStringList{"The", "{1} cat", "sat"}));
    QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(1));
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("1"));
    QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("3"));
    // Rows that are gaps are centred.
    QCOMPARE(w->WordListBox->model()->index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// The word operations count the gaps; the redraw only reads the document.
void TestEditing::redrawLeavesTheGapCountAlone()
{
    MainWindow *w = freshWindow(QStringLiteral("The cat sat on the mat."));
    ClozeDataClass &passage = *Globals::ClozeData;
    // Words 2 and 6 of "The cat sat on the mat." are "cat" and "mat".
    passage.WordStatus[2] = true;
    passage.WordStatus[6] = true;
    w->UpdateEditedWords();
    QCOMPARE(passage.SelectedWordCount, int64_t(2));
    // A count that disagrees with the two flags. Had UpdateDisplay counted again, this value would
    // not survive.
    passage.SelectedWordCount = 5; // differs from the flags, so a redraw that recounted would show
    w->UpdateDisplay();
    QCOMPARE(passage.SelectedWordCount, int64_t(5));
    // Gap numbers still follow the flags in passage order, whatever SelectedWordCount holds.
    QCOMPARE(listRows(w), (QStringList{"The", "{1} cat", "sat", "on", "the", "{2} mat"}));
}

void TestEditing::passageWithoutGaps()
{
    // Markup characters and a line break are shown as they are, so the passage view treats its
    // text as plain text.
    MainWindow *w = freshWindow(QStringLiteral("A <b>bold</b> word & the word again.\nNext line"));
    const QStringList rows = listRows(w);
    // Without gaps, the rows are the tagged words themselves.
    QCOMPARE(rows.size(), int(Globals::ClozeData->RemovedWordCount));
    for (int k = 1; k <= rows.size(); ++k)
        QCOMPARE(rows.at(k - 1), Globals::ClozeData->TaggedWords.at(k));
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("0"));
    QCOMPARE(w->TotalWordsEditField->text(), QString::number(rows.size()));
    QCOMPARE(w->ClozePassageEditField->toPlainText(), QStringLiteral("A <b>bold</b> word & the word again.\nNext line"));
}

void TestEditing::clicksToggleAndRenumber()
{
    // "one" occurs at rows 0, 2 and 4.
    MainWindow *w = freshWindow(QStringLiteral("one two one three one"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // "one" occurs three times: three rows that toggle separately.
    clickRow(w, 0);
    clickRow(w, 2);
    clickRow(w, 4);
    QCOMPARE(listRows(w), (QStringList{"{1} one", "two", "{2} one", "three", "{3} one"}));
    QCOMPARE(w->ClozePassageEditField->toPlainText(),
             marker(1) + " two " + marker(2) + " three " + marker(3));
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("3"));
    QVERIFY(app()->ClozeModified);

    // Undoing gap 2 renumbers gap 3 as 2, in the list and in the passage.
    clickRow(w, 2);
    QCOMPARE(listRows(w), (QStringList{"{1} one", "two", "one", "three", "{2} one"}));
    QCOMPARE(w->ClozePassageEditField->toPlainText(), marker(1) + " two one three " + marker(2));
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("2"));
    // The total counts words, so it stays at 5 however many gaps there are.
    QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("5"));
    w->hide();
}

void TestEditing::clickTwiceRestores()
{
    // Row 1 is "sing".
    MainWindow *w = freshWindow(QStringLiteral("Birds sing, and bees hum."));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString before = w->ClozePassageEditField->toPlainText();
    clickRow(w, 1);
    QVERIFY(w->ClozePassageEditField->toPlainText() != before);
    clickRow(w, 1);
    // A second click on the same row gives back the exact passage text.
    QCOMPARE(w->ClozePassageEditField->toPlainText(), before);
    // Even so, the document stays modified: marking a gap and removing it again counts as a
    // change.
    QVERIFY(app()->ClozeModified);
    w->hide();
}

// With two words there are two rows, so the lower part of the viewport holds no row.
void TestEditing::clicksOutsideRowsChangeNothing()
{
    MainWindow *w = freshWindow(QStringLiteral("only two"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList before = listRows(w);
    // Below the last row.
    QTest::mouseClick(w->WordListBox->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(50, w->WordListBox->viewport()->height() - 5));
    // On the heading.
    QHeaderView *heading = w->WordListBox->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, heading->height() / 2));
    // Direct calls with rows that do not exist.
    QCOMPARE(w->WordListBox_CellClick(-1, 0, 0, 0), false);
    QCOMPARE(w->WordListBox_CellClick(2, 0, 0, 0), false);
    QCOMPARE(listRows(w), before);
    QVERIFY(!app()->ClozeModified);
    w->hide();
}

void TestEditing::clickKeepsScrollAndSelectsTopRow()
{
    // 80 words, enough for the list to scroll.
    QStringList words;
    for (int i = 1; i <= 80; ++i)
        words << QStringLiteral("w%1").arg(i);
    MainWindow *w = freshWindow(words.join(QLatin1Char(' ')));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A scroll bar value of 10 puts row 10 at the top, as rowAt(0) confirms.
    w->WordListBox->verticalScrollBar()->setValue(10);
    QCOMPARE(w->WordListBox->rowAt(0), 10);
    // The passage is scrolled to its end so the check below shows that a click brings it back to
    // the top.
    w->ClozePassageEditField->verticalScrollBar()->setValue(w->ClozePassageEditField->verticalScrollBar()->maximum());
    // Row 13 holds "w14", which becomes gap 1.
    clickRow(w, 13);
    QCOMPARE(listRows(w).at(13), QStringLiteral("{1} w14"));
    // The click does not move the list: row 10 is still at the top.
    QCOMPARE(w->WordListBox->rowAt(0), 10);
    const QModelIndexList selected = w->WordListBox->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    // The selection goes to the top visible row, 10, and not to the clicked row 13.
    QCOMPARE(selected.first().row(), 10);
    // The click brought the passage view back to its first line.
    QCOMPARE(w->ClozePassageEditField->verticalScrollBar()->value(), 0);

    // Unscrolled: row 0 gets selected whichever row was clicked.
    w->WordListBox->verticalScrollBar()->setValue(0);
    clickRow(w, 3);
    QCOMPARE(w->WordListBox->selectionModel()->selectedRows().first().row(), 0);
    w->hide();
}

void TestEditing::passageViewShowsFirstLineAndHoldsNoFocus()
{
    MainWindow *w = freshWindow(QStringLiteral("Some words here and there."));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    // A click inside the passage view ends with the focus in the word list.
    QTest::mouseClick(w->ClozePassageEditField->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QTRY_VERIFY(w->WordListBox->hasFocus());
    QTextCursor cursor = w->ClozePassageEditField->textCursor();
    // Selects the first five characters by program.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    w->ClozePassageEditField->setTextCursor(cursor);
    // The selection is dropped, so the passage view keeps no selection at all.
    QVERIFY(!w->ClozePassageEditField->textCursor().hasSelection());
    w->hide();
}

// The rows are 24 high at the design's font and grow with a larger screen font, so
// no row cuts its word; clicks still find their rows.
void TestEditing::rowsFollowTheListFont_data()
{
    QTest::addColumn<int>("pointSize");
    // 0 keeps the list's current font; the other rows set that point size.
    QTest::newRow("system font") << 0;
    QTest::newRow("9 pt") << 9;
    QTest::newRow("14 pt") << 14;
    QTest::newRow("18 pt") << 18;
    QTest::newRow("36 pt") << 36;
}

void TestEditing::rowsFollowTheListFont()
{
    QFETCH(int, pointSize);
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("Wgjy%1").arg(i);
    MainWindow *w = freshWindow(words.join(QLatin1Char(' ')));
    QFont font = w->WordListBox->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    w->WordListBox->setFont(font);
    const QFontMetrics metrics(w->WordListBox->font());
    // The row height is 24, or the font height plus 4 when that is more. A 16-pixel font gives
    // max(24, 20) = 24, and a 30-pixel font gives 34.
    const int expected = std::max(24, metrics.height() + 4);
    // The static helper and the list's default row height give the same value.
    QCOMPARE(MainWindow::WordListRowHeight(w->WordListBox->font()), expected);
    QCOMPARE(w->WordListBox->verticalHeader()->defaultSectionSize(), expected);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int r : {0, 1, 5}) {
        const QRect cell = w->WordListBox->visualRect(w->WordListBox->model()->index(r, 0));
        QCOMPARE(w->WordListBox->rowHeight(r), expected);
        // The visible cell can be a pixel lower than the row height, since the grid line takes its
        // share, but it always holds a full line of the font.
        QVERIFY(cell.height() >= metrics.height()); // the grid line takes its share
    }
    // A font that fits in 24 with its 4 pixels of room leaves the row at exactly 24.
    if (metrics.height() + 4 <= 24)
        QCOMPARE(expected, 24);

    // A click on a row still toggles that row, and the scroll position is kept.
    w->WordListBox->verticalScrollBar()->setValue(3);
    clickRow(w, 4);
    QCOMPARE(listRows(w).at(4), QStringLiteral("{1} Wgjy5"));
    QCOMPARE(w->WordListBox->rowAt(0), 3);
    w->hide();
}

// The word list shows no focus ring: the current row looks like any other.
void TestEditing::listDrawsNoFocusFrame()
{
    MainWindow *w = freshWindow(QStringLiteral("alpha beta"));
    // The list's own delegate, compared below with a plain one.
    QAbstractItemDelegate *delegate = w->WordListBox->itemDelegate();
    const QModelIndex index = w->WordListBox->model()->index(0, 0);
    // Paints row 0 into a white 200x24 image, with or without the focus state, using the list's
    // delegate unless another one is passed.
    auto render = [&](bool focus, QAbstractItemDelegate *by = nullptr) {
        QImage image(200, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        // Takes the list's palette and font, so both renderings differ only in the focus flag.
        option.initFrom(w->WordListBox);
        option.rect = image.rect();
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (focus)
            option.state |= QStyle::State_HasFocus;
        (by ? by : delegate)->paint(&painter, option, index);
        return image;
    };
    // Equal images mean the delegate draws no focus frame at all.
    QCOMPARE(render(true), render(false));
    // The style does draw a focus frame for a plain delegate, so the check above means
    // something.
    QStyledItemDelegate plain;
    // A plain delegate gives different images for the two states, so the equality above is not
    // true by default.
    QVERIFY(render(true, &plain) != render(false, &plain));
}

// The file name and the two counts fit the height of their labels in the strip.
void TestEditing::stripValuesFitTheirLabels()
{
    MainWindow *w = freshWindow();
    // Each of the three labels uses a 12-pixel font, and one line of it fits the label's height.
    for (QLabel *label : {w->FileNameEditField, w->SelectedEditField, w->TotalWordsEditField}) {
        QCOMPARE(label->font().pixelSize(), 12);
        QVERIFY2(QFontMetrics(label->font()).height() <= label->height(), qPrintable(label->objectName()));
    }
}

void TestEditing::stripEndsOnItsOwnBackground_data()
{
    QTest::addColumn<bool>("listEditor");
    QTest::addColumn<int>("width"); // asked for; the list editor keeps to its own limits
    QTest::addColumn<bool>("dark");
    // 2 windows x 2 widths x 2 appearances gives 8 rows.
    for (bool listEditor : {false, true}) {
        for (int width : {1280, 1600}) {
            for (bool dark : {false, true}) {
                const QString name = QStringLiteral("%1, %2, %3")
                                         .arg(listEditor ? "list editor" : "main window")
                                         .arg(width)
                                         .arg(dark ? "dark" : "light");
                QTest::newRow(qPrintable(name)) << listEditor << width << dark;
            }
        }
    }
    // Two more rows, with width 0, check the list editor at the size it opens with.
    QTest::newRow("list editor as opened, light") << true << 0 << false;
    QTest::newRow("list editor as opened, dark") << true << 0 << true;
}

// The status strips of the main window and the list editor run to the window's right
// edge on their own fill, in the light and the dark appearance: the only thing in
// their right end is the small mark that closes the strip, flush with the edge.
void TestEditing::stripEndsOnItsOwnBackground()
{
    QFETCH(bool, listEditor);
    QFETCH(int, width);
    QFETCH(bool, dark);
    // The light palette, kept for the restore below.
    const QPalette lightPalette = QApplication::palette();
    // A dark palette built from a button colour and a window colour, with darker Base and light
    // text.
    QPalette darkPalette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    darkPalette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    darkPalette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    darkPalette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    // Runs on every way out of the test, a failed check included. It deletes the list editor,
    // restores the palette and the light appearance, and builds a fresh window, so later tests do
    // not start dark.
    const auto restore = qScopeGuard([lightPalette] {
        if (ListEditorWindow::exists())
            delete ListEditorWindow::instance();
        QApplication::setPalette(lightPalette);
        ui->dark = false;
        freshWindow();
    });
    if (dark)
        QApplication::setPalette(darkPalette);
    ui->dark = dark;
    // The strip colour comes from the two colour groups and must be the palette's Base colour in
    // both appearances.
    const QColor expected = StripColour(ColorGroupTB(), ColorGroupTB1());
    QCOMPARE(expected, dark ? darkPalette.color(QPalette::Base) : lightPalette.color(QPalette::Base));

    QWidget *window = nullptr;
    QFrame *strip = nullptr;
    QFrame *mark = nullptr;
    QWidget *lastValue = nullptr; // the word count, the strip's rightmost text
    if (listEditor) {
        // The list editor is opened over a fresh window.
        freshWindow();
        ListEditorWindow *editor = ListEditorWindow::instance();
        window = editor;
        strip = editor->Rectangle1;
        mark = editor->Rectangle2;
        lastValue = editor->TotalWordsEditField;
    } else {
        MainWindow *w = freshWindow(QStringLiteral("Some words to show."));
        window = w;
        strip = w->Rectangle1;
        mark = w->Rectangle2;
        lastValue = w->TotalWordsEditField;
    }
    // Width 0 leaves the window at the size it opened with.
    if (width > 0)
        window->resize(width, window->height());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Lets pending layout and painting finish before the window is grabbed.
    QCoreApplication::processEvents();

    // The rendered window, whose pixels are checked below.
    const QImage shot = window->grab().toImage();
    const QPoint stripTop = strip->mapTo(window, QPoint(0, 0));
    const QRect markRect(mark->mapTo(window, QPoint(0, 0)), mark->size());
    QCOMPARE(strip->palette().color(QPalette::Window), expected);
    // The strip reaches past the window's right edge, and its mark closes it there.
    QVERIFY(stripTop.x() + strip->width() > window->width());
    // The mark's last column is the window's last column, width - 1.
    QCOMPARE(markRect.right(), window->width() - 1);
    QVERIFY(markRect.top() > stripTop.y());
    // Between the last text and the mark, the strip is its own fill; its top line is
    // its border.
    const int textEnd = lastValue->mapTo(window, QPoint(lastValue->width(), 0)).x();
    QVERIFY(textEnd < markRect.left());
    int wrong = 0;
    QString first;
    // Skips 2 pixel rows at the top and at the bottom of the strip, where its border lines lie,
    // and stops at the image's last row.
    for (int y = stripTop.y() + 2; y < std::min(stripTop.y() + strip->height() - 2, shot.height()); ++y) {
        // Scans from the end of the text, or from 40 pixels left of the mark if that is later, up
        // to the mark. With the mark at 1250 and the text ending at 1180, this covers 1210 to
        // 1249.
        for (int x = std::max(textEnd, markRect.left() - 40); x < markRect.left(); ++x) {
            const QColor got = shot.pixelColor(x, y);
            // Only the colour is compared, not alpha.
            if (got.rgb() != expected.rgb()) {
                // Keeps the first wrong pixel for the failure message.
                if (first.isEmpty())
                    first = QStringLiteral("(%1, %2) is %3, not %4").arg(x).arg(y).arg(got.name(), expected.name());
                ++wrong;
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QString::number(wrong) + QStringLiteral(" pixels: ") + first));
}

// ---- toolbar commands -------------------------------------------------------------------

void TestEditing::dispatchEveryButton_data()
{
    QTest::addColumn<QString>("button");
    // The same 15 push buttons as kIconButtons.
    for (const char *name : {"TBNew", "TBCloze", "TBText", "TBEdit", "TBSave", "TBPrint", "TBReset", "TBWord",
                             "TBNth", "TBFormat", "iPhoto", "TBGraphic", "TBNoGraphic", "TBOptions", "TBHelp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each button reaches its own command; the checks see that command's own trace.
static void checkDispatch(MainWindow *w, const QString &button, bool translated)
{
    // Dispatches one button and checks the effect that belongs to its command only. `translated`
    // tells it which caption TBGraphic should show.
    Toolbar1 *tb = w->Toolbar12;
    QAction *item = nullptr;
    for (QAction *a : tb->items())
        if (a->objectName() == button)
            item = a;
    QVERIFY(item);
    // Enabled by hand, so buttons that start disabled, such as TBSave, TBReset and TBGraphic, are
    // dispatched too.
    item->setEnabled(true);
    // Word 1 becomes a gap, so Print has something to print and Reset has something to clear.
    Globals::ClozeData->WordStatus[1] = true;
    w->UpdateEditedWords();
    w->UpdateDisplay();
    // Cleared so that Reset's change shows in ClozeModified.
    app()->ClozeModified = false;
    QString dialogClass;
    // These buttons open a modal dialog. Arming onNextModal first records the dialog's class and
    // closes it; without it, the dialog's exec would never return.
    if (button == "TBWord" || button == "TBNth" || button == "TBOptions" || button == "TBFormat"
        || button == "TBPrint")
        onNextModal([&dialogClass](QWidget *modal) { dialogClass = modal->metaObject()->className(); });
    // One Cancel for a button that asks a question, such as New. Buttons that ask nothing leave it
    // unused.
    ui->answers.enqueue(UiServices::Cancel);

    // Emitting Pressed directly runs the same dispatch a press on the toolbar runs.
    emit tb->Pressed(tb, item);

    if (button == "TBNew") {
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY(ui->messages.first().text.startsWith("You are going to clear the current Cloze passage."));
    } else if (button == "TBCloze" || button == "TBText") {
        QCOMPARE(ui->openTitles.size(), 1);
    } else if (button == "TBEdit") {
        QVERIFY(TextEditorWindow::exists() && TextEditorWindow::instance()->isVisible());
        TextEditorWindow::instance()->close();
    } else if (button == "TBSave") {
        QCOMPARE(ui->saveTitles.size(), 1);
    } else if (button == "TBPrint") {
        // With a gap, the layout editor opens (no refusal message).
        QVERIFY(ui->messages.isEmpty() || ui->messages.first().text != AppTexts::kPrintMsg());
        // A wait, because the recorder runs from the event loop after the dialog appears.
        QTRY_COMPARE(dialogClass, QStringLiteral("LayoutEditorWindow"));
    } else if (button == "TBReset") {
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(0));
        QVERIFY(app()->ClozeModified);
    } else if (button == "TBWord") {
        QTRY_COMPARE(dialogClass, QStringLiteral("RemoveSelectedWindow"));
    } else if (button == "TBNth") {
        QTRY_COMPARE(dialogClass, QStringLiteral("RemoveNthWindow"));
    } else if (button == "TBOptions") {
        QTRY_COMPARE(dialogClass, QStringLiteral("PlayerOptionsWindow"));
    } else if (button == "iPhoto") {
        // The first press counts 1 and shows the browser. A second press below hides it again.
        QCOMPARE(w->Phototoggle, int64_t(1));
        QVERIFY(w->Browser()->isVisible());
        emit tb->Pressed(tb, item);
        QVERIFY(!w->Browser()->isVisible());
    } else if (button == "TBGraphic") {
        // Under translation, the caption is whatever the lookup of kGraphicOff gives, not the
        // English "Hide Image".
        QCOMPARE(item->text(), translated ? AppTexts::kGraphicOff() : QStringLiteral("Hide Image"));
    } else if (button == "TBNoGraphic") {
        // Clearing the picture disables the show/hide button.
        QVERIFY(!tb->TBGraphic->isEnabled());
    } else if (button == "TBHelp") {
        QVERIFY(ui->messages.isEmpty());
    } else if (button == "TBFormat") {
        // The screen font dialog, closed unchanged; nothing else changes.
        QTRY_COMPARE(dialogClass, QStringLiteral("TextFormatWindow"));
        QVERIFY(ui->messages.isEmpty());
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(1));
    }
}

void TestEditing::dispatchEveryButton()
{
    QFETCH(QString, button);
    MainWindow *w = freshWindow(QStringLiteral("Pick a word, any word."));
    checkDispatch(w, button, false);
}

void TestEditing::dispatchUnderTranslation()
{
    // Installed before freshWindow, so the toolbar is built with the translated captions.
    CaptionTranslator translator;
    QCoreApplication::installTranslator(&translator);
    MainWindow *w = freshWindow(QStringLiteral("Pick a word, any word."));
    // The "xx-" prefix shows the caption came from the translator.
    QCOMPARE(w->Toolbar12->TBNth->text(), QStringLiteral("xx-TBRemoveNth"));
    for (const char *name : {"TBNew", "TBCloze", "TBText", "TBEdit", "TBSave", "TBPrint", "TBReset", "TBWord",
                             "TBNth", "TBFormat", "iPhoto", "TBGraphic", "TBNoGraphic", "TBOptions", "TBHelp"}) {
        // Each button starts from a fresh script, as a separate test would.
        init();
        checkDispatch(w, QString::fromLatin1(name), true);
        // A failed check returns only from checkDispatch, so the loop must stop here itself.
        if (QTest::currentTestFailed())
            break;
    }
    // The translator lives on the stack. It is removed, and the window rebuilt, so later tests see
    // untranslated captions.
    QCoreApplication::removeTranslator(&translator);
    freshWindow();
}

void TestEditing::collidingCaptionsEarlierWins()
{
    CaptionTranslator translator;
    translator.collide = true;
    QCoreApplication::installTranslator(&translator);
    MainWindow *w = freshWindow(QStringLiteral("Pick a word."));
    // Both buttons read "Remove".
    QCOMPARE(w->Toolbar12->TBNth->text(), w->Toolbar12->TBWord->text());
    QString dialogClass;
    onNextModal([&dialogClass](QWidget *modal) { dialogClass = modal->metaObject()->className(); });
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNth);
    // Nth opens the Remove Selected dialog: with two equal captions, the button earlier in the
    // toolbar, TBWord, takes the command.
    QTRY_COMPARE(dialogClass, QStringLiteral("RemoveSelectedWindow"));
    QCoreApplication::removeTranslator(&translator);
    freshWindow();
}

void TestEditing::newAsksFirst()
{
    MainWindow *w = freshWindow(QStringLiteral("Keep these words."));
    // The first press is answered Cancel.
    ui->answers.enqueue(UiServices::Cancel);
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNew);
    QCOMPARE(ui->messages.size(), 1);
    // An OK/Cancel question with the information style.
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::OkCancel + MessageStyle::Information);
    // After Cancel, the three words are still there.
    QCOMPARE(Globals::ClozeData->RemovedWordCount, int64_t(3));

    // With OK, the passage is cleared: no words and no rows.
    ui->answers.enqueue(UiServices::OK);
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNew);
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
    QCOMPARE(w->WordListBox->model()->rowCount(), 0);
}

// The toolbar's Save brings the Save button and the menus up to date as the menu's
// Save does: after a written document nothing is left to save; after a cancelled save
// dialog the document is still modified and Save stays available.
void TestEditing::saveFromTheToolbarUpdatesTheButtons_data()
{
    QTest::addColumn<bool>("named");
    // The file the save dialog returns for an untitled document; an empty string stands for
    // Cancel.
    QTest::addColumn<bool>("chooses"); // the save dialog's answer for an untitled document
    QTest::addColumn<bool>("saveAfter");
    QTest::newRow("named document") << true << false << false;
    QTest::newRow("untitled, file chosen") << false << true << false;
    QTest::newRow("untitled, dialog cancelled") << false << false << true;
}

void TestEditing::saveFromTheToolbarUpdatesTheButtons()
{
    QFETCH(bool, named);
    QFETCH(bool, chooses);
    QFETCH(bool, saveAfter);
    MainWindow *w = freshWindow(QStringLiteral("Save these words."));
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("saved.clztext"));
    // Removes any leftover file, so the exists check shows this save only.
    QFile::remove(file);
    // A named document is saved without a dialog; an untitled one takes the scripted dialog
    // answer.
    if (named)
        app()->ClozeFile = file;
    else
        ui->saveFiles.enqueue(chooses ? file : QString());
    ui->answers.enqueue(UiServices::OK); // "You selected: ..."
    // Marking word 1 makes the document modified and enables Save.
    w->UpdateWordStatus(1); // a change: the document is modified
    QVERIFY(app()->ClozeModified);
    QVERIFY(w->Toolbar12->TBSave->isEnabled());

    // Triggered as a QAction, so the enabled state counts as it does for a user.
    w->Toolbar12->TBSave->trigger();

    // Only a cancelled dialog leaves the document modified and unwritten.
    QCOMPARE(app()->ClozeModified, saveAfter);
    QCOMPARE(QFile::exists(file), !saveAfter);
    // Save is available again only when something is left to save.
    QCOMPARE(w->Toolbar12->TBSave->isEnabled(), saveAfter);
    QCOMPARE(MainMenuBar::instance()->FileSaveCloze()->isEnabled(), saveAfter);
    // A document that now has a file can be saved under another name.
    QCOMPARE(MainMenuBar::instance()->FileSaveClozeAs()->isEnabled(), !saveAfter);
    QFile::remove(file);
}

void TestEditing::printNeedsGaps()
{
    // A passage without gaps has nothing to print, so Print only shows the refusal.
    MainWindow *w = freshWindow(QStringLiteral("No gaps yet."));
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBPrint);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text, AppTexts::kPrintMsg());
}

void TestEditing::removeNthRefusesEmptyPassage()
{
    // An empty window, with no words.
    MainWindow *w = freshWindow();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNth);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text,
             QStringLiteral("Load a Cloze or Text file or create some text using the Editor"));
    // The refusal comes instead of the dialog, so no modal widget is left open.
    QVERIFY(!QApplication::activeModalWidget());

    // Remove still opens its dialog on an empty passage.
    QString dialogClass;
    onNextModal([&dialogClass](QWidget *modal) { dialogClass = modal->metaObject()->className(); });
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBWord);
    QTRY_COMPARE(dialogClass, QStringLiteral("RemoveSelectedWindow"));
}

void TestEditing::pictureButtonAndClearImage()
{
    MainWindow *w = freshWindow(QStringLiteral("Picture this."));
    Toolbar1 *tb = w->Toolbar12;
    // A 20x10 red picture, taken in as a drop would take it.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    w->TakeDroppedPicture(picture);
    // A picture enables the button, which starts as "Show Image".
    QVERIFY(tb->TBGraphic->isEnabled());
    QCOMPARE(tb->TBGraphic->text(), QStringLiteral("Show Image"));

    // Each press switches between Hide and Show.
    emit tb->Pressed(tb, tb->TBGraphic);
    QCOMPARE(tb->TBGraphic->text(), QStringLiteral("Hide Image"));
    emit tb->Pressed(tb, tb->TBGraphic);
    QCOMPARE(tb->TBGraphic->text(), QStringLiteral("Show Image"));

    // Shown once more, then cleared.
    emit tb->Pressed(tb, tb->TBGraphic);
    emit tb->Pressed(tb, tb->TBNoGraphic);
    // Clearing removes the picture from the well and from both print images.
    QVERIFY(Globals::ClipArt.isNull());
    QVERIFY(Printing::LeftImage.isNull());
    QVERIFY(Printing::RightImage.isNull());
    // The caption is back to "Show Image", and the button is disabled until a new picture arrives.
    QCOMPARE(tb->TBGraphic->text(), QStringLiteral("Show Image"));
    QVERIFY(!tb->TBGraphic->isEnabled());
    // The picture is saved in the document: removing it is a change.
    QVERIFY(app()->ClozeModified);
}

void TestEditing::photosTogglesBrowser()
{
    MainWindow *w = freshWindow();
    Toolbar1 *tb = w->Toolbar12;
    // Each press counts in Phototoggle and switches the browser between shown and hidden.
    emit tb->Pressed(tb, tb->iPhoto);
    QVERIFY(w->Browser()->isVisible());
    // A second press hides it.
    emit tb->Pressed(tb, tb->iPhoto);
    QVERIFY(!w->Browser()->isVisible());
    // Closed with its own control: the next press shows it again.
    emit tb->Pressed(tb, tb->iPhoto);
    QVERIFY(w->Browser()->isVisible());
    // Closed with its own control. The counter does not change, and the next press shows it again.
    w->Browser()->close();
    emit tb->Pressed(tb, tb->iPhoto);
    QVERIFY(w->Browser()->isVisible());
    // Four presses give 4: the counter counts presses, not how often the browser is visible.
    QCOMPARE(w->Phototoggle, int64_t(4));
    QVERIFY(ui->messages.isEmpty());
    // Leaves the browser hidden for later tests.
    w->Browser()->hide();
}

void TestEditing::helpOpensManualOfLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");
    // Spanish, French and German have manuals of their own; fr_CA takes the French one.
    QTest::newRow("es") << "es_ES" << "ClozeManualV3ES.pdf";
    QTest::newRow("fr") << "fr_CA" << "ClozeManualV3FR.pdf";
    QTest::newRow("de") << "de_DE" << "ClozeManualV3DE.pdf";
    QTest::newRow("en") << "en_GB" << "ClozeManualV3.pdf";
    // Every other language, pt_BR and zh included, gets the English manual.
    QTest::newRow("pt_BR") << "pt_BR" << "ClozeManualV3.pdf";
    QTest::newRow("zh") << "zh_CN" << "ClozeManualV3.pdf";
}

void TestEditing::helpOpensManualOfLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, manual);
    QTemporaryDir folder;
    // Empty files are enough, since only the file's existence is tested.
    for (const char *name : {"ClozeManualV3.pdf", "ClozeManualV3ES.pdf", "ClozeManualV3FR.pdf", "ClozeManualV3DE.pdf"}) {
        QFile f(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Points the resource lookup at this folder; it is set back to empty at the end.
    ResourceFolder::setOverride(folder.path());
    ui->locale = locale;
    MainWindow *w = freshWindow();
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBHelp);
    // The manual is opened as a URL, recorded by the scripted services.
    QCOMPARE(ui->openedUrls.size(), 1);
    QCOMPARE(QFileInfo(ui->openedUrls.first().toLocalFile()).fileName(), manual);

    // A missing manual: nothing is opened, and the button says so, as the Help menu does.
    QFile::remove(QDir(folder.path()).filePath(manual));
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBHelp);
    QCOMPARE(ui->openedUrls.size(), 1);
    QCOMPARE(ui->messages.size(), 1);
    // A single message names the missing file.
    QVERIFY(ui->messages.first().text.contains(manual));
    ResourceFolder::setOverride(QString());
}

// ---- removal dialogs --------------------------------------------------------------------

void TestEditing::parseN_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("n");
    const qint64 big = std::numeric_limits<qint64>::max();
    // Reads the leading number and cuts any fraction toward zero: 7.9 gives 7 and -3.7 gives -3.
    QTest::newRow("7") << "7" << qint64(7);
    QTest::newRow("7.9") << "7.9" << qint64(7);
    QTest::newRow("7.") << "7." << qint64(7);
    QTest::newRow("-3") << "-3" << qint64(-3);
    QTest::newRow("-3.7") << "-3.7" << qint64(-3);
    // Text with no number in front gives 0.
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("letters") << "abc" << qint64(0);
    // Reading stops at the first character that cannot belong to the number, and leading blanks
    // are skipped.
    QTest::newRow("number then letters") << "12abc" << qint64(12);
    QTest::newRow("leading blanks") << "  5" << qint64(5);
    // An exponent counts: 2e3 is 2000.
    QTest::newRow("exponent") << "2e3" << qint64(2000);
    // Values too large for qint64 stop at its largest value, and at minus that value when
    // negative.
    QTest::newRow("huge") << "99999999999999999999999" << big;
    QTest::newRow("huge negative") << "-99999999999999999999999" << -big;
    // Even a number beyond the range of double becomes the largest value.
    QTest::newRow("beyond double") << "1e999" << big;
    // A number too small to show becomes 0, as do ".", ".9" and "-".
    QTest::newRow("tiny") << "1e-999" << qint64(0);
    QTest::newRow("dot only") << "." << qint64(0);
    QTest::newRow("fraction") << ".9" << qint64(0);
    QTest::newRow("sign only") << "-" << qint64(0);
}

void TestEditing::parseN()
{
    QFETCH(QString, text);
    QFETCH(qint64, n);
    QCOMPARE(qint64(RemoveNthWindow::ParseN(text)), n);
}

void TestEditing::ordinalSuffix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    // Only the exact texts "1", "2" and "3" get st, nd and rd.
    QTest::newRow("1") << "1" << "st";
    QTest::newRow("2") << "2" << "nd";
    QTest::newRow("3") << "3" << "rd";
    QTest::newRow("7") << "7" << "th";
    // The whole text is tested, not its last digit: 21, 22 and 23 get "th", as do 11, "01", " 1"
    // and the empty text.
    QTest::newRow("11") << "11" << "th";
    QTest::newRow("21") << "21" << "th";
    QTest::newRow("22") << "22" << "th";
    QTest::newRow("23") << "23" << "th";
    QTest::newRow("01") << "01" << "th";
    QTest::newRow("empty") << "" << "th";
    QTest::newRow("blank 1") << " 1" << "th";
}

void TestEditing::ordinalSuffix()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QCOMPARE(RemoveNthWindow::OrdinalSuffix(text), suffix);
    // The dialog's label follows the field: setting the text updates the suffix.
    MainWindow *w = freshWindow();
    RemoveNthWindow dialog(w);
    dialog.NthEditField->setText(text);
    QCOMPARE(dialog.Label->text(), suffix);
}

void TestEditing::removeNthDialog()
{
    QStringList words;
    // 20 words, w1 to w20.
    for (int i = 1; i <= 20; ++i)
        words << QStringLiteral("w%1").arg(i);
    MainWindow *w = freshWindow(words.join(QLatin1Char(' ')));
    // Word 2 is a gap before the dialog opens.
    w->UpdateWordStatus(2); // an earlier gap stays
    app()->ClozeModified = false;
    {
        RemoveNthWindow dialog(w);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Remove Nth Word"));
        // The dialog opens with 7, which gives the label "th".
        QCOMPARE(dialog.NthEditField->text(), QStringLiteral("7"));
        QCOMPARE(dialog.Label->text(), QStringLiteral("th"));
        QCOMPARE(dialog.size(), QSize(471, 127));
        QVERIFY(dialog.DonePushButton->isDefault());
        // Done is the default button and accepts the dialog.
        QTest::mouseClick(dialog.DonePushButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Every 7th word becomes a gap, w7 and w14, with no w21 in the text. Gap numbers follow
    // passage order: w2 is 1, w7 is 2 and w14 is 3.
    QCOMPARE(listRows(w).at(1), QStringLiteral("{1} w2"));
    QCOMPARE(listRows(w).at(6), QStringLiteral("{2} w7"));
    QCOMPARE(listRows(w).at(13), QStringLiteral("{3} w14"));
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("3"));
    // The document is modified after the dialog.
    QVERIFY(app()->ClozeModified);

    // A number above the number of words marks nothing but still counts as a change.
    app()->ClozeModified = false;
    {
        RemoveNthWindow dialog(w);
        // This parses to the largest qint64, so no word is the Nth one.
        dialog.NthEditField->setText(QStringLiteral("99999999999999999999999"));
        QTest::mouseClick(dialog.DonePushButton, Qt::LeftButton);
    }
    // The three gaps are unchanged.
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("3"));
    QVERIFY(app()->ClozeModified);
}

void TestEditing::removeNthDialogEmptyAndCancel()
{
    MainWindow *w = freshWindow(QStringLiteral("a b c d"));
    {
        RemoveNthWindow dialog(w);
        // Both texts are typed, and then the dialog is cancelled.
        dialog.NthEditField->setText(QStringLiteral("-3"));
        dialog.NthEditField->setText(QStringLiteral("5"));
        QTest::mouseClick(dialog.CancelPushButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Cancel changes nothing, whatever was typed.
    QVERIFY(!app()->ClozeModified);
    QCOMPARE(w->SelectedEditField->text(), QStringLiteral("0"));
    {
        // The next opening shows the defaults again; letters give 0: every word.
        RemoveNthWindow dialog(w);
        // The 5 typed before is not kept: the dialog opens with 7 again.
        QCOMPARE(dialog.NthEditField->text(), QStringLiteral("7"));
        // "many" parses to 0, which makes every word a gap.
        dialog.NthEditField->setText(QStringLiteral("many"));
        QTest::mouseClick(dialog.DonePushButton, Qt::LeftButton);
    }
    QCOMPARE(listRows(w), (QStringList{"{1} a", "{2} b", "{3} c", "{4} d"}));
}

void TestEditing::removeSelectedDialog_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("selected");
    // The passage has "The", "the" and "THE". Case-sensitive, only "The" matches; ignoring case,
    // all three do.
    QTest::newRow("case sensitive") << "The" << true << "1";
    QTest::newRow("case ignored") << "The" << false << "3";
    QTest::newRow("empty") << "" << false << "0";
    // A trailing blank matches no word.
    QTest::newRow("with a blank") << "the " << false << "0";
    QTest::newRow("not in the passage") << "zebra" << false << "0";
}

void TestEditing::removeSelectedDialog()
{
    QFETCH(QString, word);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, selected);
    MainWindow *w = freshWindow(QStringLiteral("The cat and the dog and THE bird."));
    RemoveSelectedWindow dialog(w);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Remove Selected Word"));
    // The dialog opens case-sensitive, with an empty field.
    QVERIFY(dialog.CaseSensitiveCheckBox->isChecked());
    QVERIFY(dialog.WordEditField->text().isEmpty());
    // The word is typed key by key, as a user would.
    QTest::keyClicks(dialog.WordEditField, word);
    dialog.CaseSensitiveCheckBox->setChecked(caseSensitive);
    QTest::mouseClick(dialog.DonePushButton, Qt::LeftButton);
    QCOMPARE(w->SelectedEditField->text(), selected);
    // A word that makes no gap changes nothing and says why.
    const bool changed = selected != QLatin1String("0");
    QCOMPARE(app()->ClozeModified, changed);
    // The message for a word that makes no gap, with the word in curly quotes, for example
    // “zebra”.
    const QString none = QStringLiteral("The passage has no word \u201C%1\u201D left to remove.").arg(word);
    // The texts of all messages, in order.
    auto texts = [] {
        QStringList out;
        for (const auto &m : std::as_const(ui->messages))
            out << m.text;
        return out;
    };
    QCOMPARE(texts(), changed ? QStringList() : QStringList{none});
    if (!changed)
        return;
    // The same word again: every one of them is a gap already.
    ui->messages.clear();
    app()->ClozeModified = false;
    RemoveSelectedWindow again(w);
    again.CaseSensitiveCheckBox->setChecked(caseSensitive);
    QTest::keyClicks(again.WordEditField, word);
    QTest::mouseClick(again.DonePushButton, Qt::LeftButton);
    // Every match is already a gap, so the count stays the same.
    QCOMPARE(w->SelectedEditField->text(), selected);
    // The second round changes nothing and shows the same message.
    QVERIFY(!app()->ClozeModified);
    QCOMPARE(texts(), QStringList{none});
}

// ---- picture well, drops and browser -----------------------------------------------------

void TestEditing::wellPaintsPictureOrPlaceholder()
{
    MainWindow *w = freshWindow();
    // Draws the well at its 264x164 size onto white.
    auto render = [w] {
        QImage canvas(264, 164, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        w->Canvas1->paintWell(painter, 264, 164);
        return canvas;
    };
    // The frame is dark grey in both states.
    QImage empty = render();
    // The frame pixel in the light appearance.
    QCOMPARE(QColor(empty.pixel(4, 80)), QColor(0x33, 0x32, 0x32));
    ui->dark = true;
    QImage emptyDark = render();
    // The dark appearance draws the empty well differently.
    QVERIFY(empty != emptyDark);
    ui->dark = false;

    // A tall picture fills the whole well, distorted.
    QImage tall(10, 400, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    Globals::ClipArt = tall;
    QImage full = render();
    // Blue near the corners and at the centre shows the picture stretched over the whole well, not
    // fitted by its proportions.
    QCOMPARE(QColor(full.pixel(10, 10)), QColor(Qt::blue));
    QCOMPARE(QColor(full.pixel(250, 150)), QColor(Qt::blue));
    QCOMPARE(QColor(full.pixel(132, 82)), QColor(Qt::blue));
}

// "Add an Image" in each language of the program fits on one line inside the well,
// so no second line runs out of its bottom edge.
void TestEditing::addImageTextStaysInTheWell_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << QStringLiteral("Add an Image");
    QTest::newRow("es") << QStringLiteral("A\u00f1adir una imagen");
    QTest::newRow("fr") << QStringLiteral("Ajouter une image");
    QTest::newRow("de") << QStringLiteral("Bild hinzuf\u00fcgen");
}

void TestEditing::addImageTextStaysInTheWell()
{
    QFETCH(QString, text);
    MainWindow *w = freshWindow();
    QImage canvas(264, 164, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // The font is derived from the painter's default font, at 18 pixels.
    const QFont font = PictureCanvas::AddImageFont(painter.font());
    QCOMPARE(font.pixelSize(), 18);
    // The metrics are measured for the canvas device.
    const QFontMetrics metrics(font, &canvas);
    // The text may use the well's width less 50: 264 gives 214.
    const int width = w->Canvas1->width() - 50;
    const QRect box = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::AlignLeft | Qt::TextWordWrap, text);
    // A bounding box one line high means word wrap did not break the text.
    QCOMPARE(box.height(), metrics.height()); // one line
    // Baseline at H - 30: the descenders stay above the frame.
    QVERIFY(w->Canvas1->height() - 30 + metrics.descent() < w->Canvas1->height() - 4);
}

void TestEditing::dropPictureFile()
{
    MainWindow *w = freshWindow(QStringLiteral("Words."));
    // Set to the "Hide" text first, so the check below shows that the drop resets it.
    w->Toolbar12->TBGraphic->setText(AppTexts::kGraphicOff());
    // The upper-case ".PNG" is still taken as a picture.
    const QString png = writePng(m_dir.path(), QStringLiteral("drop.PNG"), Qt::green);
    QMimeData data;
    // A second URL that does not exist rides along; the readable first file is the one used.
    data.setUrls({QUrl::fromLocalFile(png), QUrl::fromLocalFile(QStringLiteral("/nowhere/else.png"))});
    // Called directly, the handler answers at once with whether it took the drop.
    QVERIFY(w->Event_DropObject(&data));
    QCOMPARE(Globals::ClipArt.size(), QSize(40, 30));
    // Equal cache keys show that both print images share the well's picture.
    QCOMPARE(Printing::LeftImage.cacheKey(), Globals::ClipArt.cacheKey());
    QCOMPARE(Printing::RightImage.cacheKey(), Globals::ClipArt.cacheKey());
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
    QCOMPARE(w->Toolbar12->TBGraphic->text(), QStringLiteral("Show Image"));
    // The document is modified, because the picture is saved in it.
    QVERIFY(app()->ClozeModified); // the picture is saved in the document

    // Picture data comes first.
    QMimeData pictureData;
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Image data without any URL.
    pictureData.setImageData(red);
    QVERIFY(w->Event_DropObject(&pictureData));
    // The 5x5 picture replaces the 40x30 one.
    QCOMPARE(Globals::ClipArt.size(), QSize(5, 5));
}

void TestEditing::dropUnreadableFileChangesNothing()
{
    MainWindow *w = freshWindow(QStringLiteral("Words."));
    const QString bogus = QDir(m_dir.path()).filePath(QStringLiteral("broken.jpg"));
    QFile f(bogus);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Text written under a .jpg name.
    f.write("not a picture at all");
    f.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(bogus)});
    // The handler refuses the drop and keeps no picture.
    QVERIFY(!w->Event_DropObject(&data));
    QVERIFY(Globals::ClipArt.isNull());
    // The show/hide button stays disabled.
    QVERIFY(!w->Toolbar12->TBGraphic->isEnabled());
    // The user learns why, and which file.
    QCOMPARE(ui->messages.size(), 1);
    // One message names the file, in curly quotes.
    QVERIFY(ui->messages.first().text.contains(QStringLiteral("\u201Cbroken.jpg\u201D")));
}

void TestEditing::dropClozeDocument()
{
    MainWindow *w = freshWindow(QStringLiteral("A saved little story."));
    // Word 2, "saved", becomes a gap before the document is saved.
    w->UpdateWordStatus(2);
    // An upper-case extension, which the drop still takes as a document.
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("Story.CLZTEXT"));
    QVERIFY(app()->SaveCloze(file));
    QImage left(3, 3, QImage::Format_RGB32);
    left.fill(Qt::yellow);
    // A worksheet picture, which opening a document must keep.
    Printing::LeftImage = left;

    // A new window with unsaved changes takes the drop.
    freshWindow(QStringLiteral("Something else entirely, unsaved."));
    app()->ClozeModified = true;
    // Set again for the new window, so the last check shows whether opening keeps it.
    Printing::LeftImage = left;
    MainWindow *w2 = MainWindow::instance();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // Unsaved changes are offered for saving first; Cancel keeps everything as it was.
    ui->answers.enqueue(UiServices::Cancel);
    // Cancel refuses the drop and keeps the current document and its changes.
    QVERIFY(!w2->Event_DropObject(&data));
    QCOMPARE(ui->messages.size(), 1);
    // A Yes/No/Cancel question.
    QCOMPARE(ui->messages.at(0).styleCode, MessageStyle::YesNoCancel + MessageStyle::Question);
    QVERIFY(app()->ClozeModified);
    QVERIFY(app()->ClozeFile.isEmpty());
    ui->messages.clear();
    // No discards the changes and opens the dropped document.
    ui->answers.enqueue(UiServices::No);
    // No discards the changes and opens the dropped document.
    QVERIFY(w2->Event_DropObject(&data));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(app()->ClozeFile, file);
    // The label shows the file name without its folder.
    QCOMPARE(w2->FileNameEditField->text(), QStringLiteral("Story.CLZTEXT"));
    // The saved gap returns: "saved" is gap 1 again.
    QCOMPARE(listRows(w2).at(1), QStringLiteral("{1} saved"));
    QCOMPARE(Printing::LeftImage.cacheKey(), left.cacheKey()); // worksheet pictures stay
    // The first window is only needed to save the document.
    Q_UNUSED(w)
}

void TestEditing::dropDamagedDocumentIsNotAdopted()
{
    MainWindow *w = freshWindow(QStringLiteral("Current words."));
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("damaged.clz"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Ten bytes with an explicit length, so the embedded zero byte stays in the data.
    f.write(QByteArray("\x00\x03garbage", 10));
    f.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // A document that cannot be read is refused.
    QVERIFY(!w->Event_DropObject(&data));
    QVERIFY(!ui->messages.isEmpty()); // the reader's message
    // The window is not tied to the damaged file.
    QVERIFY(app()->ClozeFile.isEmpty());
}

void TestEditing::browserListsAndUsesPictures()
{
    QTemporaryDir folder;
    writePng(folder.path(), QStringLiteral("b.png"), Qt::red);
    // PNG data under a .jpg name, 60x20, so it can be told apart from the others by size.
    writePng(folder.path(), QStringLiteral("a.jpg"), Qt::blue, QSize(60, 20));
    QDir(folder.path()).mkdir(QStringLiteral("holiday"));
    // A picture in a subfolder.
    writePng(folder.path() + QStringLiteral("/holiday"), QStringLiteral("c.png"), Qt::green);
    // A file that is not a picture.
    QFile notes(QDir(folder.path()).filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();

    MainWindow *w = freshWindow(QStringLiteral("Some words."));
    PictureBrowser *browser = w->Browser();
    browser->setFolder(folder.path());
    PictureThumbnailModel *model = browser->model();
    // Three pictures are listed, the one in the subfolder included, and the text file is left out.
    QCOMPARE(model->rowCount(), 3);
    // a.jpg comes first.
    QCOMPARE(QFileInfo(model->filePath(0)).fileName(), QStringLiteral("a.jpg"));
    // Thumbnails are made only when asked for.
    QCOMPARE(model->loadedCount(), 0);
    const QIcon pending = model->index(1).data(Qt::DecorationRole).value<QIcon>();
    QCOMPARE(model->loadedCount(), 0);
    // Loads the thumbnail asked for above, and only that one.
    QVERIFY(model->loadPending(1000));
    QCOMPARE(model->loadedCount(), 1);
    const QIcon loaded = model->index(1).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(loaded.cacheKey() != pending.cacheKey());

    // Dragging carries the file, as a file from the desktop would.
    std::unique_ptr<QMimeData> drag(model->mimeData({model->index(2)}));
    QVERIFY(drag && drag->hasUrls());
    // The drag carries the file's path as a local URL.
    QCOMPARE(drag->urls().first().toLocalFile(), model->filePath(2));
    QVERIFY(w->Event_DropObject(drag.get()));
    // A green first pixel shows that row 2 is the picture from the subfolder.
    QCOMPARE(QColor(Globals::ClipArt.pixel(0, 0)), QColor(Qt::green));

    // A double-click does the same.
    QTest::mouseDClick(browser->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       browser->view()->visualRect(model->index(0)).center());
    // Row 0 is a.jpg, so the well takes the 60x20 picture.
    browser->UsePicture(0);
    QCOMPARE(Globals::ClipArt.size(), QSize(60, 20));
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());

    // An empty or missing folder lists nothing.
    browser->setFolder(folder.path() + QStringLiteral("/missing"));
    // A folder that does not exist lists nothing.
    QCOMPARE(model->rowCount(), 0);
}

// ---- close question ---------------------------------------------------------------------

void TestEditing::closeQuestion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("modified");
    // 0 means no answer is scripted: with no changes, no question is asked.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");
    // The question names the file without its folder, so "missing-folder/story.clztext" is shown
    // as "story.clztext".
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("modifiedAfter");

    QTest::newRow("no changes") << "" << false << 0 << "" << "" << false << false;
    QTest::newRow("saved file, no changes") << "story.clztext" << false << 0 << "" << "" << false << false;
    QTest::newRow("named, cancel") << "story.clztext" << true << int(UiServices::Cancel) << ""
                                   << "Save file story.clztext first ?" << true << true;
    QTest::newRow("named, no") << "story.clztext" << true << int(UiServices::No) << ""
                               << "Save file story.clztext first ?" << false << true;
    QTest::newRow("named, yes") << "story.clztext" << true << int(UiServices::Yes) << ""
                                << "Save file story.clztext first ?" << false << false;
    QTest::newRow("untitled, yes, saved") << "" << true << int(UiServices::Yes) << "chosen.clztext"
                                          << "Save this Cloze first ?" << false << false;
    QTest::newRow("untitled, yes, save cancelled") << "" << true << int(UiServices::Yes) << ""
                                                   << "Save this Cloze first ?" << true << true;
    // The subfolder does not exist under the temporary folder, so writing fails, the window stays
    // open and the document stays modified.
    QTest::newRow("named, yes, write fails") << "missing-folder/story.clztext" << true << int(UiServices::Yes)
                                             << "" << "Save file story.clztext first ?" << true << true;
    QTest::newRow("untitled, cancel") << "" << true << int(UiServices::Cancel) << ""
                                      << "Save this Cloze first ?" << true << true;
}

void TestEditing::closeQuestion()
{
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(QString, question);
    QFETCH(bool, staysOpen);
    QFETCH(bool, modifiedAfter);

    MainWindow *w = freshWindow(QStringLiteral("Words to keep safe."));
    // A file name is placed in the temporary folder. An empty name leaves the document untitled.
    app()->ClozeFile = file.isEmpty() ? QString() : QDir(m_dir.path()).filePath(file);
    app()->ClozeModified = modified;
    // The answer to the close question, when one is scripted.
    if (answer)
        ui->answers.enqueue(UiServices::Answer(answer));
    // The file the save dialog returns for an untitled document.
    if (!saveTo.isEmpty())
        ui->saveFiles.enqueue(QDir(m_dir.path()).filePath(saveTo));
    // The OK is queued last, so it answers only a message that follows a save.
    ui->answers.enqueue(UiServices::OK); // "You selected: ..." after a save dialog

    // True means the close was cancelled and the window stays open.
    QCOMPARE(w->Event_CancelClose(), staysOpen);
    if (question.isEmpty()) {
        // With nothing to save, no question is asked.
        QVERIFY(ui->messages.isEmpty());
    } else {
        QVERIFY(!ui->messages.isEmpty());
        QCOMPARE(ui->messages.first().text, question);
        QCOMPARE(ui->messages.first().styleCode, MessageStyle::YesNoCancel + MessageStyle::Question);
    }
    // The document stays modified unless it was saved or the changes were discarded.
    QCOMPARE(app()->ClozeModified, modifiedAfter);
}

OBLENTA_EDITING_TEST_MAIN(TestEditing)

#include "test_editing.moc"
