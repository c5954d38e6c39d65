#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QMainWindow;

// Start-up rules that are pure arithmetic: the main window's size and place on the
// main screen, and the comparison of operating-system versions.
namespace StartupRules {

// The main window's size for an available screen area, for a window whose own size
// limits are `minimum` and `maximum`. Width up to 1920: width W - (L + 20), height
// H - 0.9 * T (truncated). Wider: width 0.75 * W, height 0.65 * W (both truncated);
// the height the window then holds becomes 0.85 * H (truncated) when it exceeds
// 0.9 * H. The window's limits apply to every size it is given.
QSize MainWindowSize(const QRect &available, const QSize &minimum = QSize(0, 0),
                     const QSize &maximum = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
// Sizes the window by those rules with its own limits, then puts its top-left
// corner at the available area's top-left corner.
void PlaceMainWindow(QWidget *window, const QRect &available);
// The window manager adds a frame (title bar, borders) around the window that the
// sizes above do not count, and may push the status line below the screen's edge.
// FittedClientSize gives the client size that keeps `frame` (the framed window as
// placed, for a client of size `client`) inside `available`; FitFrameWithin applies
// it to a shown window and moves the frame back into the area when it lies outside.
QSize FittedClientSize(const QRect &frame, const QSize &client, const QRect &available);
void FitFrameWithin(QWidget *window, const QRect &available);
// A window laid out for `design` keeps that as its smallest content on a screen that
// holds it; on a smaller screen its smallest content is what the screen leaves after
// `around` (menu bar, toolbar and frame), but never less than `floor`, so no control
// lies beyond the screen's edge out of reach.
QSize MinimumContentSize(const QSize &design, const QSize &around, const QRect &available,
                         const QSize &floor = QSize(640, 480));
// Applies it to the main window's content (its central widget), counting what the
// window and its frame add around the content as they stand.
void FitMinimumWithin(QMainWindow *window, const QSize &design, const QRect &available);
// Compares two version texts part by part, numerically ("12.0.0" > "11.7.10"):
// negative, 0 or positive. Missing or non-numeric parts count as 0.
int CompareVersions(const QString &a, const QString &b);

} // namespace StartupRules
