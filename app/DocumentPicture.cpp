#include "app/DocumentPicture.h"

#include "app/App.h"
#include "core/Globals.h"
#include "editing/MainWindow.h"
#include "editing/MainWindowLinks.h"
#include "printing/Printing.h"

#include <QImage>

namespace DocumentPicture {

void Set(const QImage &picture, Worksheet worksheet, Change change, Display display)
{
    // The same picture again (no picture again, when clearing) changes nothing.
    const bool changed = picture.cacheKey() != Globals::ClipArt.cacheKey();
    Globals::ClipArt = picture;
    if (worksheet != Worksheet::None)
        Printing::LeftImage = picture;
    if (worksheet == Worksheet::LeftAndRight)
        Printing::RightImage = picture;

    MainWindow *w = MainWindow::maybeInstance();
    if (display != Display::Unchanged) {
        if (picture.isNull() || display == Display::CloseWindow)
            MainWindowLinks::ClosePictureWindow();
        else
            MainWindowLinks::RedrawPictureWindow();
        // After the window: the button's caption follows whether it is still shown.
        if (w)
            w->SetGraphicButton(!picture.isNull());
    }
    if (w)
        w->Canvas1_Paint();

    App *app = App::instance();
    if (change == Change::Edit && changed && app) {
        app->ClozeModified = true;
        App::EnableMenuItems();
    }
}

} // namespace DocumentPicture
