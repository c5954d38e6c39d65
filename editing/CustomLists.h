#pragma once

#include <QString>

class MainWindow;

// The main window's custom-list commands of the Custom Lists menu: open a list file in
// the list editor, apply a list file to the passage, and import a plain-text list
// into the editor. Their list dialog starts in the folder "Custom" beside the program
// (the dialog's own default folder when there is none) and neither reads nor changes
// Globals::lastdir.
namespace CustomLists {

// Edit Custom List: the list dialog, then the list editor (created when none is
// open) loads the chosen file.
void EditList(MainWindow *window);

// Use Custom List: the list dialog, then every candidate word of the passage that
// equals a word of the chosen file, letter case ignored, becomes a gap (gaps are only
// added); the window redraws once at the end and the document is marked modified.
// A file that cannot be read is reported and changes nothing; a damaged file applies
// its complete words and reports the damage.
void UseList(MainWindow *window);

// A plain-text list chosen in a dialog goes into the list editor.
void ImportList(MainWindow *window);

// The folder the list dialogs start in: "Custom" beside the program, or empty when
// it does not exist.
QString CustomFolder();

} // namespace CustomLists
