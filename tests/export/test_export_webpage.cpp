// The web-page export: whole pages against golden files, the heading taken from the
// file name, the passage cell, and the answers and word tables.
#include "export/TextExport.h"
#include "export/WebPageExport.h"

#include "ExportFixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Accented letters, quotes, an ampersand and markup-like text, two lines and a
// second paragraph, a tab indent; five gaps.
const QString kGoldenText =
    QStringLiteral("Le caf\u00E9 est \"chaud\" & <b>noir</b>,\n\tdit Zo\u00E9.\n\nFin.");
const QList<int> kGoldenGaps = {2, 4, 5, 6, 8};
constexpr quint32 kGoldenSeed = 7;

QByteArray readGolden(const QString &name)
{
    // The footer link's address is a build setting: the files hold a placeholder.
    QFile f(QStringLiteral(OBLENTA_EXPORT_GOLDEN "/") + name);
    return f.open(QIODevice::ReadOnly)
        ? f.readAll().replace("@MAKER_URL@", WebPageExport::HomePageAddress().toUtf8())
        : QByteArray();
}

QByteArray page(const QString &kind, const ClozeDataClass &p, const QString &heading = QStringLiteral("Test"),
                quint32 seed = 1)
{
    QRandomGenerator random(seed);
    return WebPageExport::WebPage(kind, heading, p, random);
}

// The lines of a page, each without its line feed.
QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.constLast().isEmpty())
        out.removeLast();
    return out;
}

struct Table
{
    QStringList cells;   // cell texts, in order
    QList<int> rowEnds;  // after which cells (1-based) a "</TR>" stands
    QString rest;        // what follows the last cell
};

// Splits the body of a table (the part after its head) into its cells.
Table cellsOf(const QString &table)
{
    static const QString start = QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>");
    static const QString end = QStringLiteral("</FONT></TD>");
    Table t;
    const qsizetype headEnd = table.indexOf(QLatin1Char('\n'), table.indexOf(QLatin1Char('\n')) + 1);
    QString body = table.mid(headEnd + 1);
    while (body.startsWith(start)) {
        const qsizetype close = body.indexOf(end);
        t.cells << body.mid(start.size(), close - start.size());
        body = body.mid(close + end.size());
        if (body.startsWith(QLatin1String("</TR>"))) {
            t.rowEnds << int(t.cells.size());
            body = body.mid(5);
        }
    }
    t.rest = body;
    return t;
}

QString tableHead(const QString &heading)
{
    const QString tag = QStringLiteral(
        "<table cellpadding=\"2\" cellspacing=\"2\" border=\"1\" width=\"80%\" align=\"center\">");
    return tag + QStringLiteral("<tr align=\"center\">\n<td valign=\"top\" bgcolor=\"#ccccff\"><font color=\"#990000\"><b>")
        + heading + QStringLiteral("</b></font><br></table>") + tag + QLatin1Char('\n');
}

} // namespace

class TestExportWebPage : public QObject
{
    Q_OBJECT
private slots:
    // whole pages
    void goldenPages_data();
    void goldenPages();
    void pageIsUtf8AndEscaped();
    void headings_data();
    void headings();
    void passageCell_data();
    void passageCell();

    // tables
    void tables_data();
    void tables();
    void answersNumberGapsOnly();
    void wordTableOrderComesFromTheGenerator();
    void emptyGapWordStillEnds();
    void storedTabsShowAsBlanks();
};

void TestExportWebPage::goldenPages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("lineCount");
    // The page's lines, and one more for each of the passage's three line ends.
    QTest::newRow("Passage") << WebPageExport::KindPassage() << "Cloze Passage.html" << 37;
    QTest::newRow("Passage Wordlist") << WebPageExport::KindPassageWordlist() << "Cloze Passage2.html" << 44;
    QTest::newRow("Answers") << WebPageExport::KindAnswers() << "Cloze Answers.html" << 41;
}

