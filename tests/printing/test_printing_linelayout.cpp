// The Jumble line builder: each line is exactly the line that measuring the whole line
// text at every step gives, although it adds up the widths of its tokens instead while
// the line is clearly shorter or longer than the wrap width.

#include "PrintingFixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace PrintingFixture;

namespace {

// The line builder as the worksheet describes it: the line text as built so far is
// measured as a whole after each token.
void CreateLineByWholeText(PrintGraphics &g, int64_t width, int64_t &index, QString &line)
{
    line.clear();
    const int64_t upper = Printing::UBound1(Printing::BodyTextWords);
    if (index < 1)
        index = 1;
    const int64_t start = index;
    while (index <= upper) {
        const QString before = line;
        line += Printing::BodyTextWords[qsizetype(index)];
        if (!(index < upper && Globals::IsTrailingPunctuation(Printing::BodyTextWords[qsizetype(index + 1)])))
            line += QLatin1Char(' ');
        const int64_t w = int64_t(std::trunc(g.TextWidth(line)));
        if (width < w && index > start) {
            line = before;
            return;
        }
        const bool lineBreak = Printing::IsLineBreak(Printing::BodyTextWords[qsizetype(index)]);
        ++index;
        if (lineBreak || width < w)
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
        // Words, punctuation that sticks to the word before it, other separators, tabs
        // (whose width depends on where they stand), line breaks, letters with marks,
        // Greek and Cyrillic, and a word wider than most lines.
        const QStringList pool = {
            QStringLiteral("the"), QStringLiteral("little"), QStringLiteral("red"), QStringLiteral("hen"),
            QStringLiteral("planted"), QStringLiteral("wheat"), QStringLiteral("a"), QStringLiteral("I"),
            QStringLiteral("M\u00e4rz"), QStringLiteral("e\u0301te\u0301"), QStringLiteral("\u03b3\u03ac\u03c4\u03bf\u03c2"),
            QStringLiteral("\u0441\u043e\u0431\u0430\u043a\u0430"), QStringLiteral("."), QStringLiteral(","),
            QStringLiteral("!"), QStringLiteral("\u201d"), QStringLiteral("("), QStringLiteral("\""),
            QStringLiteral("\u2013"), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral(" ________________ "),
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
