/*
 * Renders a manual to an A4 PDF in memory: a title page, the contents pages, then the body pages.
 * The body is one QTextDocument built from the Markdown. It is styled, gets its pictures in place
 * of their placeholders, and then has page breaks added by keepTogether. Only after that final
 * layout are the heading page positions read for the contents. The number of contents pages is
 * computed before any drawing, because the body page numbers follow it. Each body page is drawn by
 * shifting the continuous document layout up by whole body heights and clipping to one of them.
 */
#include "ManualRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

const QColor kInk(0x1b, 0x1b, 0x1b);
const QColor kHeading(0x1f, 0x3a, 0x5f);
const QColor kAccent(0xd9, 0x7b, 0x16);
const QColor kMuted(0x6b, 0x6b, 0x6b);
const QColor kRule(0xb8, 0xc2, 0xcc);
const QColor kTableHead(0xe6, 0xec, 0xf3);

// A layout that always ends: the worst case is one heading or picture per page.
const int kMaxKeepPasses = 400;

// Marks the paragraph that holds a picture and its caption.
const int kFigureProperty = QTextFormat::UserProperty + 1;

// A picture leaves room on its page for the caption and a few lines of text.
constexpr qreal kFigureMaxHeight = 0.72;

// All lengths are in device units of the PDF writer. pt converts points: at 96 dpi, 72 pt is 96
// units and 11 pt is about 14.67.
struct Page
{
    qreal width = 0;      // the printable area, in device units
    qreal height = 0;
    qreal dpi = 96;
    qreal headerBand = 0; // running header above the body
    qreal footerBand = 0; // page number below the body
    qreal bodyHeight() const { return height - headerBand - footerBand; }
    qreal pt(qreal points) const { return points * dpi / 72.0; }
};

struct TocEntry
{
    QString text;
    int level = 1;
    int bodyPage = 0; // 0-based page of the body document
};

QFont makeFont(const QString &family, qreal points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    return font;
}

