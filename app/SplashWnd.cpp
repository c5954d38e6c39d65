#include "app/SplashWnd.h"

#include "app/SingleInstance.h"
#include "app/UiServices.h"
#include "editing/ColorGroups.h"
#include "editing/MainWindow.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <cmath>

namespace {
SingleInstance<SplashWnd> theSplash;

constexpr int kWidth = 637;
constexpr int kHeight = 598;
// The framed panel and the three pictures, in window coordinates.
const QRect kRectangle1(20, 20, 597, 558);
const QPoint kStripAt(22, 473);
const QRect kPictureArea(75, 40, 487, 420);
} // namespace

// ---- the single instance ----------------------------------------------------------------

SplashWnd *SplashWnd::instance()
{
    return theSplash.getOrCreate([] { new SplashWnd(MainWindow::maybeInstance()); });
}

bool SplashWnd::exists()
{
    return theSplash.exists();
}

void SplashWnd::ShowWithin(QWidget *parent)
{
    SplashWnd *splash = theSplash.getOrCreate([parent] { new SplashWnd(parent); });
    // Modal over its parent window without a nested event loop: the main window's
    // timers keep running and its closing timer can end it.
    splash->open();
}

void SplashWnd::CloseIfVisible()
{
    SplashWnd *splash = theSplash.get();
    if (splash && splash->isVisible())
        splash->close();
}

SplashWnd::SplashWnd(QWidget *parent)
    : QDialog(parent)
{
    theSplash.claim(this);
    Layout();
}

SplashWnd::~SplashWnd()
{
    theSplash.release(this);
}

void SplashWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain box: no title bar, no buttons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
}

// ---- rules ------------------------------------------------------------------------------

int SplashWnd::LeftEdge(int availableWidth, int mainWidth, int ownWidth)
{
    const double across = availableWidth <= 1920 ? double(mainWidth) : availableWidth * 0.75;
    return int(std::trunc((across - ownWidth) / 2.0));
}

QColor SplashWnd::RectangleFill(bool dark)
{
    // Dark: near-white, about one quarter opaque; light: light grey.
    return dark ? QColor(0xFF, 0xFE, 0xFE, 0xFF - 0xC0) : QColor(0xD3, 0xD3, 0xD3);
}

// ---- events -----------------------------------------------------------------------------

void SplashWnd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
        Rectangle1_Open();
    }
}

void SplashWnd::Event_Open()
{
    // Placement: the left edge by the rule above, the top centred on the parent.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const int mainWidth = owner ? owner->width() : area.width();
        const int top = owner ? owner->geometry().top() + (owner->height() - height()) / 2
                              : area.top() + (area.height() - height()) / 2;
        move(LeftEdge(area.width(), mainWidth, width()), std::max(area.top(), top));
    }
    // Own background colour, by the appearance now.
    GiveOwnBackground(this);
}

void SplashWnd::Rectangle1_Open()
{
    m_fill = RectangleFill(UiServices::current().darkAppearance());
    update();
}

void SplashWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The framed panel.
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(m_fill);
    painter.drawRect(kRectangle1.adjusted(1, 1, -1, -1));
    // The background picture over the whole panel, without its 5-pixel border.
    const QImage background = Pictures::ClozeTextBkgnd();
    if (!background.isNull())
        painter.drawImage(kRectangle1, background, QRect(5, 5, background.width() - 10, background.height() - 10));
    // The strip along the bottom, at its own size, lies on the background.
    const QImage strip = Pictures::iconsplash4();
    if (!strip.isNull())
        painter.drawImage(kStripAt, strip);
    // The splash picture, stretched to its area.
    const QImage picture = Pictures::KestruneSplash();
    if (!picture.isNull())
        painter.drawImage(kPictureArea, picture);
}

void SplashWnd::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    event->accept();
}

bool SplashWnd::Event_MouseDown(int, int)
{
    MainWindow *main = MainWindow::maybeInstance();
    // 1. The closing timer must not fire any more.
    if (main && main->TimerHideSplash)
        main->TimerHideSplash->stop();
    // 2.
    close();
    // 3. How to begin.
    UiServices::current().message(main, AppTexts::kMsg11(), MessageStyle::OkOnly);
    // 4.
    if (main) {
        main->activateWindow();
        main->setFocus();
    }
    return false;
}
