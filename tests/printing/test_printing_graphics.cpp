// The drawing context of worksheet pages: measuring follows the text state in force
// whatever was measured before, and on a device the texts, lines and fills come out in
// their own fonts and at their own places whatever was drawn before them.

#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "printing/PrintGraphics.h"

namespace {

struct TextState
{
    const char *font;
    double size;
    bool bold, italic, underline;
};

const TextState kStates[] = {
    {"Times", 12, false, false, false},     {"Times", 12, true, false, false},
    {"Times", 12, false, true, false},      {"Times", 12, false, false, true},
    {"Helvetica", 12, false, false, false}, {"Times", 12.5, false, false, false},
    {"DejaVu Sans", 9, true, true, false},
};

void Apply(PrintGraphics &g, const TextState &s)
{
    g.TextFont = QString::fromLatin1(s.font);
    g.TextSize = s.size;
    g.Bold = s.bold;
    g.Italic = s.italic;
    g.Underline = s.underline;
}

QString Tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

QByteArray Run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

} // namespace

class TestPrintingGraphics : public QObject
{
    Q_OBJECT

private slots:
    // Texts holding characters whose width depends on where they stand are measured
    // whole; a character beyond the first plane is one character, not two halves.
    void measuresAloneTellsPositionDependentCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("alone");
        QTest::newRow("plain") << QStringLiteral("porridge") << true;
        QTest::newRow("emoji") << QStringLiteral("bear \U0001F43B") << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("soft hyphen") << QStringLiteral("por\u00ADridge") << false;
        QTest::newRow("astral format character") << QStringLiteral("a\U000E0001") << false;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << true;
    }
    void measuresAloneTellsPositionDependentCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, alone);
        QCOMPARE(PrintGraphics::MeasuresAlone(text), alone);
    }

    // One context measures texts in many states, back and forth; each answer is what a
    // fresh context in that state gives.
    void measuresInTheStateInForce()
    {
        const QStringList texts = {QStringLiteral("Hen"), QStringLiteral("hen."), QStringLiteral(" "),
                                   QStringLiteral("Wer hilft mir?"), QStringLiteral("WWW iii"), QStringLiteral("Xy")};
        PrintGraphics g(QSizeF(612, 792));
        for (int pass = 0; pass < 3; ++pass) {
            for (const TextState &s : kStates) {
                for (const QString &t : texts) {
                    PrintGraphics fresh(QSizeF(612, 792));
                    Apply(g, s);
                    Apply(fresh, s);
                    const QString what = QStringLiteral("%1 %2 bold %3 italic %4: %5")
                                             .arg(QString::fromLatin1(s.font))
                                             .arg(s.size)
                                             .arg(s.bold)
                                             .arg(s.italic)
                                             .arg(t);
                    QVERIFY2(g.TextWidth(t) == fresh.TextWidth(t), qPrintable(what));
                    for (double wrap : {40.0, 500.0})
                        QVERIFY2(g.TextHeight(t, wrap) == fresh.TextHeight(t, wrap), qPrintable(what));
                    QVERIFY2(g.TextAscent() == fresh.TextAscent(), qPrintable(what));
                }
            }
        }
        // Different states do measure differently (the check above means something).
        Apply(g, kStates[0]);
        const double times = g.TextWidth(QStringLiteral("Wer hilft mir?"));
        Apply(g, kStates[1]);
        QVERIFY(g.TextWidth(QStringLiteral("Wer hilft mir?")) != times);
        QVERIFY(g.TextHeight(QStringLiteral("Wer hilft mir?"), 40) > g.TextHeight(QStringLiteral("Wer hilft mir?"), 500));
    }

    // Texts in alternating formats, lines and fills between them: on the page each word
    // starts where it was drawn and is as wide as its own format measures it, and each
    // line and fill lies where it was drawn, in points.
    void deviceStateFollowsEachDrawing()
    {
        if (Tool(QStringLiteral("pdftotext")).isEmpty() || Tool(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdftoppm) is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        struct Word
        {
            QString text;
            int state;
            double x, y, width;
        };
        QList<Word> words;
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::Letter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            PrintGraphics g(&pdf);
            const int order[] = {0, 4, 0, 1, 1, 6, 2, 0, 5, 4};
            double y = 60;
            for (int i = 0; i < int(std::size(order)); ++i) {
                const TextState &s = kStates[order[i]];
                Apply(g, s);
                g.Underline = false;
                const QString text = QStringLiteral("Wolf%1").arg(i);
                const double x = 40 + 37 * i;
                g.DrawString(text, x, y);
                g.DrawString(QStringLiteral(" "), x + g.TextWidth(text), y);
                words << Word{text, order[i], x, y, g.TextWidth(text)};
                if (i % 3 == 1) {
                    // A ruled line and a filled box, in points, after a text.
                    g.PenWidth = g.PenHeight = 4;
                    g.DrawLine(100, y + 20, 500, y + 20);
                    g.PenWidth = g.PenHeight = 1;
                    g.FillRect(520, y + 10, 40, 20);
                }
                y += 60;
            }
            QVERIFY(g.NextPage());
            Apply(g, kStates[4]);
            g.DrawString(QStringLiteral("Wolf10"), 300, 100);
            words << Word{QStringLiteral("Wolf10"), 4, 300, 100, g.TextWidth(QStringLiteral("Wolf10"))};
            g.End();
        }

        const QString bbox = QString::fromUtf8(Run(Tool(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
        for (const Word &w : words) {
            const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">%1</word>").arg(w.text));
            const auto m = re.match(bbox);
            QVERIFY2(m.hasMatch(), qPrintable(w.text));
            const double left = m.captured(1).toDouble();
            const double right = m.captured(2).toDouble();
            QVERIFY2(qAbs(left - w.x) < 0.01, qPrintable(QStringLiteral("%1 starts at %2").arg(w.text).arg(left)));
            QVERIFY2(qAbs((right - left) - w.width) < 0.02,
                     qPrintable(QStringLiteral("%1 is %2 wide, its format measures %3").arg(w.text).arg(right - left).arg(w.width)));
        }

        // The first page at one pixel per point: the lines and boxes are there.
        Run(Tool(QStringLiteral("pdftoppm")), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-f"),
                                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file, dir.filePath(QStringLiteral("page"))});
        QDir d(dir.path());
        const QStringList pictures = d.entryList({QStringLiteral("page*.pgm")});
        QCOMPARE(pictures.size(), 1);
        const QImage page(d.filePath(pictures.first()));
        QVERIFY(!page.isNull());
        for (int i = 1; i < 10; i += 3) {
            const int y = 60 + 60 * i;
            QVERIFY2(qGray(page.pixel(300, y + 20)) < 60, qPrintable(QStringLiteral("line %1").arg(i)));
            QVERIFY2(qGray(page.pixel(300, y + 26)) > 200, qPrintable(QStringLiteral("below line %1").arg(i)));
            QVERIFY2(qGray(page.pixel(540, y + 20)) < 60, qPrintable(QStringLiteral("box %1").arg(i)));
            QVERIFY2(qGray(page.pixel(540, y + 35)) > 200, qPrintable(QStringLiteral("below box %1").arg(i)));
        }
    }
};

QTEST_MAIN(TestPrintingGraphics)
#include "test_printing_graphics.moc"
