#pragma once

#include <QDialog>
#include <QSizeF>

class QFrame;
class QPainter;
class QPushButton;
class PrintGraphics;

// The print preview window: the first page of the worksheet of the current style,
// drawn by the same renderer that prints, scaled to the window's canvas, and a Close
// button. Nothing in the menus opens it.
//
// While it is open the application's PrintPreviewWindowVisible is set and the Window
// menu has an entry for it; closing it by any way (Close, Escape, the close box,
// App::NewCloze) takes both away.
class PrintPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // The open window, or a new one, which shows itself.
    static PrintPreviewWindow *instance();
    static bool exists();
    // Closes the window when it is open; never creates it. App::NewCloze calls it.
    static void CloseWindow();

    ~PrintPreviewWindow() override;

    // The page the preview shows, in points: the stored page setup, else a Letter
    // sheet (the width the worksheet is designed for).
    static QSizeF PreviewPageSize();

    int fieldHeight = 0;    // height of the canvas, recorded on opening
    bool MorePages = false;
    int CurrentPage = 1;

    QFrame *Line1 = nullptr;
    QWidget *PreviewCanvas = nullptr;
    QPushButton *PushButton1 = nullptr;

    // Paints the canvas: builds the worksheet of the current style for the document
    // and draws its first page, on a copy of the printing state, so the paint changes
    // nothing that a later print uses.
    void PreviewCanvas_Paint(QPainter &painter);
    void PushButton1_Action();
    // Draws the first page of the worksheet built for `g`.
    void DrawPreview(PrintGraphics &g);

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    PrintPreviewWindow();
    void CreateControls();
    void Event_Open();
    void Event_Close();
    void SaveSizeInfo();

    bool m_closed = false;
};