void TestExportWebPage::goldenPages()
{
    QFETCH(QString, kind);
    QFETCH(QString, golden);
    QFETCH(int, lineCount);
    const ClozeDataClass p = ExportFixture::Passage(kGoldenText, kGoldenGaps);
    const QByteArray actual =
        page(kind, p, WebPageExport::Heading(golden), kGoldenSeed);
    const QByteArray expected = readGolden(golden);
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(actual, expected);
    QCOMPARE(actual.count('\n'), lineCount);
    QVERIFY(actual.endsWith("\n</html>\n"));
}

// The page says UTF-8 and is UTF-8; nothing from the passage or the name becomes
// markup; the footer link calls no script.
void TestExportWebPage::pageIsUtf8AndEscaped()
{
    const ClozeDataClass p = ExportFixture::Passage(
        QStringLiteral("<script>alert(1)</script> caf\u00E9 <b>x</b> & \"q\" Zo\u00E9"), {4});
    for (const QString &kind : {WebPageExport::KindPassage(), WebPageExport::KindPassageWordlist(),
                                WebPageExport::KindAnswers()}) {
        const QByteArray bytes = page(kind, p, QStringLiteral("<i>Week</i> & \"3\""));
        const QList<QByteArray> l = lines(bytes);
        QCOMPARE(l.value(4), QByteArray("content=\"text/html; charset=UTF-8\">"));
        QVERIFY(bytes.contains("{1}________________"));
        QVERIFY(bytes.contains("Zo\xC3\xA9"));
        QVERIFY(!bytes.contains("<script"));
        QVERIFY(!bytes.contains("<b>x"));
        QVERIFY(!bytes.contains("<i>"));
        QVERIFY(bytes.contains("&lt;script&gt;alert"));
        QVERIFY(bytes.contains("&lt;b&gt;x&lt;/b&gt;"));
        QVERIFY(bytes.contains("&amp; &quot;q&quot;"));
        QVERIFY(l.value(10).contains("<big><big>&lt;i&gt;Week&lt;/i&gt; &amp; &quot;3&quot;</big></big>"));
        QVERIFY(!bytes.contains("setMsg"));
        QVERIFY(!bytes.contains("onmouse"));
        QVERIFY(bytes.contains("<A HREF=" + WebPageExport::HomePageAddress().toUtf8()
                               + ">Visit The Vext Software Home Page</A>"));
    }
}

void TestExportWebPage::headings_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("heading");
    QTest::newRow("suggested name") << "Cloze Passage.html" << "Cloze Passage";
    QTest::newRow("second suggested name") << "Cloze Passage2.html" << "Cloze Passage2";
    QTest::newRow(".htm") << "Week 3.htm" << "Week 3";
    QTest::newRow("first .htm counts") << "notes.htm.html" << "notes";
    QTest::newRow("capital letters") << "NOTES.HTML" << "NOTES";
    QTest::newRow("no .htm: the whole name") << "page.txt" << "page.txt";
    QTest::newRow("markup in the name") << "<b>a</b> & \"b\".html" << "<b>a</b> & \"b\"";
}

void TestExportWebPage::headings()
{
    QFETCH(QString, fileName);
    QFETCH(QString, heading);
    QCOMPARE(WebPageExport::Heading(fileName), heading);
    const QList<QByteArray> l = lines(page(WebPageExport::KindPassage(), ExportFixture::Passage(QStringLiteral("a")),
                                           WebPageExport::Heading(fileName)));
    QCOMPARE(l.value(10), "<td valign=\"top\" bgcolor=\"#ccccff\"><big><font color=\"#990000\"><b><big><big>"
                              + heading.toHtmlEscaped().toUtf8() + "</big></big></b></font></big><br>");
}

