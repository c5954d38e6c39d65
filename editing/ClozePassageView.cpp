#include "editing/ClozePassageView.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// A blank after which the text layout may break a line: white space other than the
// line feed (a line of its own) and the no-break spaces.
bool IsBlank(QChar c)
{
    return c != QLatin1Char('\n') && c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// The grapheme boundary at or before `cut` (within a line that starts at `start`),
// judged from the few characters around it: a cluster is never that long.
qsizetype GraphemeCut(const QString &text, qsizetype start, qsizetype cut)
{
    // Between two characters below the combining accents (U+0300) there is always a
    // boundary; most cuts fall there and need no judging.
    if (text.at(cut).unicode() < 0x300 && text.at(cut - 1).unicode() < 0x300)
        return cut;
    constexpr qsizetype kAround = 32;
    const qsizetype from = std::max(start, cut - kAround);
    const qsizetype to = std::min(text.size(), cut + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(cut - from);
    if (finder.isAtBoundary())
        return cut;
    const qsizetype before = finder.toPreviousBoundary();
    // A cluster longer than the characters judged: cut after the whole character.
    if (before <= 0)
        return cut < text.size() && text.at(cut).isLowSurrogate() ? cut - 1 : cut;
    return from + before;
}

} // namespace

ClozePassageView::ClozePassageView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void ClozePassageView::ShowPassage(const QString &passage)
{
    // One replacement of the whole text; the view lays out only the pieces it shows.
    setPlainText(ShownText(passage));
    verticalScrollBar()->setValue(0);
}

QString ClozePassageView::ShownText(const QString &passage)
{
    const qsizetype n = passage.size();
    QString shown;
    shown.reserve(n + n / kLongestRun + 1);
    qsizetype pos = 0;
    while (pos < n) {
        // One shown line from pos: up to the line feed, or cut where the line or a
        // run grows too long.
        qsizetype end = pos;
        qsizetype run = 0;
        qsizetype afterBlank = -1;
        qsizetype cut = -1;
        while (end < n && passage.at(end) != QLatin1Char('\n')) {
            if (end - pos == kLongestLine) {
                cut = afterBlank > pos ? afterBlank : end;
                break;
            }
            if (IsBlank(passage.at(end))) {
                run = 0;
                afterBlank = end + 1;
            } else if (++run > kLongestRun) {
                cut = end;
                break;
            }
            ++end;
        }
        if (cut < 0) {
            // The line ends here, at its line feed or at the end of the passage.
            shown.append(QStringView(passage).mid(pos, end - pos));
            if (end < n)
                shown.append(QLatin1Char('\n'));
            pos = end + 1;
            continue;
        }
        if (cut != afterBlank)
            cut = GraphemeCut(passage, pos, cut);
        shown.append(QStringView(passage).mid(pos, cut - pos));
        shown.append(QLatin1Char('\n'));
        pos = cut;
    }
    return shown;
}
