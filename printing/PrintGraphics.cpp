#include "printing/PrintGraphics.h"

#include "core/Globals.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <cmath>
#include <mutex>

namespace {

// Text is measured at this resolution and converted to points, whatever the device.
constexpr double kReferenceDpi = 1200.0;
constexpr double kRefScale = kReferenceDpi / 72.0; // reference pixels per point

// Bounds of what a context keeps: text formats, and measured texts per format (as
// many as a passage has tokens; texts longer than a word or two, such as whole lines,
// are measured afresh each time).
constexpr size_t kMaxFormats = 64;
constexpr qsizetype kMaxMeasuredTexts = 32768;
constexpr qsizetype kMaxMeasuredLength = 64;

const QPaintDevice *referenceDevice()
{
    static QImage *image = [] {
        auto *img = new QImage(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kReferenceDpi / 0.0254));
        img->setDotsPerMeterX(dpm);
        img->setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

void installSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

} // namespace

QFont PrintGraphics::MakeFont(const QString &family, double pointSize, bool bold, bool italic, bool underline)
{
    installSubstitutions();
    QFont f(family.isEmpty() ? QStringLiteral("Liberation Serif") : family);
    // A size of zero or less, or an absurd one, would be refused by the font engine.
    double size = pointSize;
    if (!(size > 0.01))
        size = 0.01;
    if (size > 2000.0)
        size = 2000.0;
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

PrintGraphics::PrintGraphics(QPagedPaintDevice *device)
    : m_device(device)
{
    if (!device)
        return;
    const QPageLayout layout = device->pageLayout();
    m_size = layout.fullRect(QPageLayout::Point).size();
    m_painter = new QPainter;
    m_ownsPainter = true;
    m_active = true; // until Begin() fails
}

bool PrintGraphics::Begin()
{
    if (!m_device || m_begun)
        return m_active;
    m_begun = true;
    if (!m_painter->begin(m_device)) {
        m_active = false;
        return false;
    }
    setupPainter();
    return true;
}

void PrintGraphics::End()
{
    if (m_device && m_painter && m_painter->isActive())
        m_painter->end();
    if (m_device)
        m_active = false;
}

PrintGraphics::PrintGraphics(QPainter *painter, QSizeF pagePoints)
    : m_painter(painter), m_size(pagePoints)
{
    m_active = painter && painter->isActive();
    m_clip = QRectF(QPointF(0, 0), pagePoints);
    if (m_active) {
        m_painter->save();
        m_painter->setClipRect(m_clip, Qt::IntersectClip);
        m_painter->setRenderHint(QPainter::Antialiasing, true);
    }
}

PrintGraphics::PrintGraphics(QSizeF pagePoints)
    : m_size(pagePoints), m_active(true), m_recordOnly(true)
{
    m_clip = QRectF(QPointF(0, 0), pagePoints);
}

PrintGraphics::~PrintGraphics()
{
    if (m_painter && m_ownsPainter) {
        if (m_painter->isActive())
            m_painter->end();
        delete m_painter;
    } else if (m_painter && m_active) {
        m_painter->restore();
    }
}

// Maps the device to points on the full sheet. The device's own origin lies at the
// top-left of its paint rectangle (the printable area, or the whole sheet in full-page
// mode); its units are device pixels.
void PrintGraphics::setupPainter()
{
    const QPageLayout layout = m_device->pageLayout();
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const double sx = m_device->logicalDpiX() / 72.0;
    const double sy = m_device->logicalDpiY() / 72.0;
    m_painter->resetTransform();
    m_painter->scale(sx, sy);
    m_painter->translate(-paint.left(), -paint.top());
    m_clip = paint;
    m_painter->setClipRect(m_clip);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_points = m_painter->worldTransform();
    m_textMapping = false;
    // Whatever the device did to the painter's state, the next text sets its font
    // and pen again.
    m_painterFormat = nullptr;
    m_penSet = false;
}

// The format of the current text state, made the first time it is asked for.
PrintGraphics::Format &PrintGraphics::format()
{
    const auto current = [this](const Format &f) {
        return f.size == TextSize && f.bold == Bold && f.italic == Italic && f.underline == Underline
            && f.font == TextFont;
    };
    if (m_format && current(*m_format))
        return *m_format;
    for (const auto &f : m_formats) {
        if (current(*f)) {
            m_format = f.get();
            return *m_format;
        }
    }
    if (m_formats.size() >= kMaxFormats) {
        m_formats.clear();
        m_painterFormat = nullptr;
    }
    auto f = std::make_unique<Format>();
    f->font = TextFont;
    f->size = TextSize;
    f->bold = Bold;
    f->italic = Italic;
    f->underline = Underline;
    f->metrics = std::make_unique<QFontMetricsF>(MakeFont(TextFont, TextSize, Bold, Italic, Underline),
                                                 referenceDevice());
    m_formats.push_back(std::move(f));
    m_format = m_formats.back().get();
    return *m_format;
}

double PrintGraphics::TextWidth(const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    Format &f = format();
    if (text.size() > kMaxMeasuredLength)
        return f.metrics->horizontalAdvance(text) / kRefScale;
    const auto known = f.widths.constFind(text);
    if (known != f.widths.constEnd())
        return *known;
    if (f.widths.size() >= kMaxMeasuredTexts)
        f.widths.clear();
    const double w = f.metrics->horizontalAdvance(text) / kRefScale;
    f.widths.insert(text, w);
    return w;
}

double PrintGraphics::TextHeight(const QString &text, double wrapWidth)
{
    Format &f = format();
    if (text.isEmpty())
        return 0.0;
    const double w = wrapWidth > 0 ? wrapWidth * kRefScale : 1e9;
    QString key;
    if (text.size() <= kMaxMeasuredLength) {
        key = QString::number(w, 'g', 17) + QLatin1Char('\n') + text;
        const auto known = f.heights.constFind(key);
        if (known != f.heights.constEnd())
            return *known;
    }
    const QRectF r = f.metrics->boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                             text);
    const double h = r.height() / kRefScale;
    if (!key.isEmpty()) {
        if (f.heights.size() >= kMaxMeasuredTexts)
            f.heights.clear();
        f.heights.insert(key, h);
    }
    return h;
}

double PrintGraphics::TextAscent()
{
    return metrics().ascent() / kRefScale;
}

bool PrintGraphics::ready()
{
    if (!m_painter)
        return false;
    if (m_device && !m_begun)
        Begin();
    return m_active && m_painter->isActive();
}

// Text is drawn in reference pixels (the resolution it is measured at), so glyph
// advances come out as measured whatever the device: the painter turns point sizes
// into device pixels at the device resolution, and the text's mapping scales by
// 1/kRefScale on top of the points-to-pixels mapping.
//
// On a painter of our own (a device's) the text's mapping, font and pen stay in force
// after the text: the next text changes only what differs (the position, and the font
// or pen when they differ), and a drawing in points maps back to points first. A
// caller's painter is left exactly as it was found after every text.
void PrintGraphics::beginText(double x, double baseline)
{
    Format &f = format();
    if (m_ownsPainter) {
        QTransform t = m_points;
        t.translate(x, baseline);
        t.scale(1.0 / kRefScale, 1.0 / kRefScale);
        m_painter->setWorldTransform(t);
        m_textMapping = true;
    } else {
        m_painter->save();
        m_painter->translate(x, baseline);
        m_painter->scale(1.0 / kRefScale, 1.0 / kRefScale);
        m_painterFormat = nullptr;
        m_penSet = false;
    }
    if (m_painterFormat != &f) {
        if (!f.haveDrawFont) {
            const QPaintDevice *dev = m_painter->device();
            const double dpi = dev && dev->logicalDpiY() > 0 ? dev->logicalDpiY() : 72.0;
            f.drawFont = MakeFont(TextFont, TextSize * kRefScale * 72.0 / dpi, Bold, Italic, Underline);
            f.haveDrawFont = true;
        }
        m_painter->setFont(f.drawFont);
        m_painterFormat = &f;
    }
    applyPen();
}

void PrintGraphics::endText()
{
    if (!m_ownsPainter) {
        m_painter->restore();
        m_painterFormat = nullptr;
        m_penSet = false;
    }
}

void PrintGraphics::pointsMapping()
{
    if (m_textMapping) {
        m_painter->setWorldTransform(m_points);
        m_textMapping = false;
    }
}

// Line-break characters are laid out like any token but have no glyph to draw.
static QString drawable(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    return t;
}

// A text of blanks (and line breaks) leaves no mark on the page, and nothing else
// needs it: programs that read a page's text back (search, copy, poppler's
// pdftotext) start a new word at a gap wider than a tenth of the font size, and a
// body blank stays wider than that even when the layout rounds the positions on either
// side of it to whole points (up to a point in all), as long as it is wider than a
// tenth of the size plus one point. A narrower blank (a very small font) is drawn, as
// is an underlined one.
bool PrintGraphics::leavesNoMark(const QString &text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    if (!text.contains(QLatin1Char(' ')))
        return true;
    if (Underline)
        return false;
    Format &f = format();
    if (f.blankWidth < 0)
        f.blankWidth = f.metrics->horizontalAdvance(QStringLiteral(" ")) / kRefScale;
    return f.blankWidth > 0.1 * TextSize + 1.0;
}

void PrintGraphics::applyPen()
{
    const double width = std::max(PenWidth, PenHeight) > 0 ? std::max(PenWidth, PenHeight) : 1.0;
    if (m_ownsPainter && m_penSet && m_penColor == ForeColor && m_penWidth == width)
        return;
    QPen pen(ForeColor);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
    m_penSet = true;
    m_penColor = ForeColor;
    m_penWidth = width;
}

void PrintGraphics::record(PrintDrawCall c)
{
    if (!m_recorder)
        return;
    c.page = m_page;
    c.font = TextFont;
    c.size = TextSize;
    c.bold = Bold;
    c.italic = Italic;
    c.underline = Underline;
    c.color = ForeColor;
    c.penWidth = PenWidth;
    m_recorder->push_back(std::move(c));
}

bool PrintGraphics::MeasuresAlone(const QString &text)
{
    return Globals::EveryCharacter(text, [](char32_t c) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return true;
        }
    });
}

