/*
 * Drives the running program through its windows, menus and dialogs, taking one picture of each.
 * takeAll runs four groups in a fixed order and stops at the first failure. Each group opens a
 * window through the program's own calls, hands it to take or takeMenu, and closes it again, with
 * settle between steps so layouts and paints are done first. Both pass the bordered image from
 * grabbed to the sink under its name, and on failure leave the reason in m_error, which takeAll
 * returns. Several pictures read the document loaded by openDocument, for example the gap words
 * from gapWords.
 */
#include "WindowShots.h"

#include "app/AboutWindow.h"
#include "app/App.h"
#include "app/GraphicWnd.h"
#include "app/MainMenuBar.h"
#include "app/SplashWnd.h"
#include "app/TextFormatWindow.h"
#include "core/Globals.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/RemoveNthWindow.h"
#include "editing/RemoveSelectedWindow.h"
#include "editing/TextEditorWindow.h"
#include "layout/LayoutEditorWindow.h"
#include "printing/WorksheetStyles.h"
#include "printing/dialogs/ChangeFormatWindow.h"
#include "printing/dialogs/PrintInfoWindow.h"
#include "printing/dialogs/ReadabilityNthWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The grey of the thin edge drawn around each window picture, so that a white window
// stands out from the white page.
const QColor kEdge(0x9a, 0xa4, 0xae);

// Resolution of a screen picture: the 96 dots per inch of a desktop, times the
// pixel ratio of the screen the pictures are taken on.
int dotsPerMeter(qreal pixelRatio)
{
    // An inch is 0.0254 m: a ratio of 2 gives 192 dots per inch, and 192 / 0.0254 rounds to 7559
    // dots per meter.
    return qRound(96.0 * pixelRatio / 0.0254);
}

// The first few distinct gap words of the document: the words a teacher would put on a
// custom list of this passage.
QStringList gapWords(int count)
{
    QStringList words;
    if (!Globals::ClozeData)
        return words;
    const ClozeDataClass &d = *Globals::ClozeData;
    // Index 0 is skipped. An index counts only when WordStatus is set there, and a word already
    // taken in any letter case is passed over. The loop stops at count words or at the end of
    // TaggedWords; with no document loaded the list is empty.
    for (int64_t k = 1; k < int64_t(d.TaggedWords.size()) && words.size() < count; ++k) {
        if (k < int64_t(d.WordStatus.size()) && d.WordStatus[k]
            && !words.contains(d.TaggedWords[k], Qt::CaseInsensitive))
            words << d.TaggedWords[k];
    }
    return words;
}

} // namespace

WindowShots::WindowShots(Sink sink)
    : m_sink(std::move(sink))
{
}