// The Markdown importer marks code spans either as fixed pitch or by a monospace family name. Both
// forms are recognised here.
bool isMonospaced(const QTextCharFormat &format)
{
    if (format.fontFixedPitch())
        return true;
    const QString fixedFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QStringList families = format.fontFamilies().toStringList();
    for (const QString &family : families) {
        if (family.compare(fixedFamily, Qt::CaseInsensitive) == 0
            || family.compare(QLatin1String("monospace"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// block.length() counts the block separator, so the selection stops before it. qMax guards a zero
// length.
void selectBlock(QTextCursor *cursor, const QTextBlock &block)
{
    cursor->setPosition(block.position());
    cursor->setPosition(block.position() + qMax(0, block.length() - 1), QTextCursor::KeepAnchor);
}

// Fonts, colours and spacing of the body: headings in the sans face, text in the serif
// face, code spans in the mono face, tables with thin rules and a tinted heading row.
void styleDocument(QTextDocument &doc, const Page &page)
{
    // Code spans first, while the importer's fixed-pitch marks are still there.
    struct Range { int from; int to; };
    // The ranges stay valid because the styling below changes formats only, never text.
    QVector<Range> monoRanges;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && isMonospaced(fragment.charFormat()))
                monoRanges.append({fragment.position(), fragment.position() + fragment.length()});
        }
    }

    // Only the first heading of any level escapes the page break. Every later level-1 heading
    // starts a new page.
    bool firstHeading = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(&doc);
        selectBlock(&cursor, block);
        QTextBlockFormat blockFormat = block.blockFormat();
        const int level = blockFormat.headingLevel();
        const bool inTable = cursor.currentTable() != nullptr;

        if (level > 0) {
            // The importer sizes headings by a relative adjustment, which would win
            // over a point size: replace the format rather than merge into it.
            QTextCharFormat chars;
            chars.setFontFamilies(QStringList{kSans});
            // 21 pt for level 1, 14.5 pt for level 2, and 12 pt for level 3 and deeper.
            chars.setFontPointSize(level == 1 ? 21 : (level == 2 ? 14.5 : 12));
            chars.setFontWeight(QFont::Bold);
            chars.setForeground(kHeading);
            cursor.setCharFormat(chars);
            cursor.setBlockCharFormat(chars);
            blockFormat.setTopMargin(page.pt(level == 1 ? 0 : (level == 2 ? 16 : 10)));
            blockFormat.setBottomMargin(page.pt(level == 1 ? 14 : 5));
            blockFormat.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            if (level == 1) {
                if (!firstHeading)
                    blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                // Draws a full-width rule under each chapter heading.
                blockFormat.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                                        QTextLength(QTextLength::PercentageLength, 100));
            }
            firstHeading = false;
        } else {
            QTextCharFormat chars;
            chars.setForeground(kInk);
            cursor.mergeCharFormat(chars);
            // Table cells get tighter lines (110%) than running text (122%).
            blockFormat.setLineHeight(inTable ? 110 : 122, QTextBlockFormat::ProportionalHeight);
            if (inTable) {
                blockFormat.setTopMargin(0);
                blockFormat.setBottomMargin(0);
            } else if (block.textList()) {
                // The last item of a list keeps a paragraph's distance to what follows.
                const QTextBlock next = block.next();
                // An item counts as the last one when the next block is missing or belongs to
                // another list.
                const bool lastItem = !next.isValid() || next.textList() != block.textList();
                blockFormat.setTopMargin(0);
                blockFormat.setBottomMargin(page.pt(lastItem ? 7 : 3));
            } else if (blockFormat.intProperty(QTextFormat::BlockQuoteLevel) > 0) {
                // Quoted paragraphs are the manual's tips: set off in colour and italics.
                QTextCharFormat tip;
                tip.setForeground(kHeading);
                tip.setFontItalic(true);
                cursor.mergeCharFormat(tip);
                blockFormat.setTopMargin(page.pt(2));
                blockFormat.setBottomMargin(page.pt(9));
            } else {
                blockFormat.setTopMargin(0);
                blockFormat.setBottomMargin(page.pt(7));
            }
        }
        cursor.setBlockFormat(blockFormat);
    }

    // Applied after the block loop, because setCharFormat on headings replaces the whole format.
    // Reapplying restores code spans inside headings too.
    for (const Range &range : monoRanges) {
        QTextCursor cursor(&doc);
        cursor.setPosition(range.from);
        cursor.setPosition(range.to, QTextCursor::KeepAnchor);
        QTextCharFormat mono;
        mono.setFontFamilies(QStringList{kMono});
        mono.setFontPointSize(9.5);
        mono.setFontFixedPitch(true);
        cursor.mergeCharFormat(mono);
    }

    // Only tables that are direct children of the root frame are styled here.
    const QList<QTextFrame *> frames = doc.rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        // At least one device unit, so the rule stays visible at low resolutions.
        format.setBorder(qMax<qreal>(1.0, page.pt(0.75)));
        format.setBorderBrush(kRule);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(page.pt(4));
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(page.pt(4));
        format.setBottomMargin(page.pt(10));
        // The first row becomes a header row, which Qt repeats when a table runs onto another
        // page.
        format.setHeaderRowCount(1);
        table->setFormat(format);

        QTextCursor all(&doc);
        all.setPosition(table->firstPosition());
        all.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(10);
        // The whole table is set at 10 pt. The header cells below then override this with 9.5 pt
        // bold sans.
        all.mergeCharFormat(smaller);

        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(kTableHead);
            cell.setFormat(cellFormat);
            QTextCursor head = cell.firstCursorPosition();
            head.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontFamilies(QStringList{kSans});
            bold.setFontWeight(QFont::Bold);
            bold.setFontPointSize(9.5);
            head.mergeCharFormat(bold);
        }
    }
}

