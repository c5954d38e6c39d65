#include "app/StartupRules.h"

#include <QStringList>
#include <QLayout>
#include <QMainWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace StartupRules {

namespace {
int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}
} // namespace

QSize MainWindowSize(const QRect &a, const QSize &minimum, const QSize &maximum)
{
    // What the window holds after a resize: its own limits applied.
    auto held = [&minimum, &maximum](QSize size) { return size.expandedTo(minimum).boundedTo(maximum); };
    const int L = a.left(), T = a.top(), W = a.width(), H = a.height();
    if (W < 1921)
        return held(QSize(W - (L + 20), truncated(H - 0.9 * T)));
    QSize size = held(QSize(truncated(0.75 * W), truncated(0.65 * W)));
    // The height is read back from the window and may be cut down once more.
    if (size.height() > 0.9 * H)
        size = held(QSize(size.width(), truncated(0.85 * H)));
    return size;
}

void PlaceMainWindow(QWidget *window, const QRect &a)
{
    if (!window)
        return;
    window->resize(MainWindowSize(a, window->minimumSize(), window->maximumSize()));
    // move() places the window's frame, so the whole window lies in the area.
    window->move(a.left(), a.top());
}

QSize FittedClientSize(const QRect &frame, const QSize &client, const QRect &available)
{
    if (!frame.isValid() || !available.isValid())
        return client;
    // The frame's own size beyond the client, kept where the frame is moved into the area.
    const int extraW = std::max(0, frame.width() - client.width());
    const int extraH = std::max(0, frame.height() - client.height());
    const int w = std::min(client.width(), available.width() - extraW);
    const int h = std::min(client.height(), available.height() - extraH);
    return QSize(std::max(1, w), std::max(1, h));
}

void FitFrameWithin(QWidget *window, const QRect &available)
{
    if (!window || !window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    const QRect frame = window->frameGeometry();
    const QSize fitted = FittedClientSize(frame, window->size(), available);
    if (fitted != window->size())
        window->resize(fitted);
    // move() places the frame.
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - window->frameGeometry().width()));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - window->frameGeometry().height()));
    if (x != frame.left() || y != frame.top())
        window->move(x, y);
}

QSize MinimumContentSize(const QSize &design, const QSize &around, const QRect &available, const QSize &floor)
{
    if (!available.isValid())
        return design;
    const QSize room(available.width() - around.width(), available.height() - around.height());
    return design.boundedTo(room).expandedTo(floor.boundedTo(design));
}

void FitMinimumWithin(QMainWindow *window, const QSize &design, const QRect &available)
{
    QWidget *content = window ? window->centralWidget() : nullptr;
    if (!content || !available.isValid())
        return;
    if (QLayout *layout = window->layout())
        layout->activate();
    // What the menu bar and toolbars take above the content (the toolbars lie along
    // the top, and a toolbar is never wider than the screen), and the frame once the
    // window manager has put one around the window.
    const int chrome = window->minimumSizeHint().height() - content->minimumHeight();
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->size() : QSize(0, 0);
    const QSize around(std::max(0, frame.width()), std::max(0, chrome) + std::max(0, frame.height()));
    const QSize minimum = MinimumContentSize(design, around, available);
    if (minimum == content->minimumSize())
        return;
    content->setMinimumSize(minimum);
    if (QLayout *layout = window->layout())
        layout->activate();
}

int CompareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    const int n = std::max(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        const qlonglong x = i < pa.size() ? pa.at(i).trimmed().toLongLong() : 0;
        const qlonglong y = i < pb.size() ? pb.at(i).trimmed().toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace StartupRules
