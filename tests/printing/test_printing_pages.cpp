// The printed pages themselves: every worksheet style of a long passage, some
// variations of formats, gap forms, pictures and devices, and the sample documents,
// printed to PDF and read back with pdftotext -bbox (every word with its box). Each
// page must come out exactly as the pages kept in tests/printing/pages/: a digest of
// every page's words in digests.txt, and the full word list of a few pages as text, so
// that a difference can be read.
//
// What a page draws besides its words is kept the same way: the answer lines, meaning
// lines, ruling and cut lines, the cover-up strips, the border, the pictures and the
// underlined words, as the renderer hands them to the drawing context. digests.txt
// holds, for every page, a count of each kind (readable) and a digest of all of them
// with their places, so a style that loses or gains any of them fails.
//
// Changes to the engine that must not move anything on the page (speed work, tidying)
// are checked here. A change that moves text on purpose writes new pages with
//     OBLENTA_WRITE_PAGES=1 bin/test_printing_pages
// and the changed pages are reviewed before they are committed.

#include "PrintingFixture.h"

#include "core/ClozeDocument.h"
#include "core/ResourceFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace PrintingFixture;

namespace {

const QString kPagesDir = QStringLiteral(OBLENTA_PAGES_DIR);
const QString kDigestFile = QStringLiteral("digests.txt");

// What one case prints.
struct PageCase
{
    QString name;
    QString sample;      // a sample document, or empty for a passage of the fixture
    bool mixed = false;  // the passage of many scripts and marks instead of the long one
    int style = 0;
    int layout = 0;      // picture layout
    int gapFormat = 0;
    bool numbered = false;
    bool a4 = false;
    bool printer = false; // a QPrinter at 600 dpi instead of a QPdfWriter
    int formats = 0;      // 0 the defaults, 1 other fonts and attributes, 2 a small body font,
                          // 3 a body font so small that its blank is narrower than a tenth
                          // of its size plus a point, 4 a large body font (whose ascent in
                          // points and back is not quite the ascent it started from)
    QString readable;     // file of the first page's words, kept as text
};

QString StyleLabel(int style)
{
    static const char *names[] = {"Style One", "Style Two", "Style Three", "Cover Up", "Scramble",
                                  "Rewrite", "Jumble", "Meanings", "Punctuation", "Alternate Words",
                                  "Nonsense Words", "Readability Measure", "Solution"};
    return QString::fromLatin1(names[style]);
}

QList<PageCase> Cases()
{
    QList<PageCase> cases;
    for (int s = 0; s <= 12; ++s) {
        PageCase c;
        c.name = QStringLiteral("long passage, %1").arg(StyleLabel(s));
        c.style = s;
        if (s == 0)
            c.readable = QStringLiteral("style-one-page-1.txt");
        if (s == 6)
            c.readable = QStringLiteral("jumble-page-1.txt");
        cases << c;
    }
    auto variant = [&](const QString &name, int style) {
        PageCase c;
        c.name = QStringLiteral("long passage, %1, %2").arg(StyleLabel(style), name);
        c.style = style;
        cases << c;
        return &cases.last();
    };
    PageCase *c = variant(QStringLiteral("first letters, numbered"), 0);
    c->gapFormat = 1;
    c->numbered = true;
    c = variant(QStringLiteral("one underscore per letter, numbered"), 2);
    c->gapFormat = 2;
    c->numbered = true;
    variant(QStringLiteral("picture left"), 0)->layout = 1;
    variant(QStringLiteral("picture right"), 3)->layout = 2;
    variant(QStringLiteral("pictures above"), 7)->layout = 3;
    variant(QStringLiteral("A4"), 0)->a4 = true;
    variant(QStringLiteral("A4"), 6)->a4 = true;
    variant(QStringLiteral("printer"), 9)->printer = true;
    variant(QStringLiteral("other fonts"), 9)->formats = 1;
    variant(QStringLiteral("other fonts"), 6)->formats = 1;
    variant(QStringLiteral("small body font"), 0)->formats = 2;
    variant(QStringLiteral("small body font"), 7)->formats = 2;
    variant(QStringLiteral("tiny body font"), 0)->formats = 3;
    variant(QStringLiteral("large body font"), 6)->formats = 4;
    for (int s : {0, 4, 6, 8, 9}) {
        PageCase m;
        m.name = QStringLiteral("mixed passage, %1").arg(StyleLabel(s));
        m.mixed = true;
        m.style = s;
        cases << m;
    }
    // The English sample in every style; the others in the styles that treat letters
    // and lines in their own ways.
    for (const char *file : {"Goldy3Bears.clz", "Goldy3BearsDE.clz", "Goldy3BearsES.clz", "Goldy3BearsFR.clz"}) {
        const bool english = QLatin1String(file) == QLatin1String("Goldy3Bears.clz");
        for (int s = 0; s <= 12; ++s) {
            if (!english && s != 0 && s != 4 && s != 6 && s != 9)
                continue;
            PageCase d;
            d.sample = QString::fromLatin1(file);
            d.name = QStringLiteral("%1, %2").arg(d.sample, StyleLabel(s));
            d.style = s;
            cases << d;
        }
    }
    PageCase d;
    d.sample = QStringLiteral("Goldy3Bears.clz");
    d.name = QStringLiteral("%1, Style One, picture left").arg(d.sample);
    d.layout = 1;
    cases << d;
    return cases;
}

// A passage of many kinds of tokens: letters with marks (precomposed and combining),
// Greek and Cyrillic, guillemets and low quotes, dashes, brackets, digits, a tab,
// straight quotes that run over a line end, and a word wider than any line.
std::shared_ptr<ClozeDataClass> MixedPassage()
{
    const QString longWord = QStringLiteral("Rumpelstilzchen").repeated(9);
    const QStringList sentences = {
        QStringLiteral("Unter dem Baum saß die kleine Henne \u2013 sie fand \u00abWeizen\u00bb (drei K\u00f6rner) am 12. M\u00e4rz."),
        QStringLiteral("Dann rief sie:\t\u201eWer hilft mir?\u201c Der Hund sagte: \u201eIch nicht!\u201c"),
        QStringLiteral("\u039f \u03b3\u03ac\u03c4\u03bf\u03c2 \u03b5\u03af\u03c0\u03b5 \u03cc\u03c7\u03b9. \u0421\u043e\u0431\u0430\u043a\u0430 \u0441\u043a\u0430\u0437\u0430\u043b\u0430 \u00ab\u043d\u0435\u0442\u00bb."),
        QStringLiteral("Stra\u00dfe, na\u00efve caf\u00e9, e\u0301te\u0301 \u2014 and \"a quotation that runs on and on over the end of the line, as quotations do in long stories\" said the hen."),
        QStringLiteral("The ") + longWord + QStringLiteral(" could not fit on any line at all; it's the hen's word [sic]\u2026"),
    };
    QString text;
    for (int p = 0; p < 6; ++p) {
        for (int s = 0; s < sentences.size(); ++s)
            text += sentences[(p + s) % sentences.size()] + QLatin1Char(' ');
        text += QStringLiteral("\n\n");
    }
    auto pass = Passage(text);
    ClozeOps::RemoveNthWord(*pass, 5);
    return pass;
}

void ApplyFormats(int formats)
{
    if (formats == 1) {
        Globals::TextFont = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Helvetica")};
        Globals::TextSize = {20, 10, 11};
        Globals::TextBold = {false, true, true};
        Globals::TextItalic = {true, false, true};
        Globals::TextUnderline = {false, true, true};
        Globals::TextTabCount = 4;
        Globals::printborder = false;
    } else if (formats == 2) {
        Globals::TextSize = {14, 7, 7};
        Globals::TextTabCount = 5;
    } else if (formats == 3) {
        Globals::TextSize = {14, 4, 4};
        Globals::TextTabCount = 6;
    } else if (formats == 4) {
        Globals::TextSize = {24, 12, 20};
    }
}

bool HaveTool(const QString &tool)
{
    QProcess p;
    p.start(tool, {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

// The pages of a PDF as pdftotext -bbox reads them: for each page, its lines of words
// with their boxes (the page line first), without the file's header.
QStringList BboxPages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages;
    QString page;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("<page "))) {
            page = line + QLatin1Char('\n');
        } else if (line.startsWith(QLatin1String("<word "))) {
            page += line + QLatin1Char('\n');
        } else if (line.startsWith(QLatin1String("</page>"))) {
            pages << page;
            page.clear();
        }
    }
    return pages;
}

