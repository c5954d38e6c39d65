#pragma once

class QWidget;

// How the main window reaches the windows built elsewhere in the program: the
// splash window, the picture window, the screen font dialog and the layout editor.
namespace MainWindowLinks {

void ShowSplashWithin(QWidget *parent);
void CloseSplashIfVisible();
void ShowPictureWindow();
void ClosePictureWindow();
// True while the picture window is shown.
bool PictureWindowShown();
// Asks the picture window, when it is open, to draw the document picture again.
void RedrawPictureWindow();
void ShowScreenFontDialogWithin(QWidget *parent);
void ShowLayoutEditorModal();

} // namespace MainWindowLinks
