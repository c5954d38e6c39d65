#pragma once

#include <QString>
#include <cstdint>

// The text of the preferences file "Oblenta Preferences4": 17 lines (five per
// worksheet text style, the word-list column count, the default-instructions flag),
// then the page-setup text to the end of the file. Reading and writing the text
// touches no window, so it can be checked without a main window; Preferences puts
// the screen font on the main window afterwards.
namespace PreferencesText {

// Reads a whole preferences file into the settings it stores: Globals::TextSize,
// TextFont, TextBold, TextItalic and TextUnderline of the three styles,
// Globals::TextTabCount, Globals::UseDefaultInstructions and
// Printing::PrintSetupString. Lines end in LF, CRLF or a lone CR, like every text
// the program reads; a leading byte-order mark is dropped. Values are stored as
// read; a line missing because the text ends early reads as empty text. Everything
// after the 17th line end is the page-setup text, unchanged.
void Read(const QString &text);

// The file's text from the settings in memory, lines ending in LF. Style 0 is
// written as it stands (Preferences::SavePreferences first copies the screen font
// into it).
QString Text();

// A line read as a number: its leading decimal number, cut toward zero ("14.7" is
// 14, letters are 0), kept within the 64-bit range.
int64_t LineToInteger(const QString &line);

} // namespace PreferencesText