QString Digest(const QString &page)
{
    return QString::fromLatin1(QCryptographicHash::hash(page.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// What a page draws besides its words, one line per drawing, in the order drawn:
// lines (answer lines, meaning lines, ruling, cut lines), filled rectangles (the
// page's white ground and the cover-up strips), the border, pictures, and the pieces
// of text drawn underlined. Places are in points, to a hundredth.
struct PageShapes
{
    QString list;    // the drawings, one per line
    QString summary; // how many of each kind, e.g. "lines 12, strips 30, border 1"
};

QString Num(double v)
{
    return QString::number(std::round(v * 100.0) / 100.0, 'f', 2);
}

QList<PageShapes> ShapesByPage(const std::vector<PrintDrawCall> &calls, QSizeF page)
{
    struct Counts
    {
        int lines = 0, grounds = 0, strips = 0, borders = 0, pictures = 0, underlined = 0;
    };
    QList<PageShapes> pages;
    QList<Counts> counts;
    for (const PrintDrawCall &c : calls) {
        if (c.kind == PrintDrawCall::NewPage)
            continue;
        while (pages.size() <= c.page) {
            pages.append(PageShapes());
            counts.append(Counts());
        }
        QString &out = pages[c.page].list;
        Counts &n = counts[c.page];
        const QString rect = QStringLiteral("%1 %2 %3 %4").arg(Num(c.rect.x()), Num(c.rect.y()), Num(c.rect.width()),
                                                                 Num(c.rect.height()));
        switch (c.kind) {
        case PrintDrawCall::Line:
            out += QStringLiteral("line %1 %2 %3 %4 pen %5\n")
                       .arg(Num(c.p1.x()), Num(c.p1.y()), Num(c.p2.x()), Num(c.p2.y()), Num(c.penWidth));
            ++n.lines;
            break;
        case PrintDrawCall::FillRect: {
            const bool ground = c.rect.width() >= page.width() && c.rect.height() >= page.height();
            out += QStringLiteral("%1 %2 %3\n").arg(ground ? QStringLiteral("ground") : QStringLiteral("strip"), rect,
                                                   c.color.name());
            ++(ground ? n.grounds : n.strips);
            break;
        }
        case PrintDrawCall::RoundRect:
            out += QStringLiteral("border %1 pen %2\n").arg(rect, Num(c.penWidth));
            ++n.borders;
            break;
        case PrintDrawCall::Picture:
            out += QStringLiteral("picture %1\n").arg(rect);
            ++n.pictures;
            break;
        case PrintDrawCall::Text:
        case PrintDrawCall::WrappedText:
            if (c.underline && !c.text.trimmed().isEmpty()) {
                out += QStringLiteral("underlined %1 %2 %3\n").arg(Num(c.p1.x()), Num(c.p1.y()), c.text);
                ++n.underlined;
            }
            break;
        case PrintDrawCall::NewPage:
            break;
        }
    }
    for (int p = 0; p < pages.size(); ++p) {
        const Counts &n = counts[p];
        QStringList parts;
        const auto add = [&](int count, const char *what) {
            if (count > 0)
                parts << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(count);
        };
        add(n.grounds, "grounds");
        add(n.lines, "lines");
        add(n.strips, "strips");
        add(n.borders, "border");
        add(n.pictures, "pictures");
        add(n.underlined, "underlined");
        pages[p].summary = parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "));
    }
    return pages;
}

// One line of digests.txt: case, page (from 1), number of words, digest of the
// words; what else the page draws, counted by kind, and the digest of those drawings.
QString DigestLine(const QString &name, int page, const QString &text, const PageShapes &shapes)
{
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
        .arg(name)
        .arg(page)
        .arg(text.count(QLatin1String("<word ")))
        .arg(Digest(text), shapes.summary, Digest(shapes.list));
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

class TestPrintingPages : public QObject
{
    Q_OBJECT

    bool m_write = false;
    bool m_havePdftotext = false;
    QMap<QString, QStringList> m_expected; // case -> its lines of digests.txt
    QMap<QString, QStringList> m_written;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        m_write = qEnvironmentVariableIntValue("OBLENTA_WRITE_PAGES") == 1;
        QVERIFY(m_dir.isValid());
        m_havePdftotext = HaveTool(QStringLiteral("pdftotext"));
        if (m_write)
            return;
        QFile f(QDir(kPagesDir).filePath(kDigestFile));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            m_expected[line.section(QLatin1Char('\t'), 0, 0)] << line;
        }
    }

    void cleanupTestCase()
    {
        if (!m_write)
            return;
        QString out = QStringLiteral("# case\tpage\twords\tSHA-256 of the page's pdftotext -bbox lines"
                                     "\tother drawings\tSHA-256 of those drawings\n");
        for (const PageCase &c : Cases())
            for (const QString &line : m_written.value(c.name))
                out += line + QLatin1Char('\n');
        QVERIFY(WriteFile(QDir(kPagesDir).filePath(kDigestFile), out.toUtf8()));
    }

    void pagesUnchanged_data()
    {
        QTest::addColumn<int>("index");
        const QList<PageCase> cases = Cases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].name)) << i;
    }
    void pagesUnchanged()
    {
        QFETCH(int, index);
        const PageCase c = Cases().at(index);
        if (!m_havePdftotext)
            QSKIP("poppler-utils (pdftotext) is not installed");

        ResetFormats();
        ApplyFormats(c.formats);
        Printing::NthWord = 7;
        Printing::MissingWordDisplayOptions = c.gapFormat;
        Globals::numwords = c.numbered;
        std::shared_ptr<ClozeDataClass> passage;
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        if (!c.sample.isEmpty()) {
            const QString path = ResourceFolder::filePath(c.sample);
            if (!QFileInfo::exists(path))
                QSKIP("the sample documents are not built");
            passage = std::make_shared<ClozeDataClass>();
            passage->Reset();
            const auto loaded = ClozeDocument::LoadClozeSIT(path, *passage);
            QVERIFY(loaded.ok());
            if (loaded.hasPicture())
                picture = loaded.picture;
        } else {
            passage = c.mixed ? MixedPassage() : LongPassage(12);
        }
        Printing::LeftImage = picture;
        Printing::RightImage = picture;
        Printing::DrawLayoutCode = c.layout;

        const QString file = m_dir.filePath(QStringLiteral("sheet-%1.pdf").arg(index));
        Printing::PrintResult result;
        std::vector<PrintDrawCall> calls;
        QSizeF pageSize;
        {
            std::unique_ptr<QPagedPaintDevice> device;
            if (c.printer) {
                auto *printer = new QPrinter(QPrinter::HighResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(file);
                printer->setResolution(600);
                printer->setFullPage(true);
                device.reset(printer);
            } else {
                device.reset(new QPdfWriter(file));
            }
            device->setPageSize(QPageSize(c.a4 ? QPageSize::A4 : QPageSize::Letter));
            device->setPageMargins(QMarginsF(0, 0, 0, 0));
            PrintGraphics g(device.get());
            pageSize = QSizeF(g.Width(), g.Height());
            Printing::StyleCode = c.style;
            Printing::BuildClozeForPrint(g, *passage);
            g.SetRecorder(&calls);
            result = Printing::PrintCloze(g);
            g.SetRecorder(nullptr);
        }
        QCOMPARE(result, Printing::PrintResult::Printed);

        const QStringList pages = BboxPages(file);
        QVERIFY(!pages.isEmpty());
        const QList<PageShapes> shapes = ShapesByPage(calls, pageSize);
        QCOMPARE(shapes.size(), pages.size());
        QStringList lines;
        for (int p = 0; p < pages.size(); ++p)
            lines << DigestLine(c.name, p + 1, pages[p], shapes[p]);

        if (m_write) {
            m_written[c.name] = lines;
            if (!c.readable.isEmpty())
                QVERIFY(WriteFile(QDir(kPagesDir).filePath(c.readable), pages.first().toUtf8()));
            return;
        }

        // The first page kept as text: the first word that differs.
        if (!c.readable.isEmpty()) {
            QFile f(QDir(kPagesDir).filePath(c.readable));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QStringList want = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            const QStringList got = pages.first().split(QLatin1Char('\n'));
            for (int i = 0; i < std::max(want.size(), got.size()); ++i)
                QVERIFY2(want.value(i) == got.value(i),
                         qPrintable(QStringLiteral("page 1, line %1:\n  kept:    %2\n  printed: %3")
                                        .arg(i + 1)
                                        .arg(want.value(i), got.value(i))));
        }
        const QStringList expected = m_expected.value(c.name);
        QVERIFY2(!expected.isEmpty(), "no pages kept for this case");
        for (int p = 0; p < std::max(expected.size(), lines.size()); ++p) {
            if (expected.value(p) == lines.value(p))
                continue;
            // Keep what was printed, for a look at the difference.
            const QString saved = QDir::temp().filePath(QStringLiteral("oblenta-pages-%1-page-%2.txt").arg(index).arg(p + 1));
            WriteFile(saved, pages.value(p).toUtf8());
            const QString savedShapes =
                QDir::temp().filePath(QStringLiteral("oblenta-pages-%1-page-%2-drawings.txt").arg(index).arg(p + 1));
            WriteFile(savedShapes, shapes.value(p).list.toUtf8());
            const QString keptWords = expected.value(p).section(QLatin1Char('\t'), 2, 3);
            const QString printedWords = lines.value(p).section(QLatin1Char('\t'), 2, 3);
            const QString what = keptWords == printedWords ? QStringLiteral("its drawings besides the words differ")
                                                          : QStringLiteral("its words differ");
            QFAIL(qPrintable(QStringLiteral("page %1 differs: %2 (%3 pages kept, %4 printed)\n  kept:    %5\n"
                                            "  printed: %6\n  the printed page's words: %7\n  its other drawings: %8")
                                 .arg(p + 1)
                                 .arg(what)
                                 .arg(expected.size())
                                 .arg(lines.size())
                                 .arg(expected.value(p), lines.value(p), saved, savedShapes)));
        }
    }
};

QTEST_MAIN(TestPrintingPages)
#include "test_printing_pages.moc"