// A heading must not stand alone at the foot of a page: move it to the next page
// when less than a few lines of room, or less than the picture that follows it,
// follow it there. A picture and its caption share one page.
void keepTogether(QTextDocument &doc, const Page &page)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    const qreal pageHeight = page.bodyHeight();
    // Four lines of 11 pt text at 122% line height: at 96 dpi, 14.67 × 1.22 × 4 ≈ 71.6 units.
    const qreal minimumRoom = page.pt(11) * 1.22 * 4;

    // Each pass changes at most one block and then rescans, because a new page break shifts the
    // layout of every later block.
    for (int pass = 0; pass < kMaxKeepPasses; ++pass) {
        bool moved = false;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            // Blocks that already break before them are skipped, so each block is moved at most
            // once.
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const bool figure = format.boolProperty(kFigureProperty);
            // Only pictures and headings of level 2 and deeper are checked. Level-1 headings
            // already break, except the first, which stays where it is.
            if (!figure && format.headingLevel() < 2)
                continue;
            const QRectF rect = layout->blockBoundingRect(block);
            // The layout is one continuous column, so its page is y divided by the body height.
            // With a height of 1000, a top of 1950 and a bottom of 2100 give pages 1 and 2, so the
            // block is moved. The "- 1" keeps a block ending exactly on a page edge on that page.
            const int topPage = int(std::floor(rect.top() / pageHeight));
            const int bottomPage = int(std::floor((rect.bottom() - 1) / pageHeight));
            bool move = topPage != bottomPage;
            if (!figure && !move) {
                // Room for a few lines, or for the picture that follows the heading
                // directly or after one paragraph, as far as a page can hold it.
                qreal needed = minimumRoom;
                const QTextBlock next = block.next();
                QTextBlock picture;
                if (next.isValid() && next.blockFormat().boolProperty(kFigureProperty))
                    picture = next;
                else if (next.isValid() && next.blockFormat().headingLevel() == 0 && next.next().isValid()
                         && next.next().blockFormat().boolProperty(kFigureProperty))
                    picture = next.next();
                if (picture.isValid())
                    needed = std::max(needed, std::min(layout->blockBoundingRect(picture).bottom() - rect.bottom(),
                                                       pageHeight - rect.height()));
                // With a height of 1000 and a heading ending at 1950, only 50 units remain, less
                // than 71.6, so the heading moves.
                move = (bottomPage + 1) * pageHeight - rect.bottom() < needed;
            }
            if (move) {
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor cursor(block);
                cursor.setBlockFormat(format);
                moved = true;
                break;
            }
        }
        if (!moved)
            return;
    }
}

// The size a picture is drawn at: its own size, from the resolution stored in the
// file, within its part of the page width and most of the page height.
QSizeF figureSize(const ManualFigure &figure, const Page &page)
{
    const QImage &image = figure.image;
    // Converts dots per metre to dots per inch: 3780 × 0.0254 ≈ 96. A file with no stored
    // resolution is taken as 96 dpi.
    const qreal dotsPerInch = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    QSizeF size(image.width() / dotsPerInch * page.dpi, image.height() / dotsPerInch * page.dpi);
    const qreal maxWidth = page.width * figure.widthPercent / 100.0;
    const qreal maxHeight = page.bodyHeight() * kFigureMaxHeight;
    // The scale is capped at 1, so a picture is only ever shrunk. For example, a 2000-pixel-wide
    // picture at 96 dpi is 2000 units; in a 627-unit page width at 100%, it is scaled by about
    // 0.31.
    const qreal scale = std::min({1.0, maxWidth / size.width(), maxHeight / size.height()});
    return size * scale;
}

// Puts each picture in place of its placeholder paragraph, centred, with its caption
// on the line below it.
bool placeFigures(QTextDocument &doc, const QVector<ManualFigure> &figures, const Page &page, QString *error)
{
    // A figure whose placeholder never appears as a block's whole trimmed text stays unplaced and
    // makes the call fail.
    QVector<bool> placed(figures.size(), false);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().trimmed();
        int index = -1;
        for (int i = 0; i < figures.size(); ++i) {
            if (text == ManualFigures::placeholder(i)) {
                index = i;
                break;
            }
        }
        if (index < 0)
            continue;
        const ManualFigure &figure = figures.at(index);
        // The image is registered under "figure:i", so the image format finds it by that name and
        // loads nothing from disk.
        const QUrl resource(QStringLiteral("figure:%1").arg(index));
        doc.addResource(QTextDocument::ImageResource, resource, figure.image);
        const QSizeF size = figureSize(figure, page);

        QTextCursor cursor(&doc);
        selectBlock(&cursor, block);
        QTextImageFormat picture;
        picture.setName(resource.toString());
        picture.setWidth(size.width());
        picture.setHeight(size.height());
        // Replaces the selected placeholder text with the picture.
        cursor.insertImage(picture);

        QTextCharFormat caption;
        caption.setFontFamilies(QStringList{kSans});
        caption.setFontPointSize(9);
        caption.setFontItalic(true);
        caption.setForeground(kMuted);
        // A line separator, not a new block, keeps picture and caption in one block, which
        // keepTogether then treats as a single unit.
        cursor.insertText(QString(QChar::LineSeparator) + figure.caption, caption);

        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        // The block format still carries the 122% line height set by styleDocument. Single height
        // keeps the tall picture line from being stretched.
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
        format.setTopMargin(page.pt(6));
        format.setBottomMargin(page.pt(12));
        // Marks the block for keepTogether and its heading look-ahead.
        format.setProperty(kFigureProperty, true);
        cursor.setBlockFormat(format);
        placed[index] = true;
    }
    for (int i = 0; i < figures.size(); ++i) {
        if (!placed.at(i)) {
            *error = QStringLiteral("the picture \"%1\" could not be placed (is it inside a list or a table?)")
                         .arg(figures.at(i).name);
            return false;
        }
    }
    return true;
}

