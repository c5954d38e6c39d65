#pragma once

#include "core/ClozeDataClass.h"

#include <QByteArray>
#include <QString>

class QRandomGenerator;

// The web-page export of a passage: one HTML page with a heading, the passage with
// its numbered gaps and, for two of the three kinds, a table under it (the gap words
// in a random order, or the numbered answers). The page is UTF-8 and says so; every
// text that comes from the passage or the file name is escaped, so a passage can
// never add markup or script to the page. Each line of the passage ends with "<br>",
// so the browser shows its lines and paragraphs as the passage has them; a tab
// shows as a blank. Lines of the file end with one line feed.
namespace WebPageExport {

// The page kinds, as the File menu's Save As HTML items pass them.
QString KindPassage();         // "Passage"
QString KindPassageWordlist(); // "Passage Wordlist"
QString KindAnswers();         // "Answers"

// The maker's home page, linked from the foot of every page.
QString HomePageAddress();

// The page heading for a chosen file name (a name, not a path): the text before the
// first ".htm" (in any letter case), so "Week 3.htm" gives "Week 3" and
// "notes.htm.html" gives "notes"; a name without ".htm" is taken whole. Not escaped.
QString Heading(const QString &fileName);

// "&", "<", ">" and the quotation mark as HTML character references.
QString Escaped(const QString &text);

// The answers table: a one-cell heading table "Cloze Answers", then one cell
// "{n} word" per gap in passage order, "</TR>" after every fourth cell, and
// "</TABLE>" with no line end after it.
QString BuildAnswersExportHTML(const ClozeDataClass &passage);

// The word table: the same frame headed "Word List", with one cell per gap word in
// an order shuffled with `random` (every order equally likely), no numbers. A gap
// whose word is empty (only a damaged document holds one) gets no cell.
QString BuildWordlistExportHTML(const ClozeDataClass &passage, QRandomGenerator &random);

// The bytes of a whole page of a kind under the given heading (not yet escaped). An
// unknown kind gives no bytes. `random` orders the word table.
QByteArray WebPage(const QString &kind, const QString &heading, const ClozeDataClass &passage,
                   QRandomGenerator &random);

} // namespace WebPageExport
