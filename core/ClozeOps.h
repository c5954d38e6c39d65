#pragma once

#include "core/ClozeDataClass.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The cloze word operations: turning candidate words into numbered gaps and back.
//
// A gap's shown token is the missing-word marker: "{" + its running number among the
// gaps in passage order + "}" + 16 underscores. Numbers are not stored; every
// recomputation numbers the gaps afresh.
//
// A candidate word whose token is empty or white space alone (Globals::
// IsWhiteSpaceOnly) is never a gap: no operation makes one of it, since its answer
// would show nothing.
//
// Every change made by these functions ends, in the main window's wrappers
// (MainWindow::AfterWordOperation), with the same steps: these core functions already
// recompute the shown tokens (UpdateEditedWords); the wrapper then
//   1. redraws the main window (MainWindow::UpdateDisplay),
//   2. sets App::ClozeModified to true,
//   3. requests menu enabling.
// After RemoveNthWord, RemoveListedWords and ResetWords these steps run even when
// nothing changed (N above the candidate count, no listed word in the passage, no gap
// to clear): the document is still marked modified. A RemoveSpecificWord that makes
// no new gap is the exception: the wrapper redraws and tells the user, and the
// document is not marked modified. An UpdateWordStatus that returns false is followed
// by none of the steps.
namespace ClozeOps {

// The line that stands for a missing word in a gap's marker: 16 underscores.
QString MissingWordLine();

// The shown token of the gap with running number n, e.g. "{3}________________".
QString MissingWordMarker(int64_t n);

// True when the shown token is a whole gap marker: "{", digits, "}" and the 16
// underscores. A token that merely contains a brace is passage text.
bool IsMissingWordMarker(const QString &shown);

// Recomputes SelectedWordCount from the gap flags and the shown token of every
// candidate word: a gap shows its marker, any other candidate word its own text.
// A gap flag on a word of white space alone (stored by an older version) is cleared.
// Separator tokens keep their shown entries. Works on any passage (also the
// readability copy); no redraw, no modified flag.
void UpdateEditedWords(ClozeDataClass &passage);

// Inverts the gap flag of candidate word k (1-based) and recomputes the shown tokens.
// Returns false and does nothing at all when k is outside 1..RemovedWordCount, or
// when candidate k is a word of white space alone that is no gap; the wrapper then
// skips its ending too. Row r of the word list passes k = r + 1.
bool UpdateWordStatus(ClozeDataClass &passage, int64_t k);

// Clears every gap: no gap, SelectedWordCount 0, shown tokens equal to the tokens.
void ResetWords(ClozeDataClass &passage);

// Makes a gap of every candidate word whose number k (1-based, among candidate
// words) is a multiple of N; N = 0 makes every candidate word a gap and a negative N
// acts like its absolute value. A candidate that holds no letter and no digit (a lone
// «, », --, / or …; Globals::HoldsLetterOrDigit) keeps its number in the count but
// is passed over. No gap is removed. Then recomputes the shown tokens. The dialog and
// the readability worksheet's copy both take every Nth word through this.
void RemoveNthWord(ClozeDataClass &passage, int64_t n);

// Makes a gap of every candidate word equal to `word` (compared whole, as passed:
// not trimmed), letter case respected when caseSensitive, else ignored. No gap is
// removed. Then recomputes the shown tokens. Returns the number of new gaps: 0 when
// the word is not in the passage or is a gap wherever it stands.
int64_t RemoveSpecificWord(ClozeDataClass &passage, const QString &word, bool caseSensitive);

// Applies a custom word list: makes a gap of every candidate word that equals any
// word of the list, letter case ignored (whole words only; every occurrence). No gap
// is removed; an empty word matches nothing. Then recomputes the shown tokens once,
// so the gaps are numbered in passage order whatever the order of the list. Returns
// how many candidate words became gaps. Each candidate is looked up once, so a long
// list on a long passage stays instant.
int64_t RemoveListedWords(ClozeDataClass &passage, const QStringList &words);

} // namespace ClozeOps