// Whether a text lies on a line in one direction, left to right, with every glyph
// placed by the glyphs before it alone: a text that measures alone, without
// right-to-left letters or unpaired surrogates.
static bool plainLeftToRight(const QString &text)
{
    return PrintGraphics::MeasuresAlone(text) && Globals::EveryCharacter(text, [](char32_t c) {
        const QChar::Direction d = QChar::direction(c);
        return d != QChar::DirR && d != QChar::DirAL && QChar::category(c) != QChar::Other_Surrogate;
    });
}

// The glyphs of a text laid out on one line, left to right, in the painter's font,
// with their places relative to the start of the baseline, made once per format;
// none when the text is drawn as text instead (an underline, which the painter draws
// with the text; a painter that lays text out right to left; more than one font or
// direction; anything plainLeftToRight() refuses). They are the glyphs and places that
// drawing the text itself gives, so the device is handed the same page without the
// text being shaped again at every use. The answer lasts until the next call.
const PrintGraphics::Glyphs *PrintGraphics::glyphsOf(Format &f, const QString &text)
{
    if (f.underline || text.size() > kMaxMeasuredLength || m_painter->layoutDirection() == Qt::RightToLeft)
        return nullptr;
    auto known = f.glyphs.find(text);
    if (known == f.glyphs.end()) {
        std::optional<Glyphs> glyphs;
        if (plainLeftToRight(text)) {
            QTextLayout layout(text, m_painter->font(), m_painter->device());
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
            if (runs.size() == 1 && line.textStart() == 0 && line.textLength() == text.size()) {
                QGlyphRun r = runs.first();
                QList<QPointF> places = r.positions();
                const QPointF origin(line.x(), line.y() + line.ascent());
                for (QPointF &p : places)
                    p -= origin;
                r.setPositions(places);
                glyphs = Glyphs{r, line.horizontalAdvance()};
            }
        }
        if (f.glyphs.size() >= kMaxMeasuredTexts)
            f.glyphs.clear();
        known = f.glyphs.insert(text, glyphs);
    }
    return known->has_value() ? &known->value() : nullptr;
}