QVector<TocEntry> collectHeadings(QTextDocument &doc, const Page &page)
{
    QVector<TocEntry> entries;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Only chapters and sections (levels 1 and 2) go into the contents.
        if (level < 1 || level > 2)
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        // A block that begins a page may start a hair above it: judge by its middle.
        const int bodyPage = int(std::floor(rect.center().y() / page.bodyHeight()));
        // qMax clamps a slightly negative middle of the first block to page 0.
        entries.append({block.text().simplified(), level, qMax(0, bodyPage)});
    }
    return entries;
}

struct TocLine
{
    int page = 0; // 0-based page of the contents
    qreal baseline = 0;
};

// Places the contents lines on the contents pages; the first page also carries the
// heading. Returns the number of contents pages.
int layoutToc(const QVector<TocEntry> &entries, const Page &page, QVector<TocLine> *lines)
{
    // These must match the fonts drawTocPage uses, or lines would overlap or leave gaps.
    const QFontMetricsF chapter(makeFont(kSans, 11, true));
    const QFontMetricsF section(makeFont(kSerif, 10.5));
    // The first page starts below the contents heading: one 21 pt line at 1.2 spacing plus a 26 pt
    // gap.
    const qreal firstTop = page.headerBand + page.pt(21) * 1.2 + page.pt(26);
    const qreal bottom = page.headerBand + page.bodyHeight();

    lines->clear();
    int current = 0;
    qreal y = firstTop;
    for (const TocEntry &entry : entries) {
        const QFontMetricsF &metrics = entry.level == 1 ? chapter : section;
        const qreal before = entry.level == 1 ? page.pt(7) : 0;
        const qreal advance = before + metrics.height() * 1.2;
        // Later contents pages carry no heading, so they start right at the top of the body area.
        if (y + advance > bottom) {
            ++current;
            y = page.headerBand;
        }
        lines->append({current, y + before + metrics.ascent()});
        y += advance;
    }
    // Gives at least one contents page, even with no entries.
    return current + 1;
}

void drawRunningHeadAndFoot(QPainter &painter, const ManualSource &source, const Page &page, int number)
{
    painter.save();
    painter.setPen(kMuted);
    painter.setFont(makeFont(kSans, 8.5));
    const QFontMetricsF metrics(painter.font());
    // The title and subtitle baseline sits 10 pt above the lower edge of the header band, and the
    // rule 6 pt above that edge.
    const qreal headBaseline = page.headerBand - page.pt(10);
    painter.drawText(QPointF(0, headBaseline), source.value(QStringLiteral("title")));
    const QString right = source.value(QStringLiteral("subtitle"));
    painter.drawText(QPointF(page.width - metrics.horizontalAdvance(right), headBaseline), right);
    painter.setPen(QPen(kRule, page.pt(0.6)));
    painter.drawLine(QPointF(0, page.headerBand - page.pt(6)), QPointF(page.width, page.headerBand - page.pt(6)));

    painter.setPen(kMuted);
    painter.setFont(makeFont(kSans, 9));
    // The "page" value is followed by the number, centred 4 pt above the bottom of the printable
    // area.
    const QString footer = source.value(QStringLiteral("page")) + QLatin1Char(' ') + QString::number(number);
    const QFontMetricsF footMetrics(painter.font());
    painter.drawText(QPointF((page.width - footMetrics.horizontalAdvance(footer)) / 2, page.height - page.pt(4)), footer);
    painter.restore();
}

