/*
 * Implements the Globals helpers that need the user interface: one-button messages, reducing a
 * locale to a language code, choosing the document picture, the start folder for file dialogs, and
 * upkeep of the Window menu. Dialogs and messages go through UiServices::current(), parented on
 * whichever window is active at the time of the call. The Window-menu functions work on
 * MainMenuBar's single instance and match entries to windows only by title, ignoring case, so a
 * window's title and its entry's text must stay equal.
 */
#include "app/GlobalsUi.h"

#include "app/App.h"
#include "app/DocumentPicture.h"
#include "app/FileTypes.h"
#include "app/MainMenuBar.h"
#include "app/UiServices.h"
#include "app/WindowsCurrent.h"
#include "core/Globals.h"
#include "core/PictureFiles.h"
#include "editing/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QWidget>

namespace Globals {

// The third parameter has no name, so whatever a caller passes there is dropped.
void MessageOK(const QString &message, const QString &explanation, const QString &)
{
    QString text = message;
    if (!explanation.isEmpty())
        text += QStringLiteral("\n\n") + explanation;
    UiServices::current().message(QApplication::activeWindow(), text, MessageStyle::Information);
}

// Worked cases: "zh_TW@stroke" loses "@stroke" and stays "zh_TW"; "zh_HK" starts with "zh" and is
// kept whole; "pt_PT" matches no prefix and gives "pt"; "en-US" has no underscore and comes back
// whole.
QString FindLocaleOf(const QString &identifier)
{
    QString id = identifier;
    const int at = id.indexOf(QLatin1Char('@'));
    if (at >= 0)
        id = id.left(at);
    for (const char *prefix : {"zh_CN", "zh-Hans", "zh_TW", "zh-Hant", "zh", "pt_BR"}) {
        if (id.startsWith(QLatin1String(prefix)))
            return id;
    }
    const int us = id.indexOf(QLatin1Char('_'));
    if (us >= 0)
        return id.left(us);
    return id;
}

QString FindLocale()
{
    return FindLocaleOf(UiServices::current().localeName());
}

// The dialog opens in the documents folder, not in DialogStartFolder(). An empty path counts as a
// cancel and returns false before anything is read.
bool Loadgraphic()
{
    const QString filter = FileTypes::DialogFilter(FileTypes::Join(FileTypes::ImageJpeg(), FileTypes::Png()));
    QWidget *parent = QApplication::activeWindow();
    const QString file = UiServices::current().openFile(
        parent, QStringLiteral("Open Graphic File"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
    if (file.isEmpty())
        return false;
    // Read with a size limit: a hostile file must not exhaust memory.
    const PictureFiles::ReadResult read = PictureFiles::Read(file);
    if (!read.ok()) {
        UiServices::current().message(parent, read.message, PictureFiles::kRefusalStyle);
        return false;
    }
    DocumentPicture::Set(read.picture, DocumentPicture::Worksheet::Left, DocumentPicture::Change::Edit,
                         DocumentPicture::Display::KeepWindow);
    return true;
}

QString DialogStartFolder()
{
    return !lastdir.isEmpty() ? lastdir : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Adding never looks for an existing entry with the same title, so two windows sharing a title get
// two entries, and each removal takes away only the first match.
void UpdateWindowsMenu(bool add, QWidget *window)
{
    // Removing needs an existing bar: a window closing while the program shuts down
    // must not build a new one.
    if (!window || (!add && !MainMenuBar::exists()))
        return;
    MainMenuBar *bar = MainMenuBar::instance();
    const QString title = window->windowTitle();
    if (add) {
        // The entry is created with the bar as its parent. Its text, the window title, is what
        // removal and ChooseWindowsMenuEntry later match on.
        auto *entry = new ::WindowsCurrent(bar);
        entry->setEnabled(true);
        entry->setText(title);
        return;
    }
    const QList<QAction *> entries = bar->WindowsCurrentItems();
    // The loop starts at 1, so entry 0, which is created along with the bar, is never removed.
    for (int i = 1; i < entries.size(); ++i) {
        if (entries.at(i)->text().compare(title, Qt::CaseInsensitive) == 0) {
            QAction *entry = entries.at(i);
            if (QMenu *m = bar->menu(QStringLiteral("WindowsMenu")))
                m->removeAction(entry);
            entry->deleteLater();
            return;
        }
    }
}

// Gives true only for the main-window entry. Raising another window, finding no matching window,
// an index out of range or a missing bar all give false.
bool ChooseWindowsMenuEntry(int index)
{
    if (!MainMenuBar::exists())
        return false;
    QAction *entry = MainMenuBar::instance()->WindowsCurrent(index);
    if (!entry)
        return false;
    const QString text = entry->text();
    auto bringToFront = [](QWidget *w) {
        // A minimised window comes back as it was before, then to the front.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
    };
    // The entry text is compared with this fixed caption, so that entry reaches the main window
    // even if the main window's title is different.
    if (text.compare(QStringLiteral("Main Cloze Window"), Qt::CaseInsensitive) == 0) {
        bringToFront(MainWindow::instance());
        return true;
    }
    // Top-level windows, frontmost first as far as Qt knows: the active window,
    // then the others in creation order. Floating windows that belong to another
    // window (the picture browser) are top-level windows too.
    QList<QWidget *> windows;
    if (QWidget *active = QApplication::activeWindow())
        windows << active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!windows.contains(w))
            windows << w;
    }
    for (QWidget *w : std::as_const(windows)) {
        // Hidden windows are skipped, and only the first visible window with a matching title is
        // raised.
        if (w->isVisible() && w->windowTitle().compare(text, Qt::CaseInsensitive) == 0) {
            bringToFront(w);
            break;
        }
    }
    return false;
}

} // namespace Globals
