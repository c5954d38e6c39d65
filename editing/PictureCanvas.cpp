/*
 * Draws a picture well. It shows the picture from the source that was set, or the document picture
 * when there is none, stretched into the well. Without a picture it shows a placeholder picture
 * for a light or dark appearance, with wrapped text. A frame is drawn on top in either case, and
 * both paintEvent and the tests go through paintWell.
 */
#include "editing/PictureCanvas.h"

#include "app/UiServices.h"
#include "core/Globals.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QPainter>
#include <QPen>

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(false);
}

void PictureCanvas::setPictureSource(std::function<QImage()> source)
{
    m_source = std::move(source);
    // Repaints at once, so the new source shows without waiting for another change.
    update();
}

QImage PictureCanvas::picture() const
{
    return m_source ? m_source() : Globals::ClipArt;
}

QFont PictureCanvas::AddImageFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(18);
    return font;
}

void PictureCanvas::paintWell(QPainter &painter, int width, int height) const
{
    // The picture fills the well less a 3-pixel margin. The 2-pixel frame is drawn afterwards,
    // centred on an inset of 4. In a 226-wide well the frame spans x 3 to 5 and x 221 to 223, so
    // it covers the picture's outer edge.
    const QRectF target(3, 3, width - 6, height - 6);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage shown = picture();
    if (shown.isNull()) {
        const QImage placeholder = UiServices::current().darkAppearance() ? Pictures::VextLoadPicDark()
                                                                           : Pictures::VextLoadPic();
        if (!placeholder.isNull())
            painter.drawImage(target, placeholder);
        const QFont font = AddImageFont(painter.font());
        painter.setFont(font);
        // Left edge at x 35, baseline at y H - 30, wrapped to W - 50.
        const QFontMetricsF metrics(font);
        // The box is lifted by the font's ascent so that the first line's baseline falls at height
        // − 30. In a 164-high well with an ascent of 14, for example, the box starts at y 120.
        const QRectF textBox(35, height - 30 - metrics.ascent(), width - 50, height);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, AppTexts::kAddImage());
    } else {
        painter.drawImage(target, shown);
    }
    QPen pen(QColor(0x33, 0x32, 0x32));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(4, 4, width - 8, height - 8));
    pen.setWidth(1);
    painter.setPen(pen);
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWell(painter, width(), height());
}
