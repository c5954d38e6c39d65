// The page renderer and the print run: draws the worksheet page after page from the
// lists the builder prepared.

#include "printing/Printing.h"
#include "printing/PrintingInternal.h"

#include "core/Globals.h"
#include "resources/texts/AppTexts.h"

namespace Printing {

namespace {

// True while something remains that needs a further page: body tokens or Jumble
// lines that show anything, word-list entries, or (for Rewrite, whose body ended at
// the foot of a page) the page of ruled lines. A page that would hold only the
// header and the border (blank lines, line breaks, or a secondary title without
// entries under it) is never started. The scan stops at the first visible item: a
// token or line of white space alone (blanks, line ends, other spaces) shows nothing.
bool WorkRemains(bool inBody)
{
    if (!UseLines) {
        for (int64_t i = NextBodyWord; i <= UBound1(BodyTextWords); ++i)
            if (!Globals::IsWhiteSpaceOnly(BodyTextWords[qsizetype(i)]))
                return true;
    } else {
        for (int64_t i = std::max<int64_t>(0, NextLinePosition); i < int64_t(RandomLines.size()); ++i)
            if (!Globals::IsWhiteSpaceOnly(RandomLines[qsizetype(i)]))
                return true;
    }
    if (NextListWord <= UBound1(LastTextWords))
        return true;
    return inBody && Traits(StyleCode).ruledToFoot;
}

} // namespace

int64_t DrawImage(PrintGraphics &g, int kind, int64_t y)
{
    const double W = g.Width();
    const int64_t m = Trunc(MarginSize * DrawRatio);
    const int64_t w = Trunc(W * 0.4 - double(m));
    const int64_t r = Trunc(W * 0.6 - double(m));
    const int64_t h = Trunc(double(w) * 0.8);
    const double top = double(y) - LineHeight;
    // A picture that is missing is left out.
    if ((kind == 0 || kind == 2) && !LeftImage.isNull())
        g.DrawPicture(LeftImage, double(m), top, double(w), double(h));
    if ((kind == 1 || kind == 2) && !RightImage.isNull())
        g.DrawPicture(RightImage, double(m + r), top, double(w), double(h));
    NextXPosition = kind == 0 ? double(m + w + 10) : double(m);
    return h;
}

void DrawMeaningLine(PrintGraphics &g, const QString &entry, int64_t x, int64_t right)
{
    SetTextFormat(g, 2);
    const double y = NextYPosition;
    const int64_t a = Trunc(g.TextWidth(entry) + double(x) + 3.0);
    // Answer lines stop at the right edge and never run backwards.
    if (a < right)
        g.DrawLine(double(a), y, double(std::min(a + 100, right)), y);
    if (a + 106 < right)
        g.DrawLine(double(a + 106), y, double(right), y);
}

void DrawWordLine(PrintGraphics &g, const QString &entry, int64_t x, int64_t width)
{
    const double y = NextYPosition;
    const int64_t a = Trunc(g.TextWidth(entry) + 3.0);
    if (x + a < x + width - 3)
        g.DrawLine(double(x + a), y, double(x + width - 3), y);
}

bool DrawPage(PrintGraphics &g, const PrintDataClass *data, bool first)
{
    const double W = g.Width();
    const double H = g.Height();

    // 1. Page measures.
    const double m = MarginSize * DrawRatio;
    const double usable = W - 2.0 * m;
    const int64_t rightEdge = Trunc(W - m);
    const double bottom = double(Trunc(H - m - LineHeight * LineSpacing * DrawRatio));

    // 2. Blank page.
    g.ForeColor = QColor(255, 255, 255);
    g.FillRect(0, 0, W, H);
    g.ForeColor = QColor(0, 0, 0);

    // 3. Page header: the body format at 14 points, drawn alike on every page, whatever
    // format the page before applied last.
    g.TextFont = Globals::TextFont[2];
    g.TextSize = 14.0 * DrawRatio;
    g.Bold = Globals::TextBold[2];
    g.Italic = Globals::TextItalic[2];
    g.Underline = Globals::TextUnderline[2];
    g.DrawString(AppTexts::kName1(), m, 20);
    const QString label = AppTexts::kWorksheet() + QString::number(StyleCode + 1);
    g.DrawString(label, W - m - g.TextWidth(label), 20);

    // 4. Border.
    if (Globals::printborder) {
        const double h = g.TextHeight(QStringLiteral("X"), usable);
        g.PenWidth = 2;
        g.PenHeight = 2;
        if (bottom - 4.0 > 0)
            g.DrawRoundRect(m / 2.0 - 4.0, 10.0 + h + 4.0, W - m + 8.0, bottom - 4.0, 20, 20);
        g.PenWidth = 1;
        g.PenHeight = 1;
    }

    int64_t pictureHeight = 0;
    double besideWidth = 0.0;
    if (!first) {
        // 5. Continuation page.
        NextYPosition = 2.0 * m;
        NextXPosition = m;
    } else {
        // 6. First page: title, author, instructions, pictures.
        const QString title = data ? data->TitleText : QString();
        const QString author = data ? data->AuthorText : QString();
        SetTextFormat(g, 0);
        NextXPosition = (W - g.TextWidth(title)) / 2.0;
        NextYPosition = 57;
        g.DrawString(title, NextXPosition, NextYPosition);
        NextYPosition += LineHeight;
        NextLinePosition = 0;

        if (!author.isEmpty()) {
            SetTextFormat(g, 2);
            const QString line = AppTexts::kAuthor() + author;
            NextXPosition = (W - g.TextWidth(line)) / 2.0;
            g.DrawString(line, NextXPosition, NextYPosition);
            NextYPosition += LineHeight;
        }

        SetTextFormat(g, 1);
        QString instructions;
        if (Globals::UseDefaultInstructions)
            instructions = Globals::SamplePrintData ? Globals::SamplePrintData->InstructionText : QString();
        else
            instructions = data ? data->InstructionText : QString();
        g.DrawWrappedString(instructions, m, NextYPosition, usable);
        NextYPosition += g.TextHeight(instructions, usable) * DrawRatio + LineHeight;

        // Pictures. A layout whose picture is missing prints without it.
        int64_t layout = DrawLayoutCode;
        if ((layout == 1 && LeftImage.isNull()) || (layout == 2 && RightImage.isNull())
            || (layout == 3 && LeftImage.isNull() && RightImage.isNull()))
            layout = 0;
        switch (layout) {
        case 0:
            NextYPosition += LineHeight;
            break;
        case 1:
        case 2:
            NextYPosition += LineHeight;
            pictureHeight = DrawImage(g, layout == 1 ? 0 : 1, Trunc(NextYPosition));
            besideWidth = W * 0.6 - m;
            break;
        case 3: {
            NextYPosition += LineHeight;
            const int64_t h = DrawImage(g, 2, Trunc(NextYPosition));
            NextYPosition += double(h) + LineHeight;
            break;
        }
        default:
            break;
        }
        NextBodyWord = 1;
        NextListWord = 1;
    }

    // 7. Body.
    SetTextFormat(g, 2);
    const double pictureBottom = NextYPosition + double(pictureHeight);
    // Whether the page holds anything of the worksheet yet (the first page holds its
    // title and instructions). A word-list entry that would fall below the foot of a
    // page waits for the next page, unless the page holds nothing yet.
    bool pageHasContent = first;
    if (!UseLines) {
        const int64_t upper = UBound1(BodyTextWords);
        int lines = 0;
        while (NextBodyWord <= upper) {
            double lineX = m;
            double lineWidth = usable;
            if (pictureBottom > NextYPosition) {
                lineX = NextXPosition;
                lineWidth = besideWidth;
            }
            const int64_t before = NextBodyWord;
            DrawLine(g, Trunc(lineX), Trunc(NextYPosition), Trunc(lineWidth), NextBodyWord);
            if (NextBodyWord <= before)
                NextBodyWord = before + 1; // never stand still
            ++lines;
            pageHasContent = true;
            if (DrawHalf && !(first && lines == 1)) {
                g.ForeColor = QColor(0xff, 0xff, 0xff);
                g.FillRect(lineX, NextYPosition - 0.25 * LineHeight, lineWidth, LineHeight);
                g.ForeColor = QColor(0, 0, 0);
            }
            NextYPosition += LineHeight * LineSpacing;
            if (NextYPosition > bottom)
                return WorkRemains(true);
        }
    } else {
        while (NextLinePosition <= int64_t(RandomLines.size()) - 1) {
            const double y = NextYPosition;
            g.DrawWrappedString(RandomLines[qsizetype(NextLinePosition)], m, y, usable);
            if (Traits(StyleCode).shuffledLines)
                g.DrawLine(10, y + 6, W - 10, y + 6);
            ++NextLinePosition;
            pageHasContent = true;
            NextYPosition += LineHeight * LineSpacing;
            if (NextYPosition > bottom)
                return WorkRemains(true);
        }
    }

    // A body that ends beside a picture: what follows (secondary title, word list,
    // ruling) starts below the picture, not on top of it.
    if (NextYPosition < pictureBottom)
        NextYPosition = pictureBottom;

    // 8. Secondary title.
    const int64_t listUpper = UBound1(LastTextWords);
    if (data && !data->SecTitleText.isEmpty()) {
        NextYPosition += LineHeight * LineSpacing;
        SetTextFormat(g, 0);
        g.TextSize = 0.65 * g.TextSize;
        NextXPosition = (W - g.TextWidth(data->SecTitleText)) / 2.0;
        // A title wider than the line is wrapped from the margin, not from left of it
        // (where it would run off the page).
        if (NextXPosition < m)
            NextXPosition = m;
        if (NextYPosition > bottom)
            return WorkRemains(false);
        const double advance = (g.TextHeight(data->SecTitleText, usable) + 10.0) * DrawRatio * WordListLineSpacing;
        // The title stays with the first entry under it: when that entry would fall
        // below the foot of the page, both start the next page.
        if (pageHasContent && NextListWord <= listUpper && NextYPosition + advance > bottom)
            return WorkRemains(false);
        g.DrawWrappedString(data->SecTitleText, NextXPosition, NextYPosition, usable);
        NextYPosition += advance;
    }

    // 9. Word list.
    if (listUpper >= 1) {
        SetTextFormat(g, 2);
        const int64_t columns = WordListColumns();
        int64_t column = 0;
        double columnWidth = usable;
        if (!IgnoreTabs && columns > 0)
            columnWidth = usable / double(columns);
        while (NextListWord <= listUpper) {
            NextXPosition = double(column) * columnWidth + m;
            const QString entry = LastTextWords[qsizetype(NextListWord)];
            if (!(NextXPosition + g.TextWidth(entry) < W - m)) {
                NextYPosition += LineHeight * WordListLineSpacing;
                column = 0;
                NextXPosition = m;
            }
            // An entry below the foot of the page (a new row, or the first entry
            // under the secondary title) goes to the next page, at column 0 of its
            // first row.
            if (NextYPosition > bottom && pageHasContent)
                return WorkRemains(false);
            g.DrawString(entry, NextXPosition, NextYPosition);
            pageHasContent = true;
            switch (Traits(StyleCode).answerLine) {
            case AnswerLine::Meaning:
                DrawMeaningLine(g, entry, Trunc(NextXPosition), rightEdge);
                break;
            case AnswerLine::Word:
                DrawWordLine(g, entry, Trunc(NextXPosition), Trunc(columnWidth));
                break;
            case AnswerLine::None:
                break;
            }
            ++column;
            if (column == columns) {
                NextYPosition += LineHeight * WordListLineSpacing;
                column = 0;
            }
            ++NextListWord;
            if (NextYPosition > bottom)
                return WorkRemains(false);
        }
    }

    // 10. Rewrite ruling, down to the foot of this page.
    if (Traits(StyleCode).ruledToFoot) {
        SetTextFormat(g, 2);
        NextXPosition = m;
        const double step = LineHeight * WordListLineSpacing;
        if (step > 0) {
            while (bottom > NextYPosition) {
                g.DrawLine(m, NextYPosition, double(rightEdge), NextYPosition);
                NextYPosition += step;
            }
        }
    }
    return false;
}

PrintResult PrintCloze(PrintGraphics &g)
{
    MarginSize = kPrintMargin;
    CalcDrawRatio(&g);
    if (StyleName.isEmpty())
        return PrintResult::NothingToPrint;
    if (!g.Begin())
        return PrintResult::DeviceFailed;

    // Every run starts from the same state, whatever ran before it: the body format
    // in force, the cursors on the first token, entry and line.
    SetTextFormat(g, 2);
    NextBodyWord = 1;
    NextListWord = 1;
    NextLinePosition = 0;
    NextXPosition = 0;
    NextYPosition = 0;

    const PrintDataClass *data = Globals::PrintData.get();
    int pages = 1;
    bool more = DrawPage(g, data, true);
    while (more) {
        if (pages >= kPageCap)
            return PrintResult::PageCapReached;
        const int64_t body = NextBodyWord, list = NextListWord, line = NextLinePosition;
        if (!g.NextPage())
            return PrintResult::DeviceFailed;
        ++pages;
        more = DrawPage(g, data, false);
        // A page that took nothing from the worksheet means nothing fits on a page.
        if (more && body == NextBodyWord && list == NextListWord && line == NextLinePosition)
            return PrintResult::DoesNotFit;
    }
    return PrintResult::Printed;
}

QString PrintResultMessage(PrintResult r)
{
    switch (r) {
    case PrintResult::Printed:
    case PrintResult::NothingToPrint:
        return QString();
    case PrintResult::PageCapReached:
        return QStringLiteral("Printing was stopped after %1 pages. Please check the text formats and the passage.")
            .arg(kPageCap);
    case PrintResult::DoesNotFit:
        return QStringLiteral("The worksheet does not fit on the page. Please choose smaller text formats or a larger paper size.");
    case PrintResult::DeviceFailed:
        return QStringLiteral("There was a problem printing the worksheet.");
    }
    return QString();
}

} // namespace Printing
