/*
 * Thin forwarding functions: each passes straight to the splash window, the picture window, the
 * screen font dialog or the layout editor. The main window reaches them through this one small
 * header, without including their classes' headers.
 */
#include "editing/MainWindowLinks.h"

#include "app/GraphicWnd.h"
#include "app/SplashWnd.h"
#include "app/TextFormatWindow.h"
#include "layout/LayoutEditorWindow.h"

namespace MainWindowLinks {

void ShowSplashWithin(QWidget *parent)
{
    SplashWnd::ShowWithin(parent);
}

void CloseSplashIfVisible()
{
    SplashWnd::CloseIfVisible();
}

void ShowPictureWindow()
{
    GraphicWnd::instance()->ShowWindow();
}

void ClosePictureWindow()
{
    GraphicWnd::CloseWindow();
}

bool PictureWindowShown()
{
    return GraphicWnd::IsShown();
}

void RedrawPictureWindow()
{
    GraphicWnd::Redraw();
}

void ShowScreenFontDialogWithin(QWidget *parent)
{
    TextFormatWindow::ShowModalWithin(parent);
}

void ShowLayoutEditorModal()
{
    LayoutEditorWindow::ShowModal();
}

} // namespace MainWindowLinks
