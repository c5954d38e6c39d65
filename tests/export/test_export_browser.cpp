// The three web pages in a real browser: Chromium, headless, reads each page and
// hands back its document tree, which is checked for what a reader sees: the
// heading of the file name, accented letters, passage text that stays text, tables
// of four cells to a row, and the passage's lines and paragraphs where the browser
// lays them out.
#include "export/WebPageExport.h"

#include "ExportFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

namespace {

const QString kPassage = QStringLiteral(
    "Le caf\u00E9 est \"chaud\" & <b>x</b>, dit Zo\u00E9. <script>document.title='changed'</script> <b>y</b> ant "
    "bee.");

QString chromium()
{
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

int count(const QString &text, const QString &what)
{
    return int(text.count(what));
}

} // namespace

class TestExportBrowser : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_chromium;

    // The document tree of a page file, as the browser serialises it.
    QString dumpDom(const QString &file);

private slots:
    void initTestCase();
    void pageInTheBrowser_data();
    void pageInTheBrowser();
    void linesInTheBrowser_data();
    void linesInTheBrowser();
};

void TestExportBrowser::initTestCase()
{
    m_chromium = chromium();
    if (m_chromium.isEmpty())
        QSKIP("Chromium is not installed (scripts/install-deps.sh --tests installs it): the pages are not "
              "checked in a browser");
    QVERIFY(m_dir.isValid());
}