// The passage cell: the passage escaped, each of its lines ended by a line break
// ("<br>") and a line feed, so a browser shows the lines and the empty lines between
// paragraphs as the passage has them; a tab shows as a blank. After the passage, the
// line breaks of the kind.
void TestExportWebPage::passageCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("empty passage") << "" << WebPageExport::KindPassage() << QByteArray("<br>") << 34;
    QTest::newRow("empty passage, word list") << "" << WebPageExport::KindPassageWordlist()
                                              << QByteArray("<br><br><br>") << 41;
    QTest::newRow("empty passage, answers") << "" << WebPageExport::KindAnswers() << QByteArray("<br>") << 38;
    QTest::newRow("one line") << "A <cat>." << WebPageExport::KindPassage() << QByteArray("A &lt;cat&gt;.<br>") << 34;
    QTest::newRow("three lines") << "One.\nTwo &\nThree" << WebPageExport::KindAnswers()
                                 << QByteArray("One.<br>\nTwo &amp;<br>\nThree<br>") << 40;
    QTest::newRow("paragraphs, a tab indent, a last line end")
        << "One.\n\n\tTwo\tthree.\n" << WebPageExport::KindPassageWordlist()
        << QByteArray("One.<br>\n<br>\n Two three.<br>\n<br><br><br>") << 44;
}

void TestExportWebPage::passageCell()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QByteArray, cell);
    QFETCH(int, lineCount);
    const ClozeDataClass p = ExportFixture::Passage(text);
    const QByteArray bytes = page(kind, p);
    QCOMPARE(bytes.count('\n'), lineCount);
    const QByteArray cellStart = "<tr>\n<td valign=\"top\">\n";
    QVERIFY(bytes.indexOf(cellStart) == lines(bytes).mid(0, 17).join('\n').size() + 1);
    const qsizetype from = bytes.indexOf(cellStart) + cellStart.size();
    const qsizetype to = bytes.indexOf("\n</td>\n", from);
    QCOMPARE(bytes.mid(from, to - from), cell);
}

void TestExportWebPage::tables_data()
{
    QTest::addColumn<int>("gapCount");
    QTest::addColumn<QList<int>>("rowEnds");
    QTest::newRow("no gaps") << 0 << QList<int>{};
    QTest::newRow("one gap") << 1 << QList<int>{};
    QTest::newRow("four gaps") << 4 << QList<int>{4};
    QTest::newRow("five gaps") << 5 << QList<int>{4};
    QTest::newRow("nine gaps") << 9 << QList<int>{4, 8};
}

// Both tables: the head, one cell per gap, "</TR>" after every fourth cell only,
// "</TABLE>" and no line end. The word table holds the answers' words, in some order.
void TestExportWebPage::tables()
{
    QFETCH(int, gapCount);
    QFETCH(QList<int>, rowEnds);
    const QStringList words = {QStringLiteral("ant"), QStringLiteral("Bee"), QStringLiteral("bee"),
                               QStringLiteral("cat"), QStringLiteral("a&b"), QStringLiteral("dog"),
                               QStringLiteral("\u00E9lan"), QStringLiteral("fox"), QStringLiteral("<gnu>")};
    QList<int> gaps;
    for (int k = 1; k <= gapCount; ++k)
        gaps << k;
    const ClozeDataClass p = ExportFixture::Passage(words.join(QLatin1Char(' ')) + QStringLiteral(" end"), gaps);

    const QString answers = WebPageExport::BuildAnswersExportHTML(p);
    QVERIFY(answers.startsWith(tableHead(QStringLiteral("Cloze Answers"))));
    const Table a = cellsOf(answers);
    QCOMPARE(a.rowEnds, rowEnds);
    QCOMPARE(a.rest, QStringLiteral("</TABLE>"));
    QCOMPARE(a.cells.size(), gapCount);
    QStringList expected;
    for (int n = 1; n <= gapCount; ++n)
        expected << QStringLiteral("{%1} ").arg(n) + words[n - 1].toHtmlEscaped();
    QCOMPARE(a.cells, expected);

    QRandomGenerator random(3);
    const QString list = WebPageExport::BuildWordlistExportHTML(p, random);
    QVERIFY(list.startsWith(tableHead(QStringLiteral("Word List"))));
    const Table w = cellsOf(list);
    QCOMPARE(w.rowEnds, rowEnds);
    QCOMPARE(w.rest, QStringLiteral("</TABLE>"));
    QStringList drawn = w.cells;
    QStringList all = words.mid(0, gapCount);
    for (QString &word : all)
        word = word.toHtmlEscaped();
    drawn.sort();
    all.sort();
    QCOMPARE(drawn, all);
}

