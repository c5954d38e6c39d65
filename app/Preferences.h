#pragma once

#include <QString>
#include <cstdint>

class QTextStream;

// The program's settings kept from one run to the next in the file
// "Oblenta Preferences4" in the user's preferences folder: 17 lines (five per
// worksheet text style, the word-list column count, the default-instructions flag),
// then the page-setup text to the end of the file. UTF-8; written with LF line ends,
// read with LF, CRLF or CR (PreferencesText).
//
// The screen font (passage view and word list of the main window) has no line of
// its own: it is stored as text style 0.
namespace Preferences {

extern QString defaultfont;      // the screen font's name
extern int64_t defaultfontsize;  // the screen font's size in points

// The file name, fixed.
QString FileName(); // "Oblenta Preferences4"
// The preferences file's path (the file need not exist). Creates the preferences
// folder when it is missing. Empty when the platform gives no preferences folder.
QString GetPreferenceFolder();

// Start-up: reads the file, or applies the defaults and writes a new file. Either
// way the main window shows the screen font in force.
void InitPreferences();
// Reads a whole preferences file from the stream (PreferencesText::Read: lines end
// in LF, CRLF or CR; damaged values take their defaults), then takes style 0 as the
// screen font and puts it on the main window.
void LoadPreferences(QTextStream &in);
// Writes the whole file to the stream, after copying the screen font into style 0.
void SavePreferences(QTextStream &out);
// The file's contents as SavePreferences writes them.
QByteArray PreferencesBytes();
// Writes the file through QSaveFile. On failure shows "Problems writing
// Preferences." (the text-table entry when `textTableMessage`, else the fixed
// English text) and returns false; an existing file is then left whole.
bool WritePreferencesFile(bool textTableMessage);

void ApplyDefaults();
void DefaultTextFormatting();

// Puts the screen font on the main window's passage view and word list (the word
// list at 14 points below 18, else 18). The size is clamped to a usable range here,
// where it is used; the stored value is left alone.
void ApplyScreenFont();
// The point sizes ApplyScreenFont uses for a stored screen-font size.
int PassageFontSize(int64_t stored);
int WordListFontSize(int64_t stored);

} // namespace Preferences
