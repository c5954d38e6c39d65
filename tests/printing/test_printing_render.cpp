// The page renderer, the body line layout and the print run: layout assertions on a
// recording context, and real PDF files checked with poppler's pdfinfo/pdftotext.

#include "PrintingFixture.h"

#include "core/ClozeDocument.h"
#include "core/ResourceFolder.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace PrintingFixture;
using Calls = std::vector<PrintDrawCall>;

namespace {

const QSizeF kLetter(612, 792);

// Builds and prints the current style on a recording context; returns the calls.
Calls Record(const ClozeDataClass &p, int style, QSizeF size = kLetter, Printing::PrintResult *result = nullptr,
             int *pages = nullptr)
{
    Calls calls;
    PrintGraphics g(size);
    g.SetRecorder(&calls);
    Printing::StyleCode = style;
    Printing::BuildClozeForPrint(g, p);
    calls.clear(); // measuring during the build draws nothing anyway
    const Printing::PrintResult r = Printing::PrintCloze(g);
    if (result)
        *result = r;
    if (pages)
        *pages = g.PageIndex() + 1;
    return calls;
}

QList<PrintDrawCall> Of(const Calls &calls, PrintDrawCall::Kind kind, int page = -1)
{
    QList<PrintDrawCall> out;
    for (const auto &c : calls)
        if (c.kind == kind && (page < 0 || c.page == page))
            out << c;
    return out;
}

const PrintDrawCall *FindText(const Calls &calls, const QString &text, int page = -1)
{
    for (const auto &c : calls)
        if ((c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText) && c.text == text
            && (page < 0 || c.page == page))
            return &c;
    return nullptr;
}

double Width(const PrintDrawCall &c)
{
    PrintGraphics m(kLetter);
    m.TextFont = c.font;
    m.TextSize = c.size;
    m.Bold = c.bold;
    m.Italic = c.italic;
    return m.TextWidth(c.text);
}

// Body text pieces: Text calls in the body font, below the header, without blanks.
QStringList BodyPieces(const Calls &calls, double minY = 70)
{
    QStringList out;
    for (const auto &c : calls)
        if (c.kind == PrintDrawCall::Text && c.size == 12.0 && c.p1.y() > minY && c.text.trimmed() != QString()
            && !c.text.startsWith(QStringLiteral("Author")))
            out << c.text;
    return out;
}

bool HaveTool(const QString &tool)
{
    QProcess p;
    p.start(tool, {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

QString Run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestPrintingRender : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetFormats();
    }

    void drawRatioAndTextFormat_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("bodySize");
        QTest::newRow("letter") << 612.0 << 1.0 << 12.0;
        QTest::newRow("double") << 1224.0 << 2.0 << 24.0;
        QTest::newRow("a4") << 595.0 << 595.0 / 612.0 << double(float(12.0 * 595.0 / 612.0));
    }
    void drawRatioAndTextFormat()
    {
        QFETCH(double, width);
        QFETCH(double, ratio);
        QFETCH(double, bodySize);
        PrintGraphics g(QSizeF(width, 800));
        Printing::CalcDrawRatio(&g);
        QCOMPARE(Printing::DrawRatio, ratio);
        Printing::SetTextFormat(g, 2);
        QCOMPARE(g.TextSize, bodySize);
        QCOMPARE(g.TextFont, QStringLiteral("Times"));
        QVERIFY(Printing::LineHeight > bodySize && Printing::LineHeight < bodySize * 1.5);
        Printing::CalcDrawRatio(nullptr);
        QCOMPARE(Printing::DrawRatio, 1.0);
    }

    void headerTitleAuthorInstructions()
    {
        auto p = Passage(QStringLiteral("The cat sat on the mat."), {QStringLiteral("cat")});
        const Calls calls = Record(*p, 1);
        const PrintDrawCall *name = FindText(calls, QStringLiteral("Name:"));
        QVERIFY(name);
        QCOMPARE(name->p1, QPointF(40, 20));
        QCOMPARE(name->size, 14.0);
        QCOMPARE(name->font, QStringLiteral("Times"));
        const PrintDrawCall *label = FindText(calls, QStringLiteral("Worksheet 2"));
        QVERIFY(label);
        QCOMPARE(label->p1.y(), 20.0);
        QVERIFY(qAbs(label->p1.x() + Width(*label) - 572) < 0.01);

        const PrintDrawCall *title = FindText(calls, QStringLiteral("The Little Red Hen"));
        QVERIFY(title);
        QCOMPARE(title->p1.y(), 57.0);
        QVERIFY(title->bold);
        QCOMPARE(title->size, 18.0);
        QVERIFY(qAbs(title->p1.x() - (612 - Width(*title)) / 2) < 0.01);

        const PrintDrawCall *author = FindText(calls, QStringLiteral("Author: A. Teacher"));
        QVERIFY(author);
        QVERIFY(author->p1.y() > 57 && author->p1.y() < 57 + 30);
        QVERIFY(qAbs(author->p1.x() - (612 - Width(*author)) / 2) < 0.01);

        const PrintDrawCall *instr = FindText(calls, Globals::PrintData->InstructionText);
        QVERIFY(instr);
        QCOMPARE(instr->kind, PrintDrawCall::WrappedText);
        QCOMPARE(instr->p1.x(), 40.0);
        QCOMPARE(instr->size, 9.0);
        QVERIFY(instr->p1.y() > author->p1.y());

        // The border: one rounded frame, symmetric left and right.
        const auto frames = Of(calls, PrintDrawCall::RoundRect);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0].rect.left(), 16.0);
        QCOMPARE(frames[0].rect.right(), 612.0 - 16.0);

