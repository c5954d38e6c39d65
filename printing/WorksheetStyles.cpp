#include "printing/WorksheetStyles.h"

namespace Printing {

namespace {

// Columns: body, word list, answer line, line spacing, word-list line spacing, then
// the flags in the order StyleTraits declares them: gap formats, covers half lines,
// one-column list, shuffled lines, readability copy, ruled to foot, pictures allowed.
constexpr bool o = false;
constexpr bool X = true;

const StyleTraits kTraits[kStyleCount] = {
    /* Style One */ {BodyForm::GapFormats, WordListForm::ShuffledAnswers, AnswerLine::None, 1.2, 1.4,
                     X, o, o, o, o, o, X},
    /* Style Two */ {BodyForm::GapFormats, WordListForm::GapNumbers, AnswerLine::Word, 1.2, 1.4,
                     X, o, o, o, o, o, X},
    /* Style Three */ {BodyForm::GapFormats, WordListForm::AnswersWithExtras, AnswerLine::None, 1.2, 1.4,
                       X, o, o, o, o, o, X},
    /* Cover Up */ {BodyForm::Typed, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                    o, X, o, o, o, o, X},
    /* Scramble */ {BodyForm::ScrambledGaps, WordListForm::ScrambledAnswers, AnswerLine::None, 1.2, 1.4,
                    o, o, o, o, o, o, X},
    /* Rewrite */ {BodyForm::Typed, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                   o, o, o, o, o, X, X},
    /* Jumble */ {BodyForm::Typed, WordListForm::None, AnswerLine::None, 2.0, 1.4,
                  o, o, o, X, o, o, o},
    /* Meanings */ {BodyForm::UnderlinedGaps, WordListForm::GapNumbers, AnswerLine::Meaning, 1.2, 2.0,
                    o, o, X, o, o, o, X},
    /* Punctuation */ {BodyForm::WordsAndLineBreaks, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                       o, o, o, o, o, o, X},
    /* Alternate Words */ {BodyForm::UnderlinedGaps, WordListForm::GapNumbers, AnswerLine::Word, 1.2, 1.4,
                           o, o, o, o, o, o, X},
    /* Nonsense Words */ {BodyForm::NonsenseWords, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                          o, o, o, o, o, o, X},
    /* Readability Measure */ {BodyForm::Shown, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                               o, o, o, o, X, o, X},
    /* Solution */ {BodyForm::Shown, WordListForm::NumberedAnswers, AnswerLine::None, 1.2, 1.4,
                    o, o, o, o, o, o, X},
};

const StyleTraits kNoStyle = {BodyForm::None, WordListForm::None, AnswerLine::None, 1.2, 1.4,
                              o, o, o, o, o, o, X};

} // namespace

const StyleTraits &Traits(int64_t styleCode)
{
    return styleCode >= 0 && styleCode < kStyleCount ? kTraits[styleCode] : kNoStyle;
}

} // namespace Printing
