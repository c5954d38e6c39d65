#pragma once

#include "core/PrintDataClass.h"

#include <QString>
#include <cstdint>

// The default worksheet texts of each worksheet style in the four languages of the
// program: the title, the heading above the word list and the instructions. They are
// the program's own fixed texts (not entries of the text table) and are never stored.
//
// The layout editor fills the worksheet texts from here each time a style is chosen;
// the preview tool prints the sample pages with the same texts.
namespace DefaultWorksheetTexts {

struct Texts
{
    QString title;        // TitleText
    QString heading;      // SecTitleText: empty for the styles without a word list
                          // (Printing::StyleTraits::HasWordList)
    QString instructions; // InstructionText
};

// The language of the texts for a language code as Globals::FindLocale gives it:
// upper-cased, "ES", "FR" or "DE"; every other code, the empty one included, gives
// "EN".
QString LanguageOf(const QString &languageCode);

// The texts of a worksheet style (0 to 12) in the language of the code. A style code
// outside 0 to 12 has no texts: all three are empty.
Texts For(const QString &languageCode, int64_t styleCode);

// Writes the style's instructions, title and (for the styles with a word list)
// heading into `data`, in that order. Nothing is written for a style outside 0 to 12;
// the author and the other fields are left as they are.
void Fill(PrintDataClass &data, const QString &languageCode, int64_t styleCode);

} // namespace DefaultWorksheetTexts