void TestExportWebPage::answersNumberGapsOnly()
{
    const ClozeDataClass p = ExportFixture::Passage(QStringLiteral("a b c d e f"), {2, 5, 6});
    QCOMPARE(cellsOf(WebPageExport::BuildAnswersExportHTML(p)).cells,
             (QStringList{QStringLiteral("{1} b"), QStringLiteral("{2} e"), QStringLiteral("{3} f")}));
    // The same numbers as the markers in the passage above the table.
    QCOMPARE(TextExport::BuildPassageExport(p),
             QStringLiteral("a {1}________________ c d {2}________________ {3}________________"));
}

// The same seed gives the same order; over many seeds every order of three words
// comes out, each about equally often.
void TestExportWebPage::wordTableOrderComesFromTheGenerator()
{
    const ClozeDataClass p = ExportFixture::Passage(QStringLiteral("ant bee cat"), {1, 2, 3});
    QRandomGenerator first(42), second(42);
    QCOMPARE(WebPageExport::BuildWordlistExportHTML(p, first), WebPageExport::BuildWordlistExportHTML(p, second));

    QHash<QString, int> seen;
    const int runs = 6000;
    for (int seed = 0; seed < runs; ++seed) {
        QRandomGenerator random(quint32(seed) + 1000u);
        ++seen[cellsOf(WebPageExport::BuildWordlistExportHTML(p, random)).cells.join(QLatin1Char(' '))];
    }
    QCOMPARE(seen.size(), 6);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() > runs / 6 * 8 / 10 && it.value() < runs / 6 * 12 / 10, qPrintable(it.key()));
}

// A gap whose word is empty (a damaged document) gets no cell; the table still ends.
void TestExportWebPage::emptyGapWordStillEnds()
{
    ClozeDataClass p = ExportFixture::Passage(QStringLiteral("ant bee cat dog eel"), {1, 2, 3, 4, 5});
    p.Words[qsizetype(p.WordPositions[2])] = QString();
    QRandomGenerator random(5);
    const Table w = cellsOf(WebPageExport::BuildWordlistExportHTML(p, random));
    QStringList drawn = w.cells;
    drawn.sort();
    QCOMPARE(drawn, (QStringList{QStringLiteral("ant"), QStringLiteral("cat"), QStringLiteral("dog"),
                                 QStringLiteral("eel")}));
    QCOMPARE(w.rowEnds, QList<int>{4});
    QCOMPARE(w.rest, QStringLiteral("</TABLE>"));
}

// A document saved before tabs parted words: its tabs show as blanks in the page and
// in both tables, and its candidate words of tabs alone are no gaps.
void TestExportWebPage::storedTabsShowAsBlanks()
{
    const ClozeDataClass p = ExportFixture::StoredWithTabs(QStringLiteral("~ Name~Age ~~\nx~y"), {1, 2, 3, 4});
    QCOMPARE(cellsOf(WebPageExport::BuildAnswersExportHTML(p)).cells,
             (QStringList{QStringLiteral("{1} Name Age"), QStringLiteral("{2} x y")}));
    QRandomGenerator random(9);
    QStringList words = cellsOf(WebPageExport::BuildWordlistExportHTML(p, random)).cells;
    words.sort();
    QCOMPARE(words, (QStringList{QStringLiteral("Name Age"), QStringLiteral("x y")}));
    const QByteArray bytes = page(WebPageExport::KindAnswers(), p);
    QVERIFY(!bytes.contains('\t'));
    QVERIFY(bytes.contains("\n  {1}________________   <br>\n{2}________________<br>\n"));
}

QTEST_APPLESS_MAIN(TestExportWebPage)
#include "test_export_webpage.moc"
