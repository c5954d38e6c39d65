// The Jumble line builder: each line is exactly the line that measuring the whole line
// text at every step gives, although it adds up the widths of its tokens instead while
// the line is clearly shorter or longer than the wrap width, and gives up on a run as
// soon as it is clearly too long.

#include "PrintingFixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace PrintingFixture;

namespace {

bool IsBlank(const QString &t)
{
    return t == QStringLiteral(" ");
}

// The line builder as the worksheet describes it, with the line text measured as a
// whole at every step: leading blanks left out; each run (the tokens between two
// blanks) added with the blanks before it while the line text stays within the width;
// the line wraps at the blanks before a run that does not fit; a run too long for a
// whole line breaks where the line is full (a token wider than the line alone); a
// line end ends the line and is no part of its text.
void CreateLineByWholeText(PrintGraphics &g, int64_t width, int64_t &index, QString &line)
{
    const QVector<QString> &body = Printing::BodyTextWords;
    line.clear();
    const int64_t upper = Printing::UBound1(body);
    const auto fits = [&](const QString &text) { return !(width < int64_t(std::trunc(g.TextWidth(text)))); };
    if (index < 1)
        index = 1;
    while (index <= upper && IsBlank(body[index]))
        ++index;
    while (index <= upper) {
        if (Printing::IsLineBreak(body[index])) {
            ++index;
            return;
        }
        int64_t b = index;
        while (b <= upper && IsBlank(body[b]))
            ++b;
        if (b > upper || Printing::IsLineBreak(body[b])) {
            index = b;
            continue;
        }
        QString candidate = line + QString(b - index, QLatin1Char(' '));
        int64_t e = b;
        while (e <= upper && !IsBlank(body[e]) && !Printing::IsLineBreak(body[e]))
            candidate += body[e++];
        if (fits(candidate)) {
            line = candidate;
            index = e;
            continue;
        }
        if (!line.isEmpty())
            return;
        int64_t k = b;
        do
            line += body[k++];
        while (k <= upper && !IsBlank(body[k]) && !Printing::IsLineBreak(body[k]) && fits(line + body[k]));
        index = k;
        return;
    }
}

} // namespace

class TestPrintingLineLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetFormats(); }

    void linesAsMeasuredWhole_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Times 12") << "Times" << 12.0 << false << false;
        QTest::newRow("Helvetica 11.7 bold") << "Helvetica" << 11.700000286102295 << true << false;
        QTest::newRow("DejaVu Sans 9 italic") << "DejaVu Sans" << 9.0 << false << true;
        QTest::newRow("Liberation Mono 30") << "Liberation Mono" << 30.0 << false << false;
    }
    void linesAsMeasuredWhole()
    {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // Blanks (most often), words, punctuation, other separators, tabs (whose width
        // depends on where they stand), line breaks, letters with marks, Greek and
        // Cyrillic, a gap, and a word wider than most lines.
        const QStringList pool = {
            QStringLiteral("the"), QStringLiteral("little"), QStringLiteral("red"), QStringLiteral("hen"),
            QStringLiteral("planted"), QStringLiteral("wheat"), QStringLiteral("a"), QStringLiteral("I"),
            QStringLiteral("M\u00e4rz"), QStringLiteral("e\u0301te\u0301"), QStringLiteral("\u03b3\u03ac\u03c4\u03bf\u03c2"),
            QStringLiteral("\u0441\u043e\u0431\u0430\u043a\u0430"), QStringLiteral("."), QStringLiteral(","),
            QStringLiteral("!"), QStringLiteral("\u201d"), QStringLiteral("("), QStringLiteral("\""),
            QStringLiteral("\u2013"), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("________________"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral("Rumpelstilzchen").repeated(4), QStringLiteral("WWWWWWWW"), QStringLiteral("iiiiiiii"),
        };
        QRandomGenerator rng(20240517);
        for (int round = 0; round < 12; ++round) {
            Printing::BodyTextWords = {QString()};
            const int n = 150 + int(rng.bounded(250));
            for (int i = 0; i < n; ++i)
                Printing::BodyTextWords.append(pool[qsizetype(rng.bounded(int(pool.size())))]);
            const int64_t width = 40 + int64_t(rng.bounded(560));

            PrintGraphics g(QSizeF(612, 792));
            PrintGraphics reference(QSizeF(612, 792));
            for (PrintGraphics *c : {&g, &reference}) {
                c->TextFont = font;
                c->TextSize = size;
                c->Bold = bold;
                c->Italic = italic;
            }
            int64_t index = 1, expectedIndex = 1;
            int lines = 0;
            while (expectedIndex <= Printing::UBound1(Printing::BodyTextWords)) {
                QString line, expected;
                CreateLineByWholeText(reference, width, expectedIndex, expected);
                Printing::CreateLine(g, width, index, line);
                QVERIFY2(line == expected && index == expectedIndex,
                         qPrintable(QStringLiteral("round %1, line %2, width %3:\n  built:    [%4] up to %5\n  expected: [%6] up to %7")
                                        .arg(round)
                                        .arg(lines)
                                        .arg(width)
                                        .arg(line)
                                        .arg(index)
                                        .arg(expected)
                                        .arg(expectedIndex)));
                ++lines;
            }
            QVERIFY(lines > 1);
        }
    }
};

QTEST_MAIN(TestPrintingLineLayout)
#include "test_printing_linelayout.moc"