QString TestExportBrowser::dumpDom(const QString &file)
{
    QProcess browser;
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    const QString profile = m_dir.filePath(QStringLiteral("profile-") + QFileInfo(file).completeBaseName().left(8)
                                           + QString::number(QRandomGenerator::global()->generate()));
    browser.start(m_chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                               QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                               QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                               QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile,
                               QStringLiteral("--window-size=1280,1000"),
                               QStringLiteral("--dump-dom"),
                               QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
    if (!browser.waitForFinished(120000)) {
        browser.kill();
        browser.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

void TestExportBrowser::pageInTheBrowser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tableHeading");
    QTest::newRow("Passage") << WebPageExport::KindPassage() << QString();
    QTest::newRow("Passage Wordlist") << WebPageExport::KindPassageWordlist() << QStringLiteral("Word List");
    QTest::newRow("Answers") << WebPageExport::KindAnswers() << QStringLiteral("Cloze Answers");
}

void TestExportBrowser::pageInTheBrowser()
{
    QFETCH(QString, kind);
    QFETCH(QString, tableHeading);

    // Seven gaps: café, chaud, &, <b>x</b>, Zoé, ant, bee; two rows in the tables.
    const ClozeDataClass p = ExportFixture::Passage(kPassage, {2, 4, 5, 6, 8, 12, 13});
    // An unclosed "<i>" would slant the rest of the page if it were markup.
    const QString name = QStringLiteral("Caf\u00E9 <i>week & \"3\" ") + kind + QStringLiteral(".html");
    const QString file = m_dir.filePath(name);
    {
        QRandomGenerator random(11);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(WebPageExport::WebPage(kind, WebPageExport::Heading(name), p, random));
    }

    const QString dom = dumpDom(file);
    QVERIFY2(dom.contains(QLatin1String("</html>")), "the browser gave no document");

    // The page's own title; the passage's script neither ran nor became an element.
    QVERIFY(dom.contains(QLatin1String("<title>Oblenta Web Page</title>")));
    QCOMPARE(count(dom, QStringLiteral("<script")), 0);
    QVERIFY(dom.contains(QLatin1String("&lt;script&gt;document.title='changed'&lt;/script&gt;")));

    // Markup in the passage and in the name is text; the only bold elements are the
    // page's own headings.
    QCOMPARE(count(dom, QStringLiteral("<b>")), tableHeading.isEmpty() ? 1 : 2);
    QCOMPARE(count(dom, QStringLiteral("<i>")), 0);

    // The heading is the file name's, accents and all.
    QVERIFY(dom.contains(QStringLiteral("<big><big>Caf\u00E9 &lt;i&gt;week &amp; \"3\" ") + kind
                         + QStringLiteral("</big></big>")));
    // "é" reads as "é": the page's declared encoding matches its bytes.
    QVERIFY(dom.contains(QStringLiteral(
        "Le {1}________________ est \"{2}________________\" {3}________________ {4}________________, dit "
        "{5}________________. &lt;script&gt;document.title='changed'&lt;/script&gt; &lt;b&gt;y&lt;/b&gt; "
        "{6}________________ {7}________________.")));
    QVERIFY(!dom.contains(QStringLiteral("\u00C3")));

    // The footer link is there.
    QVERIFY(dom.contains(QLatin1String(">Visit The Vext Software Home Page</a>")));

    if (tableHeading.isEmpty()) {
        QVERIFY(!dom.contains(QLatin1String("width=\"155\"")));
        return;
    }
    QVERIFY(dom.contains(QStringLiteral("<b>") + tableHeading + QStringLiteral("</b>")));

    // The table of words: rows of four cells, the last row holding the rest.
    const qsizetype first = dom.indexOf(QLatin1String("width=\"155\""));
    QVERIFY(first > 0);
    const qsizetype start = dom.lastIndexOf(QLatin1String("<table"), first);
    const qsizetype end = dom.indexOf(QLatin1String("</table>"), first);
    const QString table = dom.mid(start, end - start);
    QList<int> cellsPerRow;
    static const QRegularExpression row(QStringLiteral("<tr[ >](.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = row.globalMatch(table); it.hasNext();)
        cellsPerRow << int(it.next().captured(1).count(QLatin1String("<td")));
    QCOMPARE(cellsPerRow, (QList<int>{4, 3}));
    for (const QString &word : {QStringLiteral("caf\u00E9"), QStringLiteral("chaud"), QStringLiteral("&amp;"),
                                QStringLiteral("&lt;b&gt;x&lt;/b&gt;"), QStringLiteral("Zo\u00E9"),
                                QStringLiteral("ant"), QStringLiteral("bee")})
        QVERIFY2(table.contains(word), qPrintable(word));
    if (kind == WebPageExport::KindAnswers()) {
        QVERIFY(table.contains(QStringLiteral("{1} caf\u00E9")));
        QVERIFY(table.contains(QStringLiteral("{7} bee")));
    }
}

void TestExportBrowser::linesInTheBrowser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Passage") << WebPageExport::KindPassage();
    QTest::newRow("Passage Wordlist") << WebPageExport::KindPassageWordlist();
    QTest::newRow("Answers") << WebPageExport::KindAnswers();
}

// A poem of two stanzas, the second line indented with a tab: the browser lays out
// each line of the passage on a line of its own, one line height below the one
// before, and leaves one empty line between the stanzas.
void TestExportBrowser::linesInTheBrowser()
{
    QFETCH(QString, kind);
    const ClozeDataClass p = ExportFixture::Passage(
        QStringLiteral("Roses are red,\n\tviolets are blue.\n\nSugar is sweet\nand so are you."), {2, 7});
    QRandomGenerator random(3);
    QByteArray bytes = WebPageExport::WebPage(kind, QStringLiteral("Poem"), p, random);

    // The test's own measuring script, added to a copy of the page: for every piece
    // of text in the passage cell, where the browser put it (the top of each of its
    // line boxes) and what it says.
    const QByteArray measure = R"(<script>
(function () {
  var cells = document.querySelectorAll('td'), cell = null;
  for (var i = 0; i < cells.length; ++i)
    if (cells[i].textContent.indexOf('Roses') >= 0 && !cells[i].querySelector('td')) cell = cells[i];
  var out = [], range = document.createRange();
  var walk = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
  for (var n = walk.nextNode(); n; n = walk.nextNode()) {
    if (!n.data.trim()) continue;
    range.selectNodeContents(n);
    var rects = range.getClientRects(), tops = [];
    for (var r = 0; r < rects.length; ++r)
      if (rects[r].width > 0 && tops.indexOf(Math.round(rects[r].top)) < 0) tops.push(Math.round(rects[r].top));
    out.push(tops.join(',') + '|' + n.data.replace(/\s+/g, ' ').trim());
  }
  var pre = document.createElement('pre');
  pre.id = 'measured';
  pre.textContent = out.join('\n');
  document.body.appendChild(pre);
})();
</script>
)";
    QVERIFY(bytes.contains("</body>"));
    bytes.replace("</body>", measure + "</body>");
    const QString file = m_dir.filePath(QStringLiteral("lines ") + kind + QStringLiteral(".html"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    const QString dom = dumpDom(file);
    static const QRegularExpression measured(QStringLiteral("<pre id=\"measured\">(.*?)</pre>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = measured.match(dom);
    QVERIFY2(m.hasMatch(), "the browser measured nothing");

    QStringList texts;
    QList<int> tops;
    for (const QString &piece : m.captured(1).split(QLatin1Char('\n'))) {
        texts << piece.section(QLatin1Char('|'), 1);
        // A piece laid out over several lines would run lines of the passage together.
        const QStringList pieceTops = piece.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','));
        QCOMPARE(pieceTops.size(), 1);
        tops << pieceTops.first().toInt();
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Roses {1}________________ red,"),
                                 QStringLiteral("violets are blue."), QStringLiteral("{2}________________ is sweet"),
                                 QStringLiteral("and so are you.")}));
    const int line = tops[1] - tops[0];
    QVERIFY2(line > 5, qPrintable(m.captured(1)));
    QCOMPARE(tops[3] - tops[2], line);
    // The empty line between the stanzas.
    QVERIFY2(qAbs(tops[2] - tops[1] - 2 * line) <= 1, qPrintable(m.captured(1)));
}

QTEST_GUILESS_MAIN(TestExportBrowser)
#include "test_export_browser.moc"
