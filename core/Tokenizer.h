#pragma once

#include "core/ClozeDataClass.h"

#include <QString>

// Splits a passage text into tokens.
//
// Every maximal run of word characters (Globals::IsWordChar) becomes one word token,
// which is also a candidate word; every other character (blanks, punctuation, the
// line feed) becomes a token of its own. Two blanks in a row are two tokens.
namespace Tokenizer {

// Appends the tokens of `text` to the passage: Words, EditedWords (the same text),
// and for each word token TaggedWords, WordStatus (false) and WordPositions; adds to
// TotalWordCount and RemovedWordCount. It never empties the passage: a second call
// continues the arrays and positions of the first. SelectedWordCount and the player
// options are left alone.
//
// The text is taken as it is: line ends are not converted here (a carriage return is
// a word character). Callers bring incoming text to line feeds first
// (TextFiles::NormalizeIncomingText).
//
// The application's ParseText is a thin call of this on Globals::ClozeData; like
// this function it neither redraws nor requests menu enabling.
void ParseText(ClozeDataClass &passage, const QString &text);

} // namespace Tokenizer
