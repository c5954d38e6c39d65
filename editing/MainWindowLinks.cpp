#include "editing/MainWindowLinks.h"

#include "app/UiServices.h"
#include "layout/LayoutEditorWindow.h"

#include <QString>

namespace MainWindowLinks {

void ShowSplashWithin(QWidget *)
{
}

void CloseSplashIfVisible()
{
}

void ShowPictureWindow()
{
}

void ClosePictureWindow()
{
}

bool PictureWindowShown()
{
    return false;
}

void RedrawPictureWindow()
{
}

void ShowScreenFontDialogWithin(QWidget *parent)
{
    UiServices::current().message(parent,
        QStringLiteral("The screen font dialog is not available in this version of Oblenta."), 64);
}

void ShowLayoutEditorModal()
{
    LayoutEditorWindow::ShowModal();
}

} // namespace MainWindowLinks
