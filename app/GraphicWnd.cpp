#include "app/GraphicWnd.h"

#include "app/SingleInstance.h"
#include "app/StartupRules.h"
#include "app/UiServices.h"
#include "core/Globals.h"
#include "editing/ColorGroups.h"
#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
SingleInstance<GraphicWnd> theWindow;

QRect AvailableArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

// ---- the single instance ----------------------------------------------------------------

GraphicWnd *GraphicWnd::instance()
{
    return theWindow.getOrCreate([] { new GraphicWnd(MainWindow::maybeInstance()); });
}

bool GraphicWnd::exists()
{
    return theWindow.exists();
}

GraphicWnd *GraphicWnd::maybeInstance()
{
    return theWindow.get();
}

bool GraphicWnd::IsShown()
{
    GraphicWnd *w = theWindow.get();
    return w && w->isVisible();
}

void GraphicWnd::Redraw()
{
    if (GraphicWnd *w = theWindow.get())
        w->update();
}

void GraphicWnd::CloseWindow()
{
    if (GraphicWnd *w = theWindow.get())
        w->close();
}

GraphicWnd::GraphicWnd(QWidget *parent)
    : QWidget(parent)
{
    theWindow.claim(this);
    Layout();
    CreateControls();
    // The main toolbar's Show Image / Hide Image caption follows this window, also
    // when the user closes it with its own close button.
    if (auto *main = qobject_cast<MainWindow *>(parent))
        connect(this, &GraphicWnd::ShownChanged, main, &MainWindow::PictureWindowShown);
}

GraphicWnd::~GraphicWnd()
{
    theWindow.release(this);
}

// ---- building ---------------------------------------------------------------------------

void GraphicWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A floating window: it stays above the main window. Close button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(AppTexts::kTitleGraphicWnd());
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
    resize(600, 400);
}

void GraphicWnd::CreateControls()
{
    // No controls: the window draws the picture itself.
}

void GraphicWnd::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

// ---- rules ------------------------------------------------------------------------------

int GraphicWnd::LeftEdge(int mainWidth, int ownWidth, int availableWidth)
{
    if (mainWidth + ownWidth < availableWidth)
        return mainWidth;
    return availableWidth - ownWidth;
}

int GraphicWnd::FittedHeight(int windowWidth, int currentHeight, QSize picture, int maxHeight)
{
    // A picture without area has no proportions to follow (and must not divide by 0).
    if (picture.width() <= 0 || picture.height() <= 0 || picture.width() >= picture.height())
        return currentHeight;
    const double ratio = double(picture.width()) / double(picture.height());
    const double height = std::trunc(double(windowWidth) / ratio);
    // A very tall picture must not make the window taller than the screen.
    return int(std::min<double>(height, std::max(1, maxHeight)));
}

// ---- events -----------------------------------------------------------------------------

void GraphicWnd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
    emit ShownChanged(true);
}

void GraphicWnd::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The desktop hiding the window with its owner (minimised) is not a close.
    if (!event->spontaneous())
        emit ShownChanged(false);
}

void GraphicWnd::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void GraphicWnd::paintEvent(QPaintEvent *)
{
    Event_Paint();
}

void GraphicWnd::Event_Open()
{
    // 1. Own background colour, by the appearance at opening.
    GiveOwnBackground(this);

    // 2. Beside the main window when both fit, else against the screen's right edge.
    // Widths are those of the framed windows, so the two frames meet without overlap.
    const QRect area = AvailableArea();
    if (!area.isValid())
        return;
    const MainWindow *main = MainWindow::maybeInstance();
    const int mainWidth = main ? main->frameGeometry().width() : 0;
    const int left = area.left() + LeftEdge(mainWidth, frameGeometry().width(), area.width());
    // The top edge stays where the window was put, but never above the available area.
    move(left, std::max(area.top(), frameGeometry().top()));
    // The window manager frames the window some moments after it is shown, around the
    // place given to the window itself: the frame (its title bar with the close box)
    // is then kept inside the available area too.
    QPointer<GraphicWnd> window(this);
    for (int delay : {150, 600}) {
        QTimer::singleShot(delay, this, [window, area]() {
            if (window && window->isVisible())
                StartupRules::FitFrameWithin(window, area);
        });
    }
}

void GraphicWnd::Event_Paint()
{
    if (Globals::ClipArt.isNull())
        return; // the background colour shows
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, width(), height()), Globals::ClipArt);
}

void GraphicWnd::Event_Activate()
{
    if (Globals::ClipArt.isNull())
        return;
    const QRect area = AvailableArea();
    const int frameExtra = std::max(0, frameGeometry().height() - height());
    const int maxHeight = area.isValid() ? area.height() - frameExtra : maximumHeight();
    const int fitted = FittedHeight(width(), height(), Globals::ClipArt.size(), maxHeight);
    if (fitted == height())
        return;
    resize(width(), fitted);
    // A taller window that now runs past the screen's bottom moves up into it.
    if (area.isValid())
        StartupRules::FitFrameWithin(this, area);
}
