#pragma once

class QWidget;

// How the main window reaches the windows built elsewhere in the program: the
// splash window, the picture window, the screen font dialog and the layout editor.
namespace MainWindowLinks {

void ShowSplashWithin(QWidget *parent);
void CloseSplashIfVisible();
void ShowPictureWindow();
void ClosePictureWindow();
void ShowScreenFontDialogWithin(QWidget *parent);
void ShowLayoutEditorModal();

} // namespace MainWindowLinks
