#pragma once

#include <cstdint>

// The thirteen worksheet styles: their codes (the values of Printing::StyleCode, in
// the order of the layout editor's style list) and what sets each one apart. The
// builder, the page renderer, the layout editor and the default worksheet texts all
// read the one table behind Traits(), so a style is described in one place.
namespace Printing {

namespace Style {
enum : int64_t {
    StyleOne = 0,
    StyleTwo = 1,
    StyleThree = 2,
    CoverUp = 3,
    Scramble = 4,
    Rewrite = 5,
    Jumble = 6,
    Meanings = 7,
    Punctuation = 8,
    AlternateWords = 9,
    NonsenseWords = 10,
    ReadabilityMeasure = 11,
    Solution = 12
};
} // namespace Style

// Codes 0 to kStyleCount - 1 name a style.
constexpr int64_t kStyleCount = 13;

// What the body shows of the passage's tokens ("shown" is the token as the main
// window shows it, a gap's marker included; "typed" is the passage's own token).
// Every form keeps the passage's blanks where it keeps the tokens on either side.
enum class BodyForm {
    None,               // nothing: a code that names no style
    GapFormats,         // gaps in the chosen gap format, other tokens shown
    Typed,              // every token typed: the gaps hold their answers
    ScrambledGaps,      // gaps' answers with their letters scrambled, other tokens shown
    UnderlinedGaps,     // gaps' answers underlined, other tokens typed
    WordsAndLineBreaks, // words, one blank apart, and line breaks typed; punctuation is left out
    NonsenseWords,      // every token typed, now and then followed by a passage word
    Shown               // every token shown
};

// The entries of the word list under the body.
enum class WordListForm {
    None,              // no word list, and no heading above one
    ShuffledAnswers,   // the gaps' answers in random order
    GapNumbers,        // "{1}", "{2}", ...: one per gap
    AnswersWithExtras, // the answers and up to five more passage words, in random order
    ScrambledAnswers,  // the scrambled answers in passage order
    NumberedAnswers    // "{1}answer", "{2}answer", ...: in passage order
};

// What is ruled after each word-list entry for the pupil to write on.
enum class AnswerLine {
    None,
    Word,   // one line to the end of the entry's column
    Meaning // two lines to the right margin, however many columns
};

struct StyleTraits
{
    BodyForm body;
    WordListForm wordList;
    AnswerLine answerLine;
    double lineSpacing;         // body lines, in line heights
    double wordListLineSpacing; // word-list rows and ruled lines, in line heights
    bool gapFormats;            // offers the three gap formats (the print-info dialog's choice)
    bool coversHalfLines;       // each body line but the first is half covered over
    bool oneColumnList;         // the word list ignores the column count
    bool shuffledLines;         // each paragraph's lines in random order, a cut line under each
    bool readabilityCopy;       // prints a copy of the passage with every NthWord-th word a gap
    bool ruledToFoot;           // writing lines under the body, down to the foot of the page
    bool picturesAllowed;       // a picture layout may be chosen

    bool HasWordList() const { return wordList != WordListForm::None; }
};

// The traits of a style; a code outside 0 to kStyleCount - 1 gets those of no style
// (an empty body, no word list, the usual spacing, pictures allowed).
const StyleTraits &Traits(int64_t styleCode);

} // namespace Printing
