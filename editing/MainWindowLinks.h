#pragma once

class QWidget;

// How the main window reaches the windows built elsewhere in the program: the
// splash window, the picture window, the screen font dialog and the layout editor.
namespace MainWindowLinks {

// The splash window, opened modally over `parent` one second after start-up.
void ShowSplashWithin(QWidget *parent);
void CloseSplashIfVisible();
// The picture window: shown by Show Image, closed by Hide Image, Clear Image, drops
// and documents without a picture.
void ShowPictureWindow();
void ClosePictureWindow();
// True while the picture window is shown.
bool PictureWindowShown();
// Asks the picture window, when it is open, to draw the document picture again.
void RedrawPictureWindow();
// The screen font dialog, modal over `parent`.
void ShowScreenFontDialogWithin(QWidget *parent);
void ShowLayoutEditorModal();

} // namespace MainWindowLinks