void WindowShots::settle()
{
    // Four rounds rather than one: work queued by one round, such as a paint posted by a layout,
    // is done by a later one. Each round runs the loop for up to 20 ms.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

QImage WindowShots::grabbed(QWidget *window)
{
    const QPixmap pixmap = window->grab();
    const qreal ratio = pixmap.devicePixelRatio();
    QImage inner = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1 the painter draws the image at its full pixel size instead of scaling it
    // down by the screen's ratio.
    inner.setDevicePixelRatio(1);
    // The edge is one point wide in device pixels: 2 pixels at a ratio of 2, and never less than
    // 1. A window grabbed at 1600 by 1200 pixels becomes a 1604 by 1204 picture.
    const int edge = qMax(1, qRound(ratio));
    QImage picture(inner.width() + 2 * edge, inner.height() + 2 * edge, QImage::Format_RGB32);
    picture.fill(kEdge);
    {
        QPainter painter(&picture);
        painter.drawImage(edge, edge, inner);
    }
    // With the screen's resolution stored, a viewer shows the picture at the window's size on
    // screen rather than at twice it.
    picture.setDotsPerMeterX(dotsPerMeter(ratio));
    picture.setDotsPerMeterY(dotsPerMeter(ratio));
    return picture;
}

bool WindowShots::openDocument(const QString &file, QString *error)
{
    App *app = App::instance();
    if (!QFileInfo::exists(file)) {
        *error = file + QStringLiteral(" is missing");
        return false;
    }
    app->Event_OpenDocument(file);
    settle();
    // The open counts only if the program now names this file as its document, and the document
    // has at least one selected word and a picture.
    if (app->ClozeFile != file || !Globals::ClozeData || Globals::ClozeData->SelectedWordCount < 1
        || Globals::ClipArt.isNull()) {
        *error = file + QStringLiteral(" did not open as a document with gaps and a picture");
        return false;
    }
    return true;
}

bool WindowShots::take(const QString &name, QWidget *window)
{
    if (!window) {
        m_error = name + QStringLiteral(": the window did not open");
        return false;
    }
    // Shown and settled before grabbing, so the picture holds the window as drawn.
    window->show();
    settle();
    if (!m_sink(name, grabbed(window))) {
        m_error = name + QStringLiteral(": the picture could not be written");
        return false;
    }
    return true;
}

bool WindowShots::takeAll(QString *error)
{
    // The groups run in order and && stops at the first that fails; the failing step has set
    // m_error.
    const bool ok = takeMenus() && takeEditingWindows() && takeSmallWindows() && takeLayoutEditor();
    if (!ok)
        *error = m_error;
    return ok;
}

// The main window first, as it opens on the document, then each menu of its menu bar
// opened over it.
bool WindowShots::takeMenus()
{
    MainWindow *main = MainWindow::instance();
    if (!take(QStringLiteral("main-window"), main))
        return false;

    struct Menu
    {
        // The name of the picture file, and the object name the menu is looked up by.
        const char *shot;
        const char *name;
    };
    const Menu menus[] = {{"menu-file", "FileMenu"},
                          {"menu-save-html", "FileSaveAsHTML"},
                          {"menu-export", "FileExport"},
                          {"menu-cloze-edit", "ClozeEditMenu"},
                          {"menu-custom-lists", "CustomListsMenu"},
                          {"menu-help", "HelpMenu"}};
    for (const Menu &m : menus) {
        if (!takeMenu(QString::fromLatin1(m.shot), QString::fromLatin1(m.name)))
            return false;
    }
    return true;
}

bool WindowShots::takeMenu(const QString &name, const QString &menuName)
{
    // findChild searches every level below the menu bar, not only its direct children.
    QMenu *menu = MainMenuBar::instance()->findChild<QMenu *>(menuName);
    if (!menu) {
        m_error = name + QStringLiteral(": the menu is missing");
        return false;
    }
    // The menu as it opens: brought up to date, over the main window.
    App::EnableMenuItems();
    menu->popup(MainWindow::instance()->mapToGlobal(QPoint(0, 0)));
    settle();
    const bool written = m_sink(name, grabbed(menu));
    // The menu is hidden before the write's result is checked, so a failed write leaves no menu
    // open.
    menu->hide();
    settle();
    if (!written) {
        m_error = name + QStringLiteral(": the picture could not be written");
        return false;
    }
    return true;
}

bool WindowShots::takeEditingWindows()
{
    MainWindow *main = MainWindow::instance();

    TextEditorWindow *editor = TextEditorWindow::instance();
    editor->ShowWindow();
    if (!take(QStringLiteral("text-editor"), editor))
        return false;
    // The Window menu while the editor is open.
    if (!takeMenu(QStringLiteral("menu-window"), QStringLiteral("WindowsMenu")))
        return false;
    editor->close();
    settle();

    {
        // Each dialog lives on the stack and is destroyed at the end of its block, so it is gone
        // before the next picture.
        RemoveNthWindow dialog(main);
        if (!take(QStringLiteral("remove-nth"), &dialog))
            return false;
    }
    {
        RemoveSelectedWindow dialog(main);
        const QStringList words = gapWords(1);
        // With no gap word the field stays empty.
        if (!words.isEmpty())
            dialog.WordEditField->setText(words.first());
        if (!take(QStringLiteral("remove-word"), &dialog))
            return false;
    }

    // The list editor with a few words of the passage, the second one chosen.
    {
        // The list file lives in a temporary folder that is deleted when this block ends, after
        // the import has read it.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("words.txt"));
        QSaveFile list(file);
        // Any failing step (no folder, no open, no write, no commit) stops the run here.
        if (!folder.isValid() || !list.open(QIODevice::WriteOnly)
            || list.write(gapWords(6).join(QLatin1Char('\n')).toUtf8()) < 0 || !list.commit()) {
            m_error = QStringLiteral("list-editor: cannot write the word list");
            return false;
        }
        ListEditorWindow *lists = ListEditorWindow::instance();
        lists->ShowWindow();
        settle();
        lists->ImportCustomList(file);
        // The second row is clicked only when the list has at least two rows.
        if (lists->WordListBox->count() > 1)
            lists->WordListBox_CellClick(1, 0, 0, 0);
        lists->ListModified = false;
        if (!take(QStringLiteral("list-editor"), lists))
            return false;
        lists->close();
        settle();
    }

    {
        PlayerOptionsWindow dialog(main);
        if (!take(QStringLiteral("player-options"), &dialog))
            return false;
    }

    GraphicWnd *picture = GraphicWnd::instance();
    picture->ShowWindow();
    if (!take(QStringLiteral("picture-window"), picture))
        return false;
    GraphicWnd::CloseWindow();
    settle();

    PictureBrowser *browser = main->Browser();
    // With no browser the run fails here, as it would for a window that did not open.
    if (!browser) {
        m_error = QStringLiteral("picture-browser: the window did not open");
        return false;
    }
    browser->ShowBrowser();
    settle();
    browser->model()->loadPending(5000);
    // The folder line names the home folder of this run, a temporary one: show the
    // home folder a teacher would see there.
    const QString home = QDir::homePath();
    // A home folder of /tmp/x and a label reading /tmp/x/Bilder give /home/teacher/Bilder:
    // everything after the home folder is kept.
    for (QLabel *label : browser->findChildren<QLabel *>()) {
        if (label->text().startsWith(home))
            label->setText(QStringLiteral("/home/teacher") + label->text().mid(home.size()));
    }
    if (!take(QStringLiteral("picture-browser"), browser))
        return false;
    browser->close();
    settle();
    return true;
}

bool WindowShots::takeSmallWindows()
{
    MainWindow *main = MainWindow::instance();
    {
        TextFormatWindow dialog(main);
        if (!take(QStringLiteral("screen-font"), &dialog))
            return false;
    }

    AboutWindow::ShowWindow();
    AboutWindow *about = AboutWindow::instance();
    about->TabPanel1->setCurrentIndex(0);
    if (!take(QStringLiteral("about"), about))
        return false;
    about->TabPanel1->setCurrentIndex(1);
    if (!take(QStringLiteral("about-credits"), about))
        return false;
    // The first tab is chosen again before the window closes.
    about->TabPanel1->setCurrentIndex(0);
    about->close();
    settle();

    SplashWnd::ShowWithin(main);
    settle();
    // If no splash window exists after ShowWithin, take receives nullptr and fails with "the
    // window did not open".
    if (!take(QStringLiteral("splash"), SplashWnd::exists() ? SplashWnd::instance() : nullptr))
        return false;
    SplashWnd::CloseIfVisible();
    settle();
    return true;
}

bool WindowShots::takeLayoutEditor()
{
    LayoutEditorWindow *layout = LayoutEditorWindow::instance();
    layout->show();
    settle();
    if (!take(QStringLiteral("layout-editor"), layout))
        return false;

    // The dialogs of its toolbar, over it, while Style One is chosen.
    {
        // Each of the three dialogs is built with the layout editor as its parent, so it shows
        // over it.
        PrintInfoWindow dialog(layout, layout->MissingWords);
        if (!take(QStringLiteral("print-info"), &dialog))
            return false;
    }
    {
        ChangeFormatWindow dialog(layout);
        if (!take(QStringLiteral("text-formats"), &dialog))
            return false;
    }
    {
        ReadabilityNthWindow dialog(layout);
        if (!take(QStringLiteral("readability"), &dialog))
            return false;
    }

    // Another style, then the picture layout.
    layout->SelectStyleRow(Printing::Style::Scramble);
    // Settled after each style change, so the editor has redrawn before its picture.
    settle();
    if (!take(QStringLiteral("layout-editor-scramble"), layout))
        return false;
    layout->LayoutSelect_MouseUp(1);
    layout->SelectStyleRow(Printing::Style::StyleTwo);
    settle();
    if (!take(QStringLiteral("layout-editor-picture"), layout))
        return false;
    // Closing the layout editor ends the last group; takeAll then returns true.
    layout->close();
    settle();
    return true;
}
