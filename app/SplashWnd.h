#pragma once

#include <QColor>
#include <QDialog>

// The splash window: the start-up picture, shown modally over the main window one
// second after it opens. A click closes it, stops the main window's closing timer and
// then shows a one-line hint on how to begin; otherwise the main window's timer
// closes it eight seconds after start-up, without a hint.
//
// One instance at a time, created on first reference; closing destroys it.
class SplashWnd : public QDialog
{
    Q_OBJECT
public:
    // The single instance, created hidden (over the main window) on first use.
    static SplashWnd *instance();
    static bool exists();

    // Creates the window when needed and opens it modally within `parent`. It
    // returns at once; the window stays up until a click or the closing timer.
    static void ShowWithin(QWidget *parent);
    // Closes the window when it exists and is shown (the main window's timer).
    static void CloseIfVisible();

    ~SplashWnd() override;

    // Left edge for an available screen width W: centred over the main window's
    // width up to 1920, over three quarters of W beyond (the main window's width
    // there), counted from the screen's left edge.
    static int LeftEdge(int availableWidth, int mainWidth, int ownWidth);
    // Fill of the framed panel behind the pictures, by appearance at opening.
    static QColor RectangleFill(bool dark);

    // A press of the mouse on the window (x and y are not used); returns false.
    bool Event_MouseDown(int x, int y);

    // The fill chosen when the window opened.
    QColor Rectangle1Fill() const { return m_fill; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    explicit SplashWnd(QWidget *parent);
    void Layout();
    void Event_Open();
    void Rectangle1_Open();

    bool m_opened = false;
    QColor m_fill;
};
