#pragma once

#include "core/ClozeDataClass.h"

#include <QByteArray>
#include <QString>

// The plain-text exports of a passage: the passage with its gap markers, the passage
// followed by its word list, and the numbered answers. Each writer returns the text
// it adds to the file; TextFile puts together the bytes of a whole file. The line
// end is one line feed, the bytes are UTF-8 without a byte-order mark. The writers
// only read the passage.
namespace TextExport {

// The export kinds, as the File menu's Export items pass them.
QString KindPassage();            // "Passage"
QString KindPassageAndWordList(); // "Passage and Word List"
QString KindAnswers();            // "Answers"

// The shown tokens 1..TotalWordCount joined with nothing between them: a gap stands
// as its marker, every other token (line breaks too) as the passage holds it, but
// for a tab, which stands as a blank here and in every export (Globals::TabsAsBlanks).
// Nothing is appended, so the text ends with a line end only when the passage does.
QString BuildPassageExport(const ClozeDataClass &passage);

// The answers: an empty line, the heading "Cloze Answers" after 31 blanks, two empty
// lines, then "{n} word" for the n-th gap, each line ended by a line feed. The word
// is the one the passage holds at that place, in its own letter case.
QString BuildAnswersExport(const ClozeDataClass &passage);

// The word-list block that follows the passage: two line ends, the heading "Word
// List" after 31 blanks, three line ends, then the gap words (one entry per gap)
// sorted, four to a row. The first three words of a row are padded with PadSpaces;
// the fourth is followed by a line end. A last row of fewer than four words ends
// with its padding and no line end.
QString BuildWordListExport(const ClozeDataClass &passage);
// The same block with the gap words in passage order instead of sorted.
QString BuildWordListExport1(const ClozeDataClass &passage);

// The word padded with blanks to 20 characters (grapheme clusters, so "élan" gets
// 16 blanks however its accent is encoded). A word of 20 characters or more gets a
// single blank, so that the next word of the row never runs into it.
QString PadSpaces(const QString &word);

// The UTF-8 bytes of the export file of a kind: the passage, the passage followed by
// the word-list block, or the answers. An unknown kind gives no bytes.
QByteArray TextFile(const QString &kind, const ClozeDataClass &passage);

} // namespace TextExport