namespace {

// A device that draws nothing and keeps where the painter hands it the first piece of
// text: where the painter's own layout puts a text, to the last fraction.
class TextPlaceEngine : public QPaintEngine
{
public:
    TextPlaceEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &) override
    {
        if (!placed)
            first = p;
        placed = true;
    }
    Type type() const override { return QPaintEngine::User; }

    QPointF first;
    bool placed = false;
};

class TextPlaceDevice : public QPaintDevice
{
public:
    TextPlaceDevice(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const TextPlaceEngine &engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmWidthMM:
            return int((1 << 20) * 25.4 / m_dpiX);
        case PdmHeightMM:
            return int((1 << 20) * 25.4 / m_dpiY);
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int m_dpiX, m_dpiY;
    mutable TextPlaceEngine m_engine;
};

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

} // namespace

// Where the painter's wrapped-text layout puts the first baseline of a line in this
// format, for a text rectangle whose top lies at the given place: asked of the painter
// itself once per format, on a device of the same resolution that draws nothing.
double PrintGraphics::wrappedBaseline(Format &f, double top)
{
    if (!f.wrappedBaseline || f.wrappedBaseline->first != top) {
        const QPaintDevice *dev = m_painter->device();
        TextPlaceDevice probe(dev->logicalDpiX(), dev->logicalDpiY());
        QPainter p(&probe);
        p.setFont(m_painter->font());
        p.drawText(QRectF(0, top, 1e6, 1e6), kWrapFlags, QStringLiteral("X"));
        p.end();
        f.wrappedBaseline = std::make_pair(top, probe.engine().placed ? probe.engine().first.y() : qQNaN());
    }
    return f.wrappedBaseline->second;
}

