#pragma once

#include <QSize>
#include <QWidget>

// The picture window: shows the document picture (Globals::ClipArt) large, stretched
// over the whole window. A floating window over the main window with a close button
// only; it keeps no state of its own, every paint draws whatever ClipArt holds then.
//
// One instance at a time: instance() returns the open window or creates a hidden
// one; closing destroys it, and the next instance() builds a fresh one. The
// static calls below never create a window, so any part of the program can ask
// about it, redraw it or close it without side effects.
class GraphicWnd : public QWidget
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use.
    static GraphicWnd *instance();
    // True while an instance exists (does not create one).
    static bool exists();
    // The instance when one exists, else null.
    static GraphicWnd *maybeInstance();

    // True when the window exists and is shown.
    static bool IsShown();
    // Repaints the window, when it exists, with the current document picture.
    static void Redraw();
    // Closes (and so destroys) the window when it exists.
    static void CloseWindow();

    ~GraphicWnd() override;

    // Shows the window and brings it to the front (Show Image).
    void ShowWindow();
    // The window became the active window: a portrait picture gives the window its
    // proportions at the current width (within the screen's height).
    void Event_Activate();

    // Left edge of the window: beside the main window when both fit side by side on
    // the available width, else flush with the available area's right edge.
    static int LeftEdge(int mainWidth, int ownWidth, int availableWidth);
    // Height that gives a portrait picture's proportions at the given window width,
    // never more than `maxHeight`. A square or landscape picture, or a picture with
    // no area, gives `currentHeight` unchanged.
    static int FittedHeight(int windowWidth, int currentHeight, QSize picture, int maxHeight);

signals:
    // The window was shown (true) or hidden or closed (false), by the program or by
    // its own close button.
    void ShownChanged(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit GraphicWnd(QWidget *parent);
    void Layout();
    void CreateControls();
    void Event_Paint();
    void Event_Open();

    bool m_opened = false;
};
