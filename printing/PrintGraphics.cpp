#include "printing/PrintGraphics.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <mutex>

namespace {

// Text is measured at this resolution and converted to points, whatever the device.
constexpr double kReferenceDpi = 1200.0;
constexpr double kRefScale = kReferenceDpi / 72.0; // reference pixels per point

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
}

const QFontMetricsF &PrintGraphics::metrics()
{
    if (!m_metrics || m_mFont != TextFont || m_mSize != TextSize || m_mBold != Bold || m_mItalic != Italic
        || m_mUnderline != Underline) {
        m_metrics = std::make_unique<QFontMetricsF>(MakeFont(TextFont, TextSize, Bold, Italic, Underline),
                                                    referenceDevice());
        m_mFont = TextFont;
        m_mSize = TextSize;
        m_mBold = Bold;
        m_mItalic = Italic;
        m_mUnderline = Underline;
    }
    return *m_metrics;
}

double PrintGraphics::TextWidth(const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    return metrics().horizontalAdvance(text) / kRefScale;
}

double PrintGraphics::TextHeight(const QString &text, double wrapWidth)
{
    const QFontMetricsF &fm = metrics();
    if (text.isEmpty())
        return 0.0;
    const double w = wrapWidth > 0 ? wrapWidth * kRefScale : 1e9;
    const QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return r.height() / kRefScale;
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

void PrintGraphics::applyFont()
{
    // Text is drawn in reference pixels (the resolution it is measured at), so glyph
    // advances come out as measured whatever the device: the painter turns point
    // sizes into device pixels at the device resolution, and the caller of this
    // function scales by 1/kRefScale on top of the points-to-pixels transform.
    const QPaintDevice *dev = m_painter->device();
    const double dpi = dev && dev->logicalDpiY() > 0 ? dev->logicalDpiY() : 72.0;
    m_painter->setFont(MakeFont(TextFont, TextSize * kRefScale * 72.0 / dpi, Bold, Italic, Underline));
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

void PrintGraphics::applyPen()
{
    QPen pen(ForeColor);
    pen.setWidthF(std::max(PenWidth, PenHeight) > 0 ? std::max(PenWidth, PenHeight) : 1.0);
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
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

void PrintGraphics::DrawString(const QString &text, double x, double baseline)
{
    PrintDrawCall c;
    c.kind = PrintDrawCall::Text;
    c.text = text;
    c.p1 = QPointF(x, baseline);
    record(c);
    if (!ready() || text.isEmpty())
        return;
    m_painter->save();
    m_painter->translate(x, baseline);
    m_painter->scale(1.0 / kRefScale, 1.0 / kRefScale);
    applyFont();
    applyPen();
    m_painter->drawText(QPointF(0, 0), drawable(text));
    m_painter->restore();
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
    m_painter->save();
    m_painter->translate(x, baseline);
    m_painter->scale(1.0 / kRefScale, 1.0 / kRefScale);
    applyFont();
    applyPen();
    m_painter->drawText(QRectF(0, -ascent * kRefScale, w * kRefScale, m_size.height() * 4 * kRefScale),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
    m_painter->restore();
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
