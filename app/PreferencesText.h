#pragma once

#include <QString>
#include <cstdint>

// The text of the preferences file "Oblenta Preferences4": 17 lines (five per
// worksheet text style, the word-list column count, the default-instructions flag),
// then the page-setup text to the end of the file. Reading and writing the text
// touches no window, so it can be checked without a main window; Preferences puts
// the screen font on the main window afterwards.
namespace PreferencesText {

// The values a setting may take. A value outside them is damage (an empty or garbled
// file, a hand edit gone wrong) and is read as the setting's default, so a damaged
// file never prints 1-point worksheets or shows a passage nobody can read, and the
// next write heals it.
//
// Point sizes of the text styles and the screen font: the text-formats and screen
// font dialogs offer 9 to 36; a size kept from a hand edit may lie around them, from
// the smallest size still read on paper to the two-inch titles the printing engine
// draws at most.
constexpr int64_t kMinTextSize = 6;
constexpr int64_t kMaxTextSize = 144;
// Word-list columns: the range the text-formats dialog holds.
constexpr int64_t kMinColumns = 1;
constexpr int64_t kMaxColumns = 10;
// Far longer than any installed font's family name.
constexpr qsizetype kMaxFontNameLength = 256;

bool IsUsableSize(int64_t size);
bool IsUsableColumnCount(int64_t count);
// A font name: not blank, no longer than kMaxFontNameLength, and text: no control
// characters and no bytes that were not UTF-8. A font that is not installed is
// usable (the platform shows a substitute).
bool IsUsableFontName(const QString &name);
// A stored flag: "1" or "0", blanks around it allowed.
bool IsUsableFlag(const QString &line);
// The page-setup text: empty (none stored), or a page setup PageSetupText reads.
bool IsUsablePageSetup(const QString &text);

// Reads a whole preferences file into the settings it stores: Globals::TextSize,
// TextFont, TextBold, TextItalic and TextUnderline of the three styles,
// Globals::TextTabCount, Globals::UseDefaultInstructions and
// Printing::PrintSetupString. Lines end in LF, CRLF or a lone CR, like every text
// the program reads; a leading byte-order mark is dropped. Everything after the 17th
// line end is the page-setup text. Each usable value is kept as read; a value that
// is missing (the text ends early) or unusable takes its default (the defaults of
// Globals::SetDefaultTextFormats, default instructions on, no page setup).
void Read(const QString &text);

// The file's text from the settings in memory, lines ending in LF. Style 0 is
// written as it stands (Preferences::SavePreferences first copies the screen font
// into it).
QString Text();

// A line read as a number: its leading decimal number, cut toward zero ("14.7" is
// 14, letters are 0), kept within the 64-bit range.
int64_t LineToInteger(const QString &line);

} // namespace PreferencesText