void drawTitlePage(QPainter &painter, const ManualSource &source, const Page &page)
{
    painter.save();
    const qreal left = page.pt(8);
    qreal y = page.height * 0.30;

    painter.fillRect(QRectF(left, y, page.pt(64), page.pt(7)), kAccent);
    y += page.pt(7) + page.pt(50);

    painter.setPen(kHeading);
    painter.setFont(makeFont(kSans, 46, true));
    painter.drawText(QPointF(left, y), source.value(QStringLiteral("title")));
    y += page.pt(38);

    painter.setPen(kInk);
    painter.setFont(makeFont(kSans, 22));
    painter.drawText(QPointF(left, y), source.value(QStringLiteral("subtitle")));
    y += page.pt(34);

    const QString tagline = source.value(QStringLiteral("tagline"));
    if (!tagline.isEmpty()) {
        painter.setPen(kMuted);
        painter.setFont(makeFont(kSerif, 13, false, true));
        const QRectF box(left, y - page.pt(13), page.width - 2 * left, page.pt(60));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tagline);
    }

    // A small cloze line as the cover's ornament: words and numbered gaps.
    qreal x = left;
    const qreal ornamentY = page.height * 0.72;
    painter.setFont(makeFont(kMono, 12));
    const QFontMetricsF mono(painter.font());
    // Empty strings are 10 pt gaps. Each numbered piece is followed by a 70 pt drawn line, like a
    // gap to fill in.
    const QStringList pieces{QStringLiteral("{1}"), QString(), QStringLiteral("{2}"), QString(), QStringLiteral("{3}")};
    for (const QString &piece : pieces) {
        if (piece.isEmpty()) {
            x += page.pt(10);
            continue;
        }
        painter.setPen(kAccent);
        painter.drawText(QPointF(x, ornamentY), piece);
        x += mono.horizontalAdvance(piece) + page.pt(3);
        painter.setPen(QPen(kHeading, page.pt(1.4)));
        painter.drawLine(QPointF(x, ornamentY + page.pt(2)), QPointF(x + page.pt(70), ornamentY + page.pt(2)));
        x += page.pt(70);
    }

    painter.setPen(kMuted);
    painter.setFont(makeFont(kSans, 11));
    painter.drawText(QPointF(left, page.height - page.pt(30)), source.value(QStringLiteral("edition")));
    painter.restore();
}

void drawTocPage(QPainter &painter, const QVector<TocEntry> &entries, const QVector<TocLine> &lines,
                 int tocPage, int firstBodyNumber, const ManualSource &source, const Page &page)
{
    painter.save();
    if (tocPage == 0) {
        painter.setPen(kHeading);
        painter.setFont(makeFont(kSans, 21, true));
        // The heading's baseline is one ascent below the top of the body area.
        const qreal baseline = page.headerBand + QFontMetricsF(painter.font()).ascent();
        painter.drawText(QPointF(0, baseline), source.value(QStringLiteral("contents")));
        painter.setPen(QPen(kRule, page.pt(0.8)));
        const qreal ruleY = baseline + page.pt(9);
        painter.drawLine(QPointF(0, ruleY), QPointF(page.width, ruleY));
    }

    const QFont chapterFont = makeFont(kSans, 11, true);
    const QFont sectionFont = makeFont(kSerif, 10.5);
    for (int i = 0; i < entries.size(); ++i) {
        if (lines.at(i).page != tocPage)
            continue;
        const TocEntry &entry = entries.at(i);
        const QFont font = entry.level == 1 ? chapterFont : sectionFont;
        const QFontMetricsF metrics(font);
        const qreal indent = entry.level == 1 ? 0 : page.pt(18);
        // Body pages are numbered after the title page and the contents pages.
        const QString number = QString::number(firstBodyNumber + entry.bodyPage);
        const qreal numberWidth = metrics.horizontalAdvance(number);
        // Leaves 24 pt between the elided heading text and its page number.
        const qreal room = page.width - indent - numberWidth - page.pt(24);
        const QString text = metrics.elidedText(entry.text, Qt::ElideRight, room);
        const qreal baseline = lines.at(i).baseline;

        painter.setFont(font);
        painter.setPen(entry.level == 1 ? kHeading : kInk);
        painter.drawText(QPointF(indent, baseline), text);
        painter.setPen(kInk);
        painter.drawText(QPointF(page.width - numberWidth, baseline), number);

        // Dot leaders between the heading and its page number.
        painter.setPen(kMuted);
        const qreal dotsFrom = indent + metrics.horizontalAdvance(text) + page.pt(6);
        const qreal dotsTo = page.width - numberWidth - page.pt(6);
        const qreal step = page.pt(4.5);
        // Dots sit on multiples of step, so the leaders of different lines line up in columns.
        for (qreal x = std::ceil(dotsFrom / step) * step; x < dotsTo; x += step)
            painter.drawPoint(QPointF(x, baseline - page.pt(0.5)));
    }
    painter.restore();
}

} // namespace