        // Default instructions replace the user's when asked for; no author line without an author.
        Globals::UseDefaultInstructions = true;
        Globals::PrintData->AuthorText.clear();
        const Calls again = Record(*p, 1);
        QVERIFY(FindText(again, QStringLiteral("Default instructions of the style.")));
        QVERIFY(!FindText(again, Globals::PrintData->InstructionText));
        for (const auto &c : again)
            QVERIFY(!c.text.startsWith(QStringLiteral("Author")));
        Globals::printborder = false;
        QVERIFY(Of(Record(*p, 1), PrintDrawCall::RoundRect).isEmpty());
    }

    void bodyLinesAndLineBreaks()
    {
        auto p = Passage(QStringLiteral("The cat sat on the mat.\nA dog ran."), {QStringLiteral("cat")});
        const Calls calls = Record(*p, 12);
        const PrintDrawCall *the = FindText(calls, QStringLiteral("The"));
        const PrintDrawCall *a = FindText(calls, QStringLiteral("A"));
        const PrintDrawCall *ran = FindText(calls, QStringLiteral("ran"));
        QVERIFY(the && a && ran);
        QCOMPARE(the->p1.x(), 40.0);
        QCOMPARE(a->p1.x(), 40.0);
        QVERIFY(a->p1.y() > the->p1.y());
        QCOMPARE(ran->p1.y(), a->p1.y());
        // The full stop is drawn right where "mat" ends, glued to it as typed.
        const PrintDrawCall *mat = FindText(calls, QStringLiteral("mat"));
        const PrintDrawCall *stop = FindText(calls, QStringLiteral("."));
        QVERIFY(mat && stop);
        QCOMPARE(stop->p1.x(), mat->p1.x() + Width(*mat));
        // The gap marker of the Solution sheet and its word-list entry.
        QVERIFY(FindText(calls, QStringLiteral("{1}________________")));
        QVERIFY(FindText(calls, QStringLiteral("{1}cat")));
    }

    // A line shows the passage's tokens as typed: the tokens between two blanks follow
    // one another exactly, and each run after a blank starts on a whole point where
    // the blank ends (rounded to the nearest point).
    void drawLineKeepsThePassagesSpacing()
    {
        Printing::BodyTextWords = {QString(), "He", " ", "said", " ", "\"", "Hi", "\"", " ", "and", " ", "\"", "Bye", ".",
                                   "\"", " ", "he", " ", "said"};
        PrintGraphics g(kLetter);
        Calls calls;
        g.SetRecorder(&calls);
        Printing::CalcDrawRatio(&g);
        Printing::SetTextFormat(g, 2);
        int64_t index = 1;
        Printing::DrawLine(g, 40, 100, 532, index);
        QCOMPARE(index, int64_t(19));
        QStringList pieces;
        for (const auto &c : calls)
            pieces << c.text;
        const QStringList expected = {"He", " ", "said", " ", "\"", "Hi", "\"", " ", "and", " ", "\"", "Bye", ".", "\"",
                                      " ", "he", " ", "said"};
        QCOMPARE(pieces, expected);
        QCOMPARE(calls[0].p1.x(), 40.0);
        for (size_t i = 1; i < calls.size(); ++i) {
            const double end = calls[i - 1].p1.x() + Width(calls[i - 1]);
            if (calls[i - 1].text == QStringLiteral(" "))
                QCOMPARE(calls[i].p1.x(), double(qRound64(end)));
            else
                QCOMPARE(calls[i].p1.x(), end);
        }
        QVERIFY(!g.Underline);
    }

    void drawLineUnderlineAndWrapping()
    {
        Printing::BodyTextWords = {QString(), "<U>word", ",", " ", "next", " ", "(", "x", "\n", "after"};
        PrintGraphics g(kLetter);
        Calls calls;
        g.SetRecorder(&calls);
        Printing::CalcDrawRatio(&g);
        Printing::SetTextFormat(g, 2);
        int64_t index = 1;
        Printing::DrawLine(g, 40, 100, 532, index);
        QCOMPARE(index, int64_t(9)); // the line ends after the line feed
        QCOMPARE(calls[0].text, QStringLiteral("word"));
        QVERIFY(calls[0].underline);
        QCOMPARE(calls[1].text, QStringLiteral(","));
        QVERIFY(!calls[1].underline);
        QCOMPARE(calls[1].p1.x(), calls[0].p1.x() + Width(calls[0]));
        // No blank after the opening bracket: "x" follows it directly.
        const PrintDrawCall *br = FindText(calls, QStringLiteral("("));
        const PrintDrawCall *x = FindText(calls, QStringLiteral("x"));
        QCOMPARE(x->p1.x(), br->p1.x() + Width(*br));

        // A line wraps at a blank: "word," fits (measured with its mark), "next" does not.
        calls.clear();
        index = 1;
        const int64_t runWidth = qint64(std::ceil(g.TextWidth(QStringLiteral("<U>word")) + g.TextWidth(QStringLiteral(","))));
        Printing::DrawLine(g, 40, 100, runWidth + 1, index);
        QCOMPARE(index, int64_t(4));
        QCOMPARE(calls.size(), size_t(2));
        // A run too long for a whole line breaks where the line is full.
        calls.clear();
        index = 1;
        Printing::DrawLine(g, 40, 100, runWidth - 1, index);
        QCOMPARE(index, int64_t(2));
        QCOMPARE(calls.size(), size_t(1));
        // The next line starts with the rest of the run, and holds the rest of the line.
        calls.clear();
        Printing::DrawLine(g, 40, 100, runWidth - 1, index);
        QCOMPARE(index, int64_t(9));
        QCOMPARE(calls[0].text, QStringLiteral(","));
        QCOMPARE(calls[0].p1.x(), 40.0);
    }

    void wideTokenTakesItsOwnLine()
    {
        Printing::BodyTextWords = {QString(), "Pneumonoultramicroscopicsilicovolcanoconiosis", " ", "is", " ", "long", " ",
                                   "\"", "Pneumonoultramicroscopicsilicovolcanoconiosis", "\""};
        PrintGraphics g(kLetter);
        Calls calls;
        g.SetRecorder(&calls);
        Printing::CalcDrawRatio(&g);
        Printing::SetTextFormat(g, 2);
        int64_t index = 1;
        Printing::DrawLine(g, 40, 100, 50, index);
        QCOMPARE(index, int64_t(2));
        Printing::DrawLine(g, 40, 100, 50, index);
        QCOMPARE(index, int64_t(7)); // "is long", then the line wraps
        // An opening quote that cannot stay with its word even on an empty line moves on.
        Printing::DrawLine(g, 40, 100, 50, index);
        QCOMPARE(index, int64_t(8));
        Printing::DrawLine(g, 40, 100, 50, index);
        QCOMPARE(index, int64_t(9));
        // CreateLine makes progress too, and keeps what it cannot fit for the next line.
        QString line;
        index = 1;
        Printing::CreateLine(g, 50, index, line);
        QCOMPARE(index, int64_t(2));
        QCOMPARE(line, QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis"));
        Printing::CreateLine(g, qint64(g.TextWidth(QStringLiteral("is long"))) - 1, index, line);
        QCOMPARE(index, int64_t(4));
        QCOMPARE(line, QStringLiteral("is"));
        // A whole worksheet with a token wider than the line ends; the builder has cut
        // the token into pieces that each fit on a line, and none runs into the margin.
        auto p = Passage(QString(20, QLatin1Char('W')) + QStringLiteral(" tiny ") + QString(80, QLatin1Char('M')));
        Globals::TextSize[2] = 48;
        const Calls page = Record(*p, 3);
        qsizetype ms = 0;
        for (const auto &c : Of(page, PrintDrawCall::Text)) {
            if (!c.text.startsWith(QLatin1Char('M')))
                continue;
            ms += c.text.count(QLatin1Char('M'));
            g.TextFont = c.font;
            g.TextSize = c.size;
            g.Bold = c.bold;
            QVERIFY2(c.p1.x() + g.TextWidth(c.text) <= kLetter.width() - 40 + 1e-6, qPrintable(c.text));
        }
        QCOMPARE(ms, qsizetype(80));
    }

    void coverUpStrips()
    {
        auto p = LongPassage(12);
        int pages = 0;
        const Calls calls = Record(*p, 3, kLetter, nullptr, &pages);
        QVERIFY(pages >= 2);
        for (int page = 0; page < pages; ++page) {
            // Body lines on the page: distinct baselines of body text (an empty line of
            // the passage draws no text, but gets its strip).
            QSet<double> baselines;
            double first = 1e9;
            for (const auto &c : Of(calls, PrintDrawCall::Text, page))
                if (c.size == 12.0 && c.p1.y() > 70 && !c.text.startsWith(QStringLiteral("Author"))) {
                    baselines.insert(c.p1.y());
                    first = std::min(first, c.p1.y());
                }
            QList<PrintDrawCall> strips;
            QSet<double> covered;
            for (const auto &c : Of(calls, PrintDrawCall::FillRect, page))
                if (c.rect.width() < 612) {
                    strips << c;
                    // Lines are drawn on the whole part of the baseline.
                    covered.insert(std::trunc(c.rect.top() + 0.25 * c.rect.height() + 1e-9));
                }
            QVERIFY(strips.size() >= baselines.size() - (page == 0 ? 1 : 0));
            for (double b : baselines)
                QVERIFY2(covered.contains(b) == !(page == 0 && b == first),
                         qPrintable(QStringLiteral("page %1 line at %2").arg(page).arg(b)));
            const double step = Printing::LineHeight * Printing::LineSpacing;
            for (double b : covered)
                first = std::min(first, b);
            for (const auto &s : strips) {
                QCOMPARE(s.color, QColor(Qt::white));
                // On a line: a whole number of line steps from the first line.
                const double lines = (s.rect.top() + 0.25 * s.rect.height() - first) / step;
                QVERIFY2(qAbs(lines - std::round(lines)) < 0.05,
                         qPrintable(QStringLiteral("page %1 strip at %2").arg(page).arg(s.rect.top())));
            }
        }
    }

    void jumbleLinesAndCutLines()
    {
        auto p = LongPassage(3);
        const Calls calls = Record(*p, 6);
        // Paragraph markers: one per paragraph, and the lines of a paragraph are the
        // wrapped lines of that paragraph in some order.
        QStringList lines = Printing::RandomLines.toList();
        QCOMPARE(lines.count(QStringLiteral("\n")), 3);
        QString joined;
        for (const QString &l : lines)
            if (l != QStringLiteral("\n"))
                joined += l;
        for (const QString &w : {QStringLiteral("hen"), QStringLiteral("wheat")})
            QVERIFY(joined.contains(w));
        // Every entry takes one step of twice the line height and gets a cut line.
        QList<PrintDrawCall> cuts;
        for (const auto &c : Of(calls, PrintDrawCall::Line))
            if (c.p1.x() == 10 && c.p2.x() == 602)
                cuts << c;
        QCOMPARE(cuts.size(), lines.size());
        QList<PrintDrawCall> texts;
        for (const auto &c : calls)
            if (c.kind == PrintDrawCall::WrappedText && c.size == 12.0)
                texts << c;
        QCOMPARE(texts.size(), lines.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(cuts[i].p1.y(), texts[i].p1.y() + 6);
            if (i > 0 && texts[i].page == texts[i - 1].page)
                QVERIFY(qAbs(texts[i].p1.y() - texts[i - 1].p1.y() - 2 * Printing::LineHeight) < 1e-6);
        }
    }

    void wordListColumns()
    {
        auto p = Passage(QStringLiteral("alpha beta gamma delta epsilon"),
                         {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"), QStringLiteral("delta")});
        const Calls calls = Record(*p, 1);
        const PrintDrawCall *e1 = FindText(calls, QStringLiteral("{1}"));
        const PrintDrawCall *e2 = FindText(calls, QStringLiteral("{2}"));
        const PrintDrawCall *e3 = FindText(calls, QStringLiteral("{3}"));
        const PrintDrawCall *e4 = FindText(calls, QStringLiteral("{4}"));
        QVERIFY(e1 && e2 && e3 && e4);
        const double col = 532.0 / 3;
        QCOMPARE(e1->p1.x(), 40.0);
        QVERIFY(qAbs(e2->p1.x() - (40 + col)) < 1e-9);
        QVERIFY(qAbs(e3->p1.x() - (40 + 2 * col)) < 1e-9);
        QCOMPARE(e2->p1.y(), e1->p1.y());
        QCOMPARE(e3->p1.y(), e1->p1.y());
        QCOMPARE(e4->p1.x(), 40.0);
        QVERIFY(qAbs(e4->p1.y() - e1->p1.y() - Printing::LineHeight * 1.4) < 1e-9);
        // The secondary title sits above the list.
        const PrintDrawCall *sec = FindText(calls, QStringLiteral("Word List"));
        QVERIFY(sec && sec->p1.y() < e1->p1.y());
        QVERIFY(qAbs(sec->size - 18 * 0.65) < 1e-9);
        // Answer lines: from 3 after the entry to 3 before the column's end.
        const auto lines = Of(calls, PrintDrawCall::Line);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].p1.x(), double(40 + qint64(Width(*e1) + 3)));
        QCOMPARE(lines[0].p2.x(), double(40 + qint64(col) - 3));
        QCOMPARE(lines[0].p1.y(), e1->p1.y());
    }

    // A damaged preferences file can hold any column count: printing holds it within
    // 1 to 10 columns (0 and below: one column), the stored value stays as it is.
    void wordListColumnCountIsClamped_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("columns");
        QTest::newRow("zero") << qint64(0) << 1;
        QTest::newRow("negative") << qint64(-7) << 1;
        QTest::newRow("three") << qint64(3) << 3;
        QTest::newRow("ten") << qint64(10) << 10;
        QTest::newRow("eleven") << qint64(11) << 10;
        QTest::newRow("huge") << qint64(std::numeric_limits<qint64>::max()) << 10;
    }
    void wordListColumnCountIsClamped()
    {
        QFETCH(qint64, stored);
        QFETCH(int, columns);
        QStringList words;
        for (int i = 0; i < 12; ++i)
            words << QStringLiteral("w%1x").arg(QChar(QLatin1Char(char('a' + i))));
        auto p = Passage(words.join(QLatin1Char(' ')), words);
        Globals::TextTabCount = stored;
        Printing::PrintResult r;
        const Calls calls = Record(*p, 1, kLetter, &r);
        QCOMPARE(r, Printing::PrintResult::Printed);
        QCOMPARE(Globals::TextTabCount, int64_t(stored));
        // Entries {1}..{12}: one row of `columns` entries, then the next row.
        QList<double> xs, ys;
        for (int k = 1; k <= 12; ++k) {
            const PrintDrawCall *e = FindText(calls, QStringLiteral("{%1}").arg(k));
            QVERIFY(e);
            xs << e->p1.x();
            ys << e->p1.y();
        }
        const double col = 532.0 / columns;
        for (int k = 0; k < 12; ++k) {
            QVERIFY2(qAbs(xs[k] - (40 + (k % columns) * col)) < 1e-6, qPrintable(QString::number(xs[k])));
            QCOMPARE(ys[k], ys[k - k % columns]);
            if (k % columns == 0 && k > 0)
                QVERIFY(ys[k] > ys[k - 1]);
        }
    }

    // Text sizes from a damaged preferences file are held within 1 to 144 points when
    // printed; the stored sizes stay as they are.
    void textSizeIsClamped_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<double>("printed");
        QTest::newRow("zero") << qint64(0) << 1.0;
        QTest::newRow("negative") << qint64(-20) << 1.0;
        QTest::newRow("twelve") << qint64(12) << 12.0;
        QTest::newRow("144") << qint64(144) << 144.0;
        QTest::newRow("145") << qint64(145) << 144.0;
        QTest::newRow("huge") << qint64(std::numeric_limits<qint64>::max()) << 144.0;
        QTest::newRow("most negative") << qint64(std::numeric_limits<qint64>::min()) << 1.0;
    }
    void textSizeIsClamped()
    {
        QFETCH(qint64, stored);
        QFETCH(double, printed);
        for (int k = 0; k < 3; ++k) {
            ResetFormats();
            Globals::TextSize[size_t(k)] = stored;
            PrintGraphics g(kLetter);
            Printing::CalcDrawRatio(&g);
            Printing::SetTextFormat(g, k);
            QCOMPARE(g.TextSize, printed);
            QCOMPARE(Globals::TextSize[size_t(k)], int64_t(stored));
            QVERIFY(Printing::LineHeight > 0 && Printing::LineHeight < 200);
        }
        // A whole worksheet with every format at that size prints and ends.
        ResetFormats();
        Globals::TextSize = {stored, stored, stored};
        auto p = LongPassage(2);
        Printing::PrintResult r;
        int pages = 0;
        Record(*p, 0, kLetter, &r, &pages);
        QVERIFY2(r == Printing::PrintResult::Printed, qPrintable(Printing::PrintResultMessage(r)));
        QVERIFY(pages < 200);
    }

    // The blank between two words keeps its width: a blank's end is rounded to the
    // nearest point, not cut down, so on A4 (body font 11.7 points, blank 2.9) words
    // do not run together.
    void wordSpacingKeepsTheBlank_data()
    {
        QTest::addColumn<double>("width");
        QTest::newRow("letter") << 612.0;
        QTest::newRow("a4") << 595.28;
    }
    void wordSpacingKeepsTheBlank()
    {
        QFETCH(double, width);
        Printing::BodyTextWords = {QString()};
        const QStringList words = QStringLiteral(
            "Once upon a time three bears lived in a little house in the woods with porridge bowls chairs and beds")
                                      .split(QLatin1Char(' '));
        for (const QString &w : words)
            Printing::BodyTextWords << w << QStringLiteral(" ");
        PrintGraphics g(QSizeF(width, 842));
        Calls calls;
        g.SetRecorder(&calls);
        Printing::CalcDrawRatio(&g);
        Printing::SetTextFormat(g, 2);
        const double blank = g.TextWidth(QStringLiteral(" "));
        int64_t index = 1;
        Printing::DrawLine(g, 40, 100, 2000, index);
        QList<PrintDrawCall> pieces;
        for (const auto &c : calls)
            if (c.text != QStringLiteral(" "))
                pieces << c;
        QCOMPARE(pieces.size(), words.size());
        double total = 0;
        for (int i = 1; i < pieces.size(); ++i) {
            const double gap = pieces[i].p1.x() - (pieces[i - 1].p1.x() + Width(pieces[i - 1]));
            QVERIFY2(gap > blank - 1.0 && gap < blank + 1.0, qPrintable(QStringLiteral("%1 %2").arg(gap).arg(blank)));
            total += gap;
        }
        QVERIFY(qAbs(total / (pieces.size() - 1) - blank) < 0.5);
        for (const auto &c : pieces)
            QCOMPARE(c.p1.x(), double(qint64(c.p1.x()))); // every word starts on a whole point
    }

    // A secondary title wider than the line starts at the margin, not left of it.
    void longSecondaryTitleStartsAtMargin()
    {
        auto p = Passage(QStringLiteral("alpha beta gamma"), {QStringLiteral("beta")});
        QString title;
        for (int i = 0; i < 12; ++i)
            title += QStringLiteral("Words to choose from ");
        Globals::PrintData->SecTitleText = title;
        const Calls calls = Record(*p, 0);
        const PrintDrawCall *sec = FindText(calls, title);
        QVERIFY(sec);
        QCOMPARE(sec->p1.x(), 40.0);
        // A short one stays centred.
        Globals::PrintData->SecTitleText = QStringLiteral("Word List");
        const Calls calls2 = Record(*p, 0);
        const PrintDrawCall *sec2 = FindText(calls2, QStringLiteral("Word List"));
        QVERIFY(sec2 && qAbs(sec2->p1.x() - (612 - Width(*sec2)) / 2) < 1e-9);
    }

    void meaningsLinesAndBackwardsLines()
    {
        auto p = Passage(QStringLiteral("alpha beta gamma"), {QStringLiteral("alpha"), QStringLiteral("beta")});
        const Calls calls = Record(*p, 7);
        const PrintDrawCall *e1 = FindText(calls, QStringLiteral("{1}"));
        const PrintDrawCall *e2 = FindText(calls, QStringLiteral("{2}"));
        QVERIFY(e1 && e2);
        QCOMPARE(e2->p1.x(), 40.0); // one entry per row
        QVERIFY(qAbs(e2->p1.y() - e1->p1.y() - Printing::LineHeight * 2.0) < 1e-9);
        const auto lines = Of(calls, PrintDrawCall::Line);
        QCOMPARE(lines.size(), 4);
        const double a = double(qint64(Width(*e1) + 40 + 3));
        QCOMPARE(lines[0].p1.x(), a);
        QCOMPARE(lines[0].p2.x(), a + 100);
        QCOMPARE(lines[1].p1.x(), a + 106);
        QCOMPARE(lines[1].p2.x(), 572.0);

        // An entry wider than its column gets no answer line running backwards.
        PrintGraphics g(kLetter);
        Calls rec;
        g.SetRecorder(&rec);
        Printing::SetTextFormat(g, 2);
        Printing::DrawWordLine(g, QStringLiteral("a rather long entry"), 40, 30);
        Printing::DrawMeaningLine(g, QStringLiteral("a rather long entry"), 540, 572);
        QVERIFY(rec.empty());
        Printing::DrawMeaningLine(g, QStringLiteral("x"), 400, 572);
        QCOMPARE(rec.size(), size_t(2));
        for (const auto &c : rec)
            QVERIFY(c.p2.x() >= c.p1.x() && c.p2.x() <= 572);
    }

    void rewriteRuling()
    {
        auto p = Passage(QStringLiteral("A short passage to copy out."));
        int pages = 0;
        const Calls calls = Record(*p, 5, kLetter, nullptr, &pages);
        QCOMPARE(pages, 1);
        const auto lines = Of(calls, PrintDrawCall::Line);
        QVERIFY(lines.size() > 20);
        const double step = Printing::LineHeight * 1.4;
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].p1.x(), 40.0);
            QCOMPARE(lines[i].p2.x(), 572.0);
            QVERIFY(lines[i].p1.y() < 792 - 40);
            if (i > 0)
                QVERIFY(qAbs(lines[i].p1.y() - lines[i - 1].p1.y() - step) < 1e-9);
        }
        // A body text format of zero size gives no step: the ruling still ends.
        Globals::TextSize[2] = 0;
        Printing::PrintResult r;
        Record(*p, 5, kLetter, &r, &pages);
        QCOMPARE(r, Printing::PrintResult::Printed);
    }

    void pictureLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<double>("firstX");
        QTest::newRow("left") << 1 << true << false << 1 << 254.0;
        QTest::newRow("right") << 2 << false << true << 1 << 40.0;
        QTest::newRow("both above") << 3 << true << true << 2 << 40.0;
        QTest::newRow("left missing") << 1 << false << true << 0 << 40.0;
        QTest::newRow("right missing") << 2 << true << false << 0 << 40.0;
        QTest::newRow("both missing") << 3 << false << false << 0 << 40.0;
        QTest::newRow("unknown layout") << 9 << true << true << 0 << 40.0;
    }
    void pictureLayouts()
    {
        QFETCH(int, layout);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(int, pictures);
        QFETCH(double, firstX);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        Printing::LeftImage = left ? img : QImage();
        Printing::RightImage = right ? img : QImage();
        Printing::DrawLayoutCode = layout;
        auto p = LongPassage(3);
        const Calls calls = Record(*p, 3);
        const auto pics = Of(calls, PrintDrawCall::Picture);
        QCOMPARE(pics.size(), pictures);
        // w = 612 * 0.4 - 40, h = w * 0.8.
        for (const auto &pic : pics) {
            QCOMPARE(pic.rect.width(), 204.0);
            QCOMPARE(pic.rect.height(), 163.0);
            QVERIFY(pic.rect.left() == 40.0 || pic.rect.left() == 40.0 + 327.0);
        }
        const PrintDrawCall *first = FindText(calls, QStringLiteral("Once"));
        QVERIFY(first);
        QCOMPARE(first->p1.x(), firstX);
        if (layout == 3 && pictures == 2) {
            // The body starts under the pictures at full width.
            QVERIFY(first->p1.y() > pics[0].rect.bottom());
        }
        if (pictures == 1) {
            // Beside the picture the lines are narrow; below it they return to the margin.
            const double bottom = pics[0].rect.bottom();
            bool sawFull = false;
            for (const auto &c : calls)
                if (c.kind == PrintDrawCall::Text && c.size == 12.0 && c.p1.y() > bottom + 30 && c.page == 0
                    && c.p1.x() == 40.0)
                    sawFull = true;
            QVERIFY(sawFull);
            for (const auto &c : calls)
                if (c.kind == PrintDrawCall::Text && c.size == 12.0 && c.page == 0 && c.p1.y() < pics[0].rect.top() + 150
                    && c.p1.y() > pics[0].rect.top() + 10 && c.text.trimmed().size() > 0) {
                    if (layout == 1)
                        QVERIFY(c.p1.x() >= 254.0);
                    else
                        QVERIFY(c.p1.x() + Width(c) <= 40 + 612 * 0.6 - 40 + 40);
                }
        }
    }

    // A body shorter than the picture beside it: the secondary title, the word list
    // and the ruling all start below the picture instead of printing over it.
    void shortBodyBesidePicture_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("layout");
        QTest::newRow("style one, left") << 0 << 1;
        QTest::newRow("style two, right") << 1 << 2;
        QTest::newRow("meanings, left") << 7 << 1;
        QTest::newRow("rewrite, left") << 5 << 1;
    }
    void shortBodyBesidePicture()
    {
        QFETCH(int, style);
        QFETCH(int, layout);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        Printing::LeftImage = img;
        Printing::RightImage = img;
        Printing::DrawLayoutCode = layout;
        auto p = Passage(QStringLiteral("The hen found some wheat."), {QStringLiteral("hen"), QStringLiteral("wheat")});
        Printing::PrintResult r;
        int pages = 0;
        const Calls calls = Record(*p, style, kLetter, &r, &pages);
        QCOMPARE(r, Printing::PrintResult::Printed);
        QCOMPARE(pages, 1);
        const auto pics = Of(calls, PrintDrawCall::Picture);
        QCOMPARE(pics.size(), 1);
        const QRectF pic = pics[0].rect;
        // The body itself lies beside the picture.
        const PrintDrawCall *found = FindText(calls, QStringLiteral("found"));
        QVERIFY(found && found->p1.y() < pic.bottom());
        int after = 0;
        for (const auto &c : calls) {
            const bool listText = (c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText)
                && (c.text == QStringLiteral("Word List") || c.text.startsWith(QLatin1Char('{'))
                    || (style == 0 && (c.text == QStringLiteral("hen") || c.text == QStringLiteral("wheat"))));
            const bool ruling = c.kind == PrintDrawCall::Line && c.p1.y() > 57;
            if (listText || ruling) {
                QVERIFY2(c.p1.y() > pic.bottom(), qPrintable(c.text));
                ++after;
            }
        }
        QVERIFY(after >= 2);
    }

    void paginationOfLongPassage()
    {
        auto p = LongPassage(40);
        int pages = 0;
        Printing::PrintResult r;
        const Calls calls = Record(*p, 12, kLetter, &r, &pages);
        QCOMPARE(r, Printing::PrintResult::Printed);
        QVERIFY(pages >= 4);
        // Every body token is drawn exactly once, in order, across the pages.
        QStringList expected;
        for (qsizetype i = 1; i < Printing::BodyTextWords.size(); ++i)
            if (!Printing::BodyTextWords[i].trimmed().isEmpty())
                expected << Printing::BodyTextWords[i];
        QStringList drawn = BodyPieces(calls);
        // The word-list entries follow the body.
        drawn = drawn.mid(0, expected.size());
        QCOMPARE(drawn, expected);
        // Every page has its header and frame; no page is only a header and a frame.
        for (int page = 0; page < pages; ++page) {
            QVERIFY(FindText(calls, QStringLiteral("Worksheet 13"), page));
            QCOMPARE(Of(calls, PrintDrawCall::RoundRect, page).size(), 1);
            QVERIFY(BodyPieces(calls).size() > 0);
            int content = 0;
            for (const auto &c : calls)
                if (c.page == page && c.kind == PrintDrawCall::Text && c.p1.y() > 40 && !c.text.trimmed().isEmpty())
                    ++content;
            QVERIFY2(content > 0, qPrintable(QStringLiteral("page %1 is empty").arg(page + 1)));
            // Nothing is drawn below the foot of the page.
            for (const auto &c : calls)
                if (c.page == page && c.kind == PrintDrawCall::Text)
                    QVERIFY(c.p1.y() < 792);
        }
        // Continuation pages start at twice the margin.
        QCOMPARE(BodyPieces(calls).size() > 0, true);
        double firstY = 1e9;
        for (const auto &c : Of(calls, PrintDrawCall::Text, 1))
            if (c.p1.y() > 30)
                firstY = std::min(firstY, c.p1.y());
        QCOMPARE(firstY, 80.0);
    }

    // A word list that runs over a page break: no entry and no answer line is drawn
    // below the foot of the page (across the frame), the secondary title never ends a
    // page without an entry under it, and every entry is drawn once, in order.
    void wordListStaysAboveTheFoot_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("meanings") << 7;
        QTest::newRow("style two") << 1;
        QTest::newRow("alternate words") << 9;
    }
    void wordListStaysAboveTheFoot()
    {
        QFETCH(int, style);
        for (int n = 150; n < 420; n += 9) {
            QString text;
            for (int i = 0; i < n; ++i)
                text += QStringLiteral("word%1 ").arg(i);
            auto p = Passage(text);
            ClozeOps::RemoveNthWord(*p, 4);
            int pages = 0;
            Printing::PrintResult r;
            const Calls calls = Record(*p, style, kLetter, &r, &pages);
            QCOMPARE(r, Printing::PrintResult::Printed);
            const QRegularExpression entryRe(QStringLiteral("^\\{(\\d+)\\}$"));
            int expected = 1;
            QSet<int> pagesWithEntries;
            for (const auto &c : calls) {
                if (c.kind == PrintDrawCall::Text && entryRe.match(c.text).hasMatch()) {
                    QCOMPARE(c.text, QStringLiteral("{%1}").arg(expected));
                    ++expected;
                    QVERIFY2(c.p1.y() <= 740, qPrintable(QStringLiteral("%1 words: %2 at %3").arg(n).arg(c.text).arg(c.p1.y())));
                    pagesWithEntries.insert(c.page);
                }
                if (c.kind == PrintDrawCall::Line)
                    QVERIFY2(c.p1.y() <= 740, qPrintable(QStringLiteral("%1 words: line at %2").arg(n).arg(c.p1.y())));
            }
            QCOMPARE(expected - 1, int(Printing::LastTextWords.size() - 1));
            for (const auto &c : calls)
                if (c.text == QStringLiteral("Word List"))
                    QVERIFY2(pagesWithEntries.contains(c.page), qPrintable(QStringLiteral("%1 words, page %2").arg(n).arg(c.page)));
        }
    }

    void noTrailingEmptyPage()
    {
        // Grow the passage token by token: whatever the length, the last page holds
        // more than a header and a frame.
        for (int style : {3, 6, 8, 12, 0}) {
            for (int n = 300; n < 420; n += 7) {
                QString text;
                for (int i = 0; i < n; ++i)
                    text += QStringLiteral("word%1 ").arg(i % 10);
                auto p = Passage(text, {QStringLiteral("word3")});
                int pages = 0;
                const Calls calls = Record(*p, style, kLetter, nullptr, &pages);
                int content = 0;
                for (const auto &c : calls)
                    if (c.page == pages - 1 && (c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText)
                        && c.p1.y() > 40 && !c.text.trimmed().isEmpty())
                        ++content;
                QVERIFY2(content > 0, qPrintable(QStringLiteral("style %1, %2 words").arg(style).arg(n)));
            }
        }
    }

    void secondRunEqualsFirst()
    {
        auto p = LongPassage(10);
        for (int style : {0, 3, 6, 7, 11}) {
            Globals::PrintData->SecTitleText = QStringLiteral("Word List");
            Printing::SetRandomSeed(77);
            const Calls a = Record(*p, style);
            // Something else runs in between, leaving other state behind.
            Record(*p, 5, QSizeF(400, 500));
            // (Rewrite empties the secondary title, as the worksheet texts expect.)
            Globals::PrintData->SecTitleText = QStringLiteral("Word List");
            // The layout editor's sample page leaves its narrower margin behind.
            Printing::MarginSize = 25;
            Printing::SetRandomSeed(77);
            const Calls b = Record(*p, style);
            QVERIFY2(a.size() == b.size(), qPrintable(QStringLiteral("style %1: %2 against %3").arg(style).arg(a.size()).arg(b.size())));
            for (size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(a[i].text, b[i].text);
                QCOMPARE(a[i].p1, b[i].p1);
                QCOMPARE(a[i].page, b[i].page);
            }
        }
    }

    void emptyStyleNamePrintsNothing()
    {
        auto p = Passage(QStringLiteral("A cat."));
        Printing::StyleName.clear();
        Printing::PrintResult r;
        int pages = 0;
        const Calls calls = Record(*p, 0, kLetter, &r, &pages);
        QCOMPARE(r, Printing::PrintResult::NothingToPrint);
        QVERIFY(calls.empty());
        QCOMPARE(pages, 1); // no further page was started
        QVERIFY(Printing::PrintResultMessage(r).isEmpty());
    }

    void runawayJobsStop()
    {
        // A page so short that the secondary title can never fit.
        auto p = Passage(QStringLiteral("one two three four five six"), {QStringLiteral("two"), QStringLiteral("five")});
        Printing::PrintResult r;
        int pages = 0;
        Record(*p, 1, QSizeF(612, 130), &r, &pages);
        QCOMPARE(r, Printing::PrintResult::DoesNotFit);
        QVERIFY(pages < 10);
        QVERIFY(!Printing::PrintResultMessage(r).isEmpty());

        // A job longer than the page cap.
        QString text;
        for (int i = 0; i < Printing::kPageCap + 50; ++i)
            text += QStringLiteral("w\n");
        auto big = Passage(text);
        Record(*big, 3, QSizeF(612, 150), &r, &pages);
        QCOMPARE(r, Printing::PrintResult::PageCapReached);
        QCOMPARE(pages, Printing::kPageCap);
        QVERIFY(!Printing::PrintResultMessage(r).isEmpty());
    }

    // Every style of a multi-page passage printed to a real PDF file.
    void pdfEveryStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("layout");
        for (int s = 0; s <= 12; ++s)
            QTest::newRow(qPrintable(QStringLiteral("style %1").arg(s))) << s << 0;
        QTest::newRow("style 0 picture left") << 0 << 1;
        QTest::newRow("style 3 pictures above") << 3 << 3;
    }
    void pdfEveryStyle()
    {
        QFETCH(int, style);
        QFETCH(int, layout);
        if (!HaveTool(QStringLiteral("pdfinfo")) || !HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));

        QImage img(120, 90, QImage::Format_RGB32);
        img.fill(QColor(200, 120, 40));
        Printing::LeftImage = img;
        Printing::RightImage = img;
        Printing::DrawLayoutCode = layout;
        Printing::NthWord = 7;
        auto p = LongPassage(22);

        int pages = 0;
        Printing::PrintResult r;
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::Letter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            PrintGraphics g(&pdf);
            QCOMPARE(g.Width(), 612.0);
            Printing::StyleCode = style;
            Printing::BuildClozeForPrint(g, *p);
            r = Printing::PrintCloze(g);
            pages = g.PageIndex() + 1;
        }
        QCOMPARE(r, Printing::PrintResult::Printed);
        QVERIFY(pages >= 2);

        const QString info = Run(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("612 x 792")));

        const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                                QStringLiteral("-")});
        QStringList pageTexts = text.split(QLatin1Char('\f'));
        if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty())
            pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), pages);
        const QString label = QStringLiteral("Worksheet %1").arg(style + 1);
        for (const QString &t : pageTexts) {
            QVERIFY(t.contains(QStringLiteral("Name:")));
            QVERIFY(t.contains(label));
        }
        QVERIFY(pageTexts.first().contains(QStringLiteral("The Little Red Hen")));
        QVERIFY(pageTexts.first().contains(QStringLiteral("Author: A. Teacher")));
        QVERIFY(text.contains(QStringLiteral("grains")));
        if (style == 12)
            QVERIFY(text.contains(QStringLiteral("{1}")));
        if (style == 1 || style == 12)
            QVERIFY(pageTexts.last().contains(QStringLiteral("Word List")));
    }

    // The sample documents that come with the program, in every style, with and
    // without the picture beside the passage: each prints to its end, keeps every
    // word-list entry, and draws nothing below the foot of the page.
    void sampleDocumentsEveryStyle_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"Goldy3Bears.clz", "Goldy3BearsDE.clz", "Goldy3BearsES.clz", "Goldy3BearsFR.clz"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sampleDocumentsEveryStyle()
    {
        QFETCH(QString, file);
        const QString path = ResourceFolder::filePath(file);
        if (!QFileInfo::exists(path))
            QSKIP("the sample documents are not built");
        ClozeDataClass p;
        p.Reset();
        const auto loaded = ClozeDocument::LoadClozeSIT(path, p);
        QVERIFY(loaded.ok());
        QVERIFY(p.TotalWordCount > 100 && p.SelectedWordCount > 0);
        for (int layout : {0, 1}) {
            for (int style = 0; style <= 12; ++style) {
                if (style == 6 && layout != 0)
                    continue; // Jumble is never combined with a picture
                ResetFormats();
                Printing::LeftImage = loaded.picture;
                Printing::DrawLayoutCode = layout;
                Printing::NthWord = 7;
                const QString what = QStringLiteral("%1 style %2 layout %3").arg(file).arg(style).arg(layout);
                Printing::PrintResult r;
                int pages = 0;
                const Calls calls = Record(p, style, kLetter, &r, &pages);
                QVERIFY2(r == Printing::PrintResult::Printed, qPrintable(what));
                QVERIFY2(pages >= 1 && pages <= 3, qPrintable(what));
                QCOMPARE(Of(calls, PrintDrawCall::Picture).size(), layout == 1 && !loaded.picture.isNull() ? 1 : 0);
                for (const auto &c : calls)
                    if (c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText)
                        QVERIFY2(c.p1.y() <= 792 - 40, qPrintable(what + QStringLiteral(": ") + c.text));
                // Numbered entries are unique: each is drawn exactly once.
                if (style == 1 || style == 7 || style == 9 || style == 12) {
                    QStringList drawn;
                    for (const auto &c : calls)
                        if (c.kind == PrintDrawCall::Text && c.text.startsWith(QLatin1Char('{')) && c.size == 12.0
                            && !c.text.endsWith(QLatin1Char('_')))
                            drawn << c.text;
                    QCOMPARE(drawn, Tokens(Printing::LastTextWords));
                    QVERIFY(!drawn.isEmpty());
                }
            }
        }
    }

    // A page drawn through a painter the caller set up (a preview on a picture).
    void drawsThroughCallersPainter()
    {
        QImage img(1224, 1584, QImage::Format_RGB32); // two pixels per point
        img.fill(Qt::gray);
        auto p = LongPassage(2);
        Printing::StyleCode = 0;
        {
            QPainter painter(&img);
            painter.scale(2, 2);
            PrintGraphics g(&painter, kLetter);
            Printing::BuildClozeForPrint(g, *p);
            Printing::MarginSize = 40;
            Printing::CalcDrawRatio(&g);
            Printing::SetTextFormat(g, 2);
            Printing::DrawPage(g, Globals::PrintData.get(), true);
            QVERIFY(!g.NextPage());
        }
        // The page was blanked and the title drawn in black around baseline 57.
        QCOMPARE(img.pixelColor(20, 1500), QColor(Qt::white));
        int dark = 0, top = 10000, bottom = 0;
        for (int y = 70; y < 130; ++y) // below the frame
            for (int x = 300; x < 900; ++x)
                if (qGray(img.pixel(x, y)) < 80) {
                    ++dark;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY(dark > 500);
        QVERIFY(bottom <= 116 && bottom >= 108);          // baseline 57 points
        QVERIFY2(bottom - top > 20 && bottom - top < 30, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));  // capitals of 18 points
    }

    // The page is laid out in points on the full sheet whatever the device: its
    // resolution, its margins or whether it is a QPrinter or a QPdfWriter.
    void devicesMapToPoints_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("margin"); // millimetres
        QTest::addColumn<bool>("a4");
        QTest::newRow("pdf writer 1200") << "writer" << 1200 << 0.0 << false;
        QTest::newRow("pdf writer 300, margins") << "writer" << 300 << 12.0 << false;
        QTest::newRow("printer high resolution") << "printer" << 1200 << 10.0 << false;
        QTest::newRow("printer 600, A4") << "printer" << 600 << 5.0 << true;
        QTest::newRow("printer full page") << "fullpage" << 1200 << 15.0 << false;
    }
    void devicesMapToPoints()
    {
        QFETCH(QString, device);
        QFETCH(int, dpi);
        QFETCH(double, margin);
        QFETCH(bool, a4);
        if (!HaveTool(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils (pdftotext) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        const QPageSize size(a4 ? QPageSize::A4 : QPageSize::Letter);
        auto p = LongPassage(1);
        Printing::StyleCode = 0;
        Printing::PrintResult r;
        double width = 0;
        {
            std::unique_ptr<QPagedPaintDevice> dev;
            if (device == QStringLiteral("writer")) {
                auto *w = new QPdfWriter(file);
                w->setResolution(dpi);
                dev.reset(w);
            } else {
                auto *pr = new QPrinter(QPrinter::HighResolution);
                pr->setOutputFormat(QPrinter::PdfFormat);
                pr->setOutputFileName(file);
                pr->setResolution(dpi);
                pr->setFullPage(device == QStringLiteral("fullpage"));
                dev.reset(pr);
            }
            dev->setPageSize(size);
            dev->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
            PrintGraphics g(dev.get());
            width = g.Width();
            QVERIFY(qAbs(width - size.sizePoints().width()) < 1);
            Printing::BuildClozeForPrint(g, *p);
            r = Printing::PrintCloze(g);
        }
        QCOMPARE(r, Printing::PrintResult::Printed);
        const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        auto box = [&](const QString &word) {
            const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>").arg(QRegularExpression::escape(word)));
            const auto m = re.match(html);
            return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                                : QRectF();
        };
        const double ratio = width / 612.0;
        // The title, centred at baseline 57 in 18-point Helvetica bold.
        const QRectF little = box(QStringLiteral("Little"));
        QVERIFY2(!little.isNull(), qPrintable(html.left(2000)));
        QVERIFY(little.bottom() > 50 && little.bottom() < 64);
        QVERIFY2(qAbs(little.height() - 18 * ratio * 1.15) < 3, qPrintable(QString::number(little.height())));
        const QRectF hen = box(QStringLiteral("Hen"));
        const QRectF the = box(QStringLiteral("The"));
        QVERIFY2(qAbs((the.left() + hen.right()) / 2 - width / 2) < 2, qPrintable(QStringLiteral("%1 %2 %3").arg(the.left()).arg(hen.right()).arg(width)));
        // The body starts at the margin.
        const QRectF once = box(QStringLiteral("Once"));
        QVERIFY2(qAbs(once.left() - 40 * ratio) < 1.5, qPrintable(QString::number(once.left())));
        QVERIFY(qAbs(once.height() - 12 * ratio * 1.15) < 2.5);
    }
};

QTEST_MAIN(TestPrintingRender)
#include "test_printing_render.moc"