// Draws a wrapped text that fits on one line from the glyphs of its words and blanks,
// laid out once per format, where the painter's wrapped-text layout puts them: the
// first baseline as the painter places it, each word where the widths of everything
// before it end (text does not kern, so a line is as wide as its parts). False when
// the text is not such a line in the format's own font; the caller then draws it as
// text.
bool PrintGraphics::drawLineOfGlyphs(Format &f, const QString &text, double top, double width)
{
    if (!m_ownsPainter || text.contains(QLatin1Char('\n')))
        return false;
    // Copies: what glyphsOf() answers lasts only until it lays out the next text.
    const Glyphs *known = glyphsOf(f, QStringLiteral("X"));
    if (!known)
        return false;
    const QRawFont font = known->run.rawFont();
    known = glyphsOf(f, QStringLiteral(" "));
    if (!known || known->run.glyphIndexes().size() != 1 || known->run.rawFont() != font)
        return false;
    const Glyphs blank = *known;
    const double baseline = wrappedBaseline(f, top);
    if (qIsNaN(baseline))
        return false;
    QList<quint32> indexes;
    QList<QPointF> places;
    indexes.reserve(text.size());
    places.reserve(text.size());
    double x = 0.0;
    const auto add = [&](const Glyphs &g) {
        indexes += g.run.glyphIndexes();
        for (const QPointF &p : g.run.positions())
            places.append(QPointF(x + p.x(), baseline + p.y()));
        x += g.advance;
    };
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char(' '), start);
        const QString word = text.mid(start, end < 0 ? -1 : end - start);
        if (!word.isEmpty()) {
            const Glyphs *g = glyphsOf(f, word);
            if (!g || g->run.rawFont() != font)
                return false;
            add(*g);
        }
        if (end < 0)
            break;
        add(blank);
        start = end + 1;
    }
    // Well inside the line: the painter would not wrap it.
    if (!(x <= width - kRefScale))
        return false;
    QGlyphRun line;
    line.setRawFont(font);
    line.setGlyphIndexes(indexes);
    line.setPositions(places);
    m_painter->drawGlyphRun(QPointF(0, 0), line);
    return true;
}

