#include "export/WebPageExport.h"

#include "export/GapWords.h"
#include "export/TextExport.h"

#include <QRandomGenerator>
#include <utility>

namespace WebPageExport {

namespace {

const QChar kLineEnd(u'\n');

// The page under construction: texts written as they are, or as lines.
class Page
{
public:
    void write(const QString &text) { m_text += text; }
    void line(const QString &text)
    {
        m_text += text;
        m_text += kLineEnd;
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

const QString kTableStart = QStringLiteral(
    "<table cellpadding=\"2\" cellspacing=\"2\" border=\"1\" width=\"80%\" align=\"center\">");
const QString kCellStart = QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>");
const QString kCellEnd = QStringLiteral("</FONT></TD>");

// The head of both tables: a one-cell table with the heading, then the start of the
// table that takes the cells.
void TableHead(Page &page, const QString &heading)
{
    page.write(kTableStart);
    page.line(QStringLiteral("<tr align=\"center\">"));
    page.write(QStringLiteral("<td valign=\"top\" bgcolor=\"#ccccff\"><font color=\"#990000\"><b>") + heading
               + QStringLiteral("</b></font><br>"));
    page.write(QStringLiteral("</table>"));
    page.line(kTableStart);
}

// The cells, four to a row: the HTML reader opens a row before each cell that stands
// outside one, so only the row ends are written.
void TableCells(Page &page, const QStringList &cells)
{
    qsizetype written = 0;
    for (const QString &cell : cells) {
        page.write(kCellStart + cell + kCellEnd);
        ++written;
        if (written % 4 == 0)
            page.write(QStringLiteral("</TR>"));
    }
    page.write(QStringLiteral("</TABLE>"));
}

void PassageCell(Page &page, const ClozeDataClass &passage, const QString &lineBreaks)
{
    page.line(QStringLiteral("<tr>"));
    page.line(QStringLiteral("<td valign=\"top\">"));
    // A browser takes a line feed for a blank: each line of the passage ends with a
    // line break of the page, so a poem, a dialogue or a list keeps its lines, and
    // the empty line between two paragraphs stays an empty line.
    page.write(Escaped(TextExport::BuildPassageExport(passage)).replace(kLineEnd, QStringLiteral("<br>\n")));
    page.line(lineBreaks);
    page.line(QStringLiteral("</td>"));
    page.line(QStringLiteral("</tr>"));
}

} // namespace

QString KindPassage() { return QStringLiteral("Passage"); }
QString KindPassageWordlist() { return QStringLiteral("Passage Wordlist"); }
QString KindAnswers() { return QStringLiteral("Answers"); }

QString HomePageAddress()
{
    // A build setting. It goes into the page unquoted, so the build refuses an
    // address holding a blank, a quotation mark, "<", ">", "=" or "`".
    return QStringLiteral(OBLENTA_MAKER_URL);
}

QString Heading(const QString &fileName)
{
    const qsizetype at = fileName.indexOf(QLatin1String(".htm"), 0, Qt::CaseInsensitive);
    return at < 0 ? fileName : fileName.left(at);
}

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString BuildAnswersExportHTML(const ClozeDataClass &passage)
{
    Page page;
    TableHead(page, QStringLiteral("Cloze Answers"));
    QStringList cells;
    int64_t n = 0;
    for (const QString &word : GapWords::InPassageOrder(passage)) {
        ++n;
        cells << QLatin1Char('{') + QString::number(n) + QStringLiteral("} ") + Escaped(word);
    }
    TableCells(page, cells);
    return page.text();
}

QString BuildWordlistExportHTML(const ClozeDataClass &passage, QRandomGenerator &random)
{
    Page page;
    TableHead(page, QStringLiteral("Word List"));
    QStringList words;
    for (const QString &word : GapWords::InPassageOrder(passage)) {
        if (!word.isEmpty())
            words << word;
    }
    // Fisher-Yates: every order of the words is equally likely, in one pass.
    for (qsizetype i = words.size() - 1; i > 0; --i) {
        const qsizetype j = qsizetype(random.bounded(quint64(i) + 1));
        if (j != i)
            std::swap(words[i], words[j]);
    }
    for (QString &word : words)
        word = Escaped(word);
    TableCells(page, words);
    return page.text();
}

QByteArray WebPage(const QString &kind, const QString &heading, const ClozeDataClass &passage,
                   QRandomGenerator &random)
{
    const auto is = [&kind](const QString &k) { return kind.compare(k, Qt::CaseInsensitive) == 0; };
    if (!is(KindPassage()) && !is(KindPassageWordlist()) && !is(KindAnswers()))
        return QByteArray();

    Page page;
    page.line(QStringLiteral("<html>"));
    page.line(QStringLiteral("<head>"));
    page.line(QStringLiteral("<title>Oblenta Web Page</title>"));
    page.line(QStringLiteral("<meta http-equiv=\"content-type\""));
    page.line(QStringLiteral("content=\"text/html; charset=UTF-8\">"));
    page.line(QStringLiteral("</head>"));
    page.line(QStringLiteral("<body>"));
    page.line(QStringLiteral(
        "<table cellpadding=\"2\" cellspacing=\"2\" border=\"0\" width=\"80%\" align=\"center\">"));
    page.line(QStringLiteral("<tbody>"));
    page.line(QStringLiteral("<tr align=\"center\">"));
    page.line(QStringLiteral("<td valign=\"top\" bgcolor=\"#ccccff\"><big><font color=\"#990000\"><b><big><big>")
              + Escaped(heading) + QStringLiteral("</big></big></b></font></big><br>"));
    page.line(QStringLiteral("</td>"));
    page.line(QStringLiteral("</tr>"));
    page.line(QStringLiteral("<tr>"));
    page.line(QStringLiteral("<td valign=\"top\"><br>"));
    page.line(QStringLiteral("</td>"));
    page.line(QStringLiteral("</tr>"));

    if (is(KindPassageWordlist())) {
        PassageCell(page, passage, QStringLiteral("<br><br><br>"));
        page.line(QStringLiteral("<tr>"));
        page.line(QStringLiteral("<td valign=\"top\">"));
        page.write(BuildWordlistExportHTML(passage, random));
        page.line(QStringLiteral("<br>"));
        page.line(QStringLiteral("</td>"));
        page.line(QStringLiteral("</tr>"));
    } else if (is(KindAnswers())) {
        PassageCell(page, passage, QStringLiteral("<br>"));
        page.line(QStringLiteral("<tr>"));
        page.line(QStringLiteral("<td valign=\"top\">"));
        // The answers cell and its row are closed by the next row's start tag.
        page.write(BuildAnswersExportHTML(passage));
    } else {
        PassageCell(page, passage, QStringLiteral("<br>"));
    }

    page.line(QStringLiteral("<tr>"));
    page.line(QStringLiteral("<td valign=\"top\"><br>"));
    page.line(QStringLiteral("</td>"));
    page.line(QStringLiteral("</tr>"));
    page.line(QStringLiteral("<tr align=\"center\">"));
    page.line(QStringLiteral("<td valign=\"top\" bgcolor=\"#ccccff\"><A HREF=") + HomePageAddress()
              + QStringLiteral(">Visit The Vext Software Home Page</A></CENTER><br></ahref></td>"));
    page.line(QStringLiteral("</TR>"));
    page.line(QStringLiteral("</tbody>"));
    page.line(QStringLiteral("</table>"));
    page.line(QStringLiteral("<br>"));
    page.line(QStringLiteral("</body>"));
    page.line(QStringLiteral("</html>"));
    return page.text().toUtf8();
}

} // namespace WebPageExport
