// Body line layout: one word-wrapped body line drawn on the page, one built as text,
// and the Jumble lines shuffled within their paragraphs.
//
// The body holds the passage's blanks as tokens of their own, so a line shows the
// passage as it reads: the tokens between two blanks (a run: "10:30", "(about",
// "\"Hurry") stand glued as typed, and a blank stands exactly where the passage has
// one. A line wraps only at a blank, and the blanks there are left out; a run too
// long for a whole line breaks where the line is full. A line end takes no room: it
// always ends the line it follows.
//
// Every blank of the body is a token of one blank (the builder makes it so): each
// takes the width of one blank, and a line may wrap at any of them.
//
// Every routine here consumes at least one token per line while tokens remain, so
// pagination and line shuffling always end: a token wider than a whole line goes on
// a line of its own.

#include "printing/Printing.h"
#include "printing/PrintingInternal.h"

#include "core/Globals.h"

namespace Printing {

namespace {

// How far the sum of a line's widths must stay from the wrap width for the line to be
// judged without measuring it whole: far more than the rounding of adding up doubles.
constexpr double kMeasureSlack = 0.5;

// How far past the limit a run may end and still fit: only the rounding of adding up
// widths, so that nothing is drawn past the right margin.
constexpr double kFitSlack = 1e-6;

// The first token from `from` on that is not a blank; one past `upper` when none is.
int64_t PastBlanks(const QVector<QString> &body, int64_t from, int64_t upper)
{
    while (from <= upper && IsBlank(body[qsizetype(from)]))
        ++from;
    return from;
}

// Whether token k belongs to the run before it: it is there, and is neither a blank
// nor a line end.
bool InRun(const QVector<QString> &body, int64_t k, int64_t upper)
{
    return k <= upper && !IsBlank(body[qsizetype(k)]) && !IsLineBreak(body[qsizetype(k)]);
}

// Walks the run that starts at token b (the tokens up to the next blank or line end)
// and returns one past its last token that still fits: the run's end when all of it
// fits (`whole`), b when not even its first token does. `fits(k)` takes token k onto
// the line and says whether it still fits; it is asked in order, and not again after
// a no.
template <typename Fits>
int64_t FitRun(const QVector<QString> &body, int64_t b, int64_t upper, Fits fits, bool &whole)
{
    int64_t e = b;
    for (; InRun(body, e, upper); ++e) {
        if (!fits(e)) {
            whole = false;
            return e;
        }
    }
    whole = true;
    return e;
}

// A line-break token that holds nothing else to draw.
bool IsLineBreakOnly(const QString &token)
{
    for (const QChar c : token)
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    return true;
}

// Draws one token of a run at x and returns where it ends. The tokens of a run follow
// one another exactly, as the passage glues them; a token marked for underlining is
// drawn underlined without its mark.
double DrawToken(PrintGraphics &g, const QString &token, double x, int64_t y)
{
    const bool underline = IsUnderlineMarked(token);
    const QString piece = underline ? token.mid(3) : token;
    g.Underline = underline;
    g.DrawString(piece, x, double(y));
    return x + g.TextWidth(piece);
}

// The whole-number x after a blank that starts at x: its end rounded to the nearest
// point, so that every run starts on a whole point. Cutting the fraction off instead
// would take up to a point from every blank (on A4, where a 12-point body font
// shrinks to 11.7 points, the 2.9-point blank itself would lose one), and the words
// of a line would run together.
double AfterBlank(PrintGraphics &g, double x)
{
    return double(Round(x + g.TextWidth(kBlank)));
}

// Draws a blank at x and returns the x after it (AfterBlank).
double DrawBlank(PrintGraphics &g, double x, int64_t y)
{
    g.Underline = false;
    g.DrawString(kBlank, x, double(y));
    return AfterBlank(g, x);
}

} // namespace

void DrawLine(PrintGraphics &g, int64_t x, int64_t y, int64_t width, int64_t &index)
{
    const QVector<QString> &body = BodyTextWords;
    const int64_t upper = UBound1(body);
    const double limit = double(x) + double(width);
    double cx = double(x);   // where the next blank or run starts
    bool placed = false;     // a run stands on this line

    if (index < 1)
        index = 1;
    // No line starts with a blank: the blanks where a line wraps, and those that
    // indent a line of the passage, are left out.
    index = PastBlanks(body, index, upper);
    while (index <= upper) {
        const QString &s = body[qsizetype(index)];
        // A line end takes no room: it ends the line it follows, however full.
        if (IsLineBreak(s)) {
            if (!IsLineBreakOnly(s))
                DrawToken(g, s, cx, y);
            ++index;
            break;
        }
        // The blanks before the next run, and where that run would start.
        int64_t b = index;
        double start = cx;
        for (; b <= upper && IsBlank(body[qsizetype(b)]); ++b)
            start = AfterBlank(g, start);
        if (b > upper || IsLineBreak(body[qsizetype(b)])) {
            // Blanks at the end of a line are not drawn and take no room.
            index = b;
            continue;
        }
        // How much of the run (the tokens up to the next blank or line end) fits: its
        // tokens are measured as stored (an underline mark included), until one passes
        // the limit.
        double end = start;
        bool whole = false;
        const int64_t e = FitRun(
            body, b, upper,
            [&](int64_t k) {
                end += g.TextWidth(body[qsizetype(k)]);
                return end <= limit + kFitSlack;
            },
            whole);
        if (!whole && placed) {
            // The line wraps at the blanks before the run.
            index = b;
            break;
        }
        if (placed) {
            for (int64_t k = index; k < b; ++k)
                cx = DrawBlank(g, cx, y);
        }
        cx = start;
        // A run too long for a whole line breaks where the line is full; a token wider
        // than the line takes a line of its own.
        const int64_t last = whole ? e : std::max(e, b + 1);
        for (int64_t k = b; k < last; ++k)
            cx = DrawToken(g, body[qsizetype(k)], cx, y);
        index = last;
        if (!whole)
            break;
        placed = true;
    }
    g.Underline = false;
}

void CreateLine(PrintGraphics &g, int64_t width, int64_t &index, QString &line)
{
    const QVector<QString> &body = BodyTextWords;
    line.clear();
    const int64_t upper = UBound1(body);
    if (index < 1)
        index = 1;
    // The width of the line text is the sum of its tokens' widths, which for ordinary
    // text is exactly what measuring the whole text gives; the whole text is measured
    // only when the sum ends within a point or so of the wrap width, or when a token's
    // width may depend on where it stands.
    double sum = 0.0;
    bool additive = true;
    const double blank = g.TextWidth(kBlank);
    // Whether the line text with more appended stays within the wrap width.
    const auto within = [&](const QString &text, double total, bool plain) {
        if (plain && total + kMeasureSlack <= double(width))
            return true;
        if (plain && total - kMeasureSlack >= double(width) + 1.0)
            return false;
        return !(width < Trunc(g.TextWidth(text)));
    };

    // No line starts with a blank.
    index = PastBlanks(body, index, upper);
    while (index <= upper) {
        const QString &s = body[qsizetype(index)];
        // A line end takes no room: it ends the line, and is no part of its text.
        if (IsLineBreak(s)) {
            if (!IsLineBreakOnly(s))
                line += s;
            ++index;
            return;
        }
        const int64_t b = PastBlanks(body, index, upper);
        if (b > upper || IsLineBreak(body[qsizetype(b)])) {
            index = b; // blanks at the end of a line are left out
            continue;
        }
        // The line with the blanks and the run (the tokens up to the next blank or
        // line end) appended, token by token while the line stays within the width.
        const qsizetype before = line.size();
        line += QString(qsizetype(b - index), QLatin1Char(' '));
        double total = sum + double(b - index) * blank;
        bool plain = additive;
        bool whole = false;
        const int64_t e = FitRun(
            body, b, upper,
            [&](int64_t k) {
                const QString &t = body[qsizetype(k)];
                const double w = g.TextWidth(t);
                const bool alone = plain && PrintGraphics::MeasuresAlone(t);
                line += t;
                if (!within(line, total + w, alone)) {
                    line.chop(t.size());
                    return false;
                }
                total += w;
                plain = alone;
                return true;
            },
            whole);
        if (whole) {
            sum = total;
            additive = plain;
            index = e;
            continue;
        }
        if (before > 0) {
            line.truncate(before);
            return; // the line wraps at the blanks before the run
        }
        // A run too long for a whole line breaks where the line is full; a token
        // wider than the line takes a line of its own.
        if (e == b)
            line += body[qsizetype(b)];
        index = std::max(e, b + 1);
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
        // The line's first token, its leading blanks left out.
        const int64_t first = PastBlanks(BodyTextWords, NextBodyWord, upper);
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
