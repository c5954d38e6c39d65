#pragma once

#include "core/ClozeDataClass.h"
#include "core/PrintDataClass.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// Program-wide state shared by every window. Each variable starts with the zero value
// of its type (none, false, 0); the application's open event creates the passage
// objects. Functions of this namespace that need widgets (messages, the picture
// chooser, the Windows menu) are declared in app/.
namespace Globals {

extern std::shared_ptr<ClozeDataClass> ClozeData;            // the open document
extern std::shared_ptr<ClozeDataClass> SampleClozeData;      // the sample document
extern std::shared_ptr<ClozeDataClass> ReadabilityClozeData; // readability worksheet copy
extern std::shared_ptr<PrintDataClass> PrintData;            // worksheet texts that are printed
extern std::shared_ptr<PrintDataClass> SamplePrintData;      // the style's default texts

extern QImage ClipArt;        // the document picture; null means none
extern QString lastdir;       // folder of the last open/save/export dialog; empty means none
extern bool EditingCustomList;
extern bool UseDefaultInstructions;
extern bool printborder;
extern bool numwords;
extern int64_t toolbarthemetype; // 1 the newer icon set, 0 the classic set

// The three worksheet text formats: 0 header (titles), 1 instructions,
// 2 body (passage, author line, word list, page header).
extern std::array<QString, 3> TextFont;
extern std::array<int64_t, 3> TextSize;
extern std::array<bool, 3> TextBold;
extern std::array<bool, 3> TextItalic;
extern std::array<bool, 3> TextUnderline;
extern int64_t TextTabCount; // word-list columns on a worksheet

// Word tests. A token is a word when it is not the end-of-line token (one line feed)
// and not exactly one separator character (blanks and the tab, commas, brackets,
// colons, semicolons, full stops, exclamation and question marks, double quotes).
// Every text of two or more characters is a word.
bool IsWord(const QString &text);
// True for one code point c that is a word character (not a separator, not a line feed).
bool IsWordChar(char32_t c);
// True for the empty text and for a text of white space alone (blanks, tabs,
// no-break spaces, line ends). A candidate word like that never becomes a gap: its
// answer would show nothing. The tokenizer still makes one of a run of no-break
// spaces, and documents written before the tab parted words hold words of tabs.
bool IsWhiteSpaceOnly(const QString &text);
// Calls f with each character (code point) of a text until it answers false, and
// says whether it never did. A character outside the first plane (Gothic letters, an
// emoji) comes as one, from its surrogate pair; an unpaired surrogate is a character
// of its own.
template <typename F>
bool EveryCharacter(const QString &text, F f)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!f(c))
            return false;
    }
    return true;
}

// True when the text holds a letter or a digit (or another number) of any script.
// A word of marks alone, such as a guillemet, a dash or an ellipsis standing between
// blanks, holds none: it is a word to the tokenizer, but no word to guess.
bool HoldsLetterOrDigit(const QString &text);
// A token as worksheets and exports show it: each tab as a blank. Documents written
// before the tab parted words keep tabs inside their words ("Name\tAge").
QString TabsAsBlanks(const QString &token);
// True exactly for ) : ; , . ! ? and the closing quotes U+201D and U+2019.
bool IsTrailingPunctuation(const QString &text);
// True exactly for the quotation mark U+0022 and the apostrophe U+0027.
bool IsStraightQuote(const QString &text);
// "1" for true, "0" for false: how the program's text files store booleans.
QString Boolean2String(bool value);
// True when the text, with white space trimmed from both ends, is "1".
bool String2Boolean(const QString &text);

// Creates the three passage objects if they do not exist yet (the open event does
// this; tests call it too).
void CreatePassageObjects();

// The worksheet text formats of a new installation: header Helvetica 18 bold,
// instructions Times 9, body Times 12, none italic or underlined; three word-list
// columns.
void SetDefaultTextFormats();

} // namespace Globals