bool ManualRenderer::render(const ManualSource &source, const QVector<ManualFigure> &figures, QByteArray *pdf,
                            int *pageCount, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot open the memory buffer");
        return false;
    }

    QPdfWriter writer(&buffer);
    // At 96 dpi, one device unit is 1/96 inch. page.dpi is still taken from logicalDpiY below.
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(22, 16, 22, 14), QPageLayout::Millimeter));
    writer.setTitle(source.value(QStringLiteral("title")) + QStringLiteral(" \u2013 ")
                    + source.value(QStringLiteral("subtitle")));
    writer.setCreator(QStringLiteral("Oblenta manual builder"));

    Page page;
    page.dpi = writer.logicalDpiY();
    page.width = writer.width();
    page.height = writer.height();
    page.headerBand = page.pt(30);
    page.footerBand = page.pt(26);
    if (page.width <= 0 || page.bodyHeight() <= 0) {
        *error = QStringLiteral("the page has no room for text");
        return false;
    }

    QTextDocument doc;
    doc.setDefaultFont(makeFont(kSerif, 11));
    doc.setMarkdown(source.markdown, QTextDocument::MarkdownDialectGitHub);
    // Lays the document out with the writer's font metrics. With a page size of one body area and
    // no document margin, a y position divided by bodyHeight gives the page number.
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDocumentMargin(0);
    doc.setPageSize(QSizeF(page.width, page.bodyHeight()));
    // Styling comes first: placeFigures reads the styled block format and overrides its line
    // height. keepTogether comes last because it needs the final block sizes.
    styleDocument(doc, page);
    if (!placeFigures(doc, figures, page, error))
        return false;
    keepTogether(doc, page);

    const int bodyPages = doc.pageCount();
    const QVector<TocEntry> entries = collectHeadings(doc, page);
    QVector<TocLine> tocLines;
    const int tocPages = layoutToc(entries, page, &tocLines);
    // The title page is 1 and the contents follow it. With 2 contents pages, the body starts at
    // page 4.
    const int firstBodyNumber = 1 + tocPages + 1;

    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("cannot start drawing the PDF");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The title page has no running head or page number, but it counts as page 1.
    drawTitlePage(painter, source, page);
    int number = 1;

    for (int t = 0; t < tocPages; ++t) {
        writer.newPage();
        ++number;
        drawRunningHeadAndFoot(painter, source, page, number);
        drawTocPage(painter, entries, tocLines, t, firstBodyNumber, source, page);
    }

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kInk);
    context.palette.setColor(QPalette::Dark, kRule);
    for (int i = 0; i < bodyPages; ++i) {
        writer.newPage();
        ++number;
        drawRunningHeadAndFoot(painter, source, page, number);
        painter.save();
        // Page i of the continuous layout starts at y = i × bodyHeight. The translation puts that
        // line just below the header band, and the clip keeps the neighbouring pages out.
        const qreal pageTop = i * page.bodyHeight();
        painter.translate(0, page.headerBand - pageTop);
        const QRectF clip(0, pageTop, page.width, page.bodyHeight());
        painter.setClipRect(clip);
        context.clip = clip;
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    if (!painter.end()) {
        *error = QStringLiteral("cannot finish the PDF");
        return false;
    }
    buffer.close();
    *pdf = bytes;
    *pageCount = number;
    return true;
}