void PrintGraphics::DrawString(const QString &text, double x, double baseline)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::Text;
    c.text = text;
    c.p1 = QPointF(x, baseline);
    record(c);
    if (!ready() || text.isEmpty() || leavesNoMark(text))
        return;
    beginText(x, baseline);
    const QString t = drawable(text);
    if (const Glyphs *glyphs = m_ownsPainter ? glyphsOf(format(), t) : nullptr)
        m_painter->drawGlyphRun(QPointF(0, 0), glyphs->run);
    else
        m_painter->drawText(QPointF(0, 0), t);
    endText();
}

void PrintGraphics::DrawWrappedString(const QString &text, double x, double baseline, double wrapWidth)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::WrappedText;
    c.text = text;
    c.p1 = QPointF(x, baseline);
    c.rect = QRectF(x, baseline, wrapWidth, 0);
    record(c);
    if (!ready() || text.isEmpty())
        return;
    const double ascent = TextAscent();
    const double w = wrapWidth > 0 ? wrapWidth : m_size.width();
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    if (t.isEmpty())
        return; // line breaks and blanks only: nothing to draw
    beginText(x, baseline);
    const QRectF box(0, -ascent * kRefScale, w * kRefScale, m_size.height() * 4 * kRefScale);
    if (!drawLineOfGlyphs(format(), t, box.top(), box.width()))
        m_painter->drawText(box, kWrapFlags, t);
    endText();
}

void PrintGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::Line;
    c.p1 = QPointF(x1, y1);
    c.p2 = QPointF(x2, y2);
    record(c);
    if (!ready())
        return;
    pointsMapping();
    applyPen();
    m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PrintGraphics::FillRect(double x, double y, double w, double h)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::FillRect;
    c.rect = QRectF(x, y, w, h);
    record(c);
    if (!ready())
        return;
    pointsMapping();
    m_painter->fillRect(QRectF(x, y, w, h), ForeColor);
}

void PrintGraphics::DrawRoundRect(double x, double y, double w, double h, double cornerW, double cornerH)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::RoundRect;
    c.rect = QRectF(x, y, w, h);
    record(c);
    if (!ready())
        return;
    pointsMapping();
    applyPen();
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRoundedRect(QRectF(x, y, w, h), cornerW / 2.0, cornerH / 2.0);
}

void PrintGraphics::DrawPicture(const QImage &image, double x, double y, double w, double h)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::Picture;
    c.rect = QRectF(x, y, w, h);
    record(c);
    if (!ready() || image.isNull() || !(w > 0) || !(h > 0))
        return;
    pointsMapping();
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter->drawImage(QRectF(x, y, w, h), image);
}

bool PrintGraphics::NextPage()
{
    if (m_recordOnly) {
        ++m_page;
        PrintDrawCall c;
        c.kind = PrintDrawCall::NewPage;
        record(c);
        return true;
    }
    if (!m_device || !Begin())
        return false;
    if (!m_device->newPage())
        return false;
    ++m_page;
    PrintDrawCall c;
    c.kind = PrintDrawCall::NewPage;
    record(c);
    // Some engines reset the painter's state on a new page: map to points again.
    setupPainter();
    return true;
}
