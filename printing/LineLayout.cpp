// Body line layout: one word-wrapped body line drawn on the page, one built as text,
// and the Jumble lines shuffled within their paragraphs.
//
// Every routine here consumes at least one token per line while tokens remain, so
// pagination and line shuffling always end: a token wider than a whole line goes on
// a line of its own.

#include "printing/Printing.h"
#include "printing/PrintingInternal.h"

#include "core/Globals.h"

namespace Printing {

namespace {

const QString kBlank = QStringLiteral(" ");

// How far the sum of a line's widths must stay from the wrap width for the line to be
// judged without measuring it whole: far more than the rounding of adding up doubles.
constexpr double kMeasureSlack = 0.5;

// Draws a piece at x with the given underline and returns the new whole-number x:
// the end of the piece rounded to the nearest point. Cutting the fraction off instead
// would take up to a point from every word's blank (on A4, where a 12-point body
// font shrinks to 11.7 points, the 2.9-point blank itself would lose one), and the
// words of a line would run together.
int64_t DrawPiece(PrintGraphics &g, const QString &piece, int64_t x, int64_t y, bool underline)
{
    g.Underline = underline;
    g.DrawString(piece, double(x), double(y));
    return Round(double(x) + g.TextWidth(piece));
}

} // namespace

void DrawLine(PrintGraphics &g, int64_t x, int64_t y, int64_t width, int64_t &index)
{
    const int64_t upper = UBound1(BodyTextWords);
    const int64_t limit = x + width;
    int64_t cx = x;
    bool open = false;       // quotation state
    bool consumed = false;   // a token has been placed on this line

    if (index < 1)
        index = 1;
    while (true) {
        // 1. Body done.
        if (index > upper) {
            g.Underline = false;
            return;
        }
        // 2. Fit test of the token as stored.
        const QString s = BodyTextWords[qsizetype(index)];
        const int64_t w = Trunc(g.TextWidth(s));
        bool alone = false;
        if (limit < cx + w) {
            if (consumed) {
                g.Underline = false;
                return;
            }
            // Wider than a whole line: it takes the line for itself.
            alone = true;
        }
        const bool hasNext = index < upper;
        // 3. Straight quotes: an opening quote is fitted together with its word.
        if (hasNext && Globals::IsStraightQuote(s)) {
            open = !open;
            if (open) {
                const int64_t q = Trunc(g.TextWidth(kBlank + s + BodyTextWords[qsizetype(index + 1)]));
                if (!(cx + q < limit) && consumed) {
                    g.Underline = false;
                    return;
                }
                cx = DrawPiece(g, kBlank, cx, y, false);
            }
        }
        // 4. The token itself.
        if (IsUnderlineMarked(s))
            cx = DrawPiece(g, s.mid(3), cx, y, true);
        else
            cx = DrawPiece(g, s, cx, y, false);
        consumed = true;
        // 5. Attached punctuation or closing quote.
        if (hasNext) {
            const QString &nx = BodyTextWords[qsizetype(index + 1)];
            const bool quote = Globals::IsStraightQuote(nx);
            if (Globals::IsTrailingPunctuation(nx) || (quote && open)) {
                ++index;
                cx = DrawPiece(g, nx, cx, y, false);
                if (quote)
                    open = false;
            }
        }
        // 6. The blank after a word.
        if (Globals::IsWord(s))
            cx = DrawPiece(g, kBlank, cx, y, false);
        // 7. Line end.
        const bool lineBreak = IsLineBreak(BodyTextWords[qsizetype(index)]);
        ++index;
        if (lineBreak || alone) {
            g.Underline = false;
            return;
        }
    }
}

void CreateLine(PrintGraphics &g, int64_t width, int64_t &index, QString &line)
{
    line.clear();
    const int64_t upper = UBound1(BodyTextWords);
    if (index < 1)
        index = 1;
    const int64_t start = index;
    // The line as built is measured as a whole only when it ends within a point or so
    // of the wrap width. Otherwise its width is the sum of its tokens' and blanks'
    // widths, which for ordinary text is exactly what measuring it gives; from a token
    // whose width may depend on where it stands on, every step measures the whole line.
    double sum = 0.0;
    bool additive = true;
    while (index <= upper) {
        const QString &token = BodyTextWords[qsizetype(index)];
        const qsizetype before = line.size();
        line += token;
        const bool glued = index < upper && Globals::IsTrailingPunctuation(BodyTextWords[qsizetype(index + 1)]);
        if (!glued)
            line += kBlank;
        additive = additive && PrintGraphics::MeasuresAlone(token);
        sum += g.TextWidth(token) + (glued ? 0.0 : g.TextWidth(kBlank));
        bool over;
        if (additive && sum + kMeasureSlack <= double(width))
            over = false;
        else if (additive && sum - kMeasureSlack >= double(width) + 1.0)
            over = true;
        else
            over = width < Trunc(g.TextWidth(line));
        if (over && index > start) {
            // The token overflowed: the line is the text built before it.
            line.truncate(before);
            return;
        }
        const bool lineBreak = IsLineBreak(token);
        ++index;
        // A token wider than the whole line is the line by itself.
        if (lineBreak || over)
            return;
    }
}

void RandomizeLines(PrintGraphics &g)
{
    RandomLines.clear();
    QVector<QString> paragraph;
    const QString marker = QStringLiteral("\n"); // the paragraph marker: one line end

    // The lines are wrapped for the margin of the print run they are printed in, not
    // for whatever margin was set last (the layout editor's sample uses a narrower
    // one): wrapped for a wider line than the page gives, a Jumble line would break
    // again when drawn and run into the next.
    CalcDrawRatio(&g);
    const int64_t wrap = Trunc(g.Width() - 3.0 * kPrintMargin * DrawRatio);
    SetTextFormat(g, 2);

    auto flush = [&]() {
        for (qsizetype i = paragraph.size() - 1; i > 0; --i) {
            const qsizetype j = qsizetype(RandomRange(0, i));
            if (j != i)
                paragraph[i].swap(paragraph[j]);
        }
        RandomLines += paragraph;
        RandomLines.append(marker);
        paragraph.clear();
    };

    const int64_t upper = UBound1(BodyTextWords);
    NextBodyWord = 1;
    do {
        const int64_t first = NextBodyWord;
        QString line;
        CreateLine(g, wrap, NextBodyWord, line);
        paragraph.append(line);
        if (first <= upper && IsLineBreak(BodyTextWords[qsizetype(first)])) {
            // A line that begins with a line break is an empty line of the passage:
            // it ends the paragraph and is not printed itself.
            paragraph.removeLast();
            flush();
        } else if (NextBodyWord > upper) {
            flush();
        }
    } while (NextBodyWord <= upper);
}

} // namespace Printing
