#pragma once

#include "app/DocumentPicture.h"

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMimeData;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTableWidget;
class PictureBrowser;
class PictureCanvas;
class ToolbarBase;
class ToolbarLE2;

// The print layout editor: the window through which every worksheet is printed. The
// teacher chooses one of the thirteen worksheet styles and a picture layout, sees a
// sample page of that style in the user's language, edits the worksheet texts and
// formats through the printing dialogs, and prints.
//
// Its face is 1024 x 768 of content: the toolbar across the top; at the left the two
// picture-layout wells and Cancel; in the middle the sample page; at the right the
// style list, the picture well and the framed style description; along the bottom the
// status strip with the document's file name. On a screen too small for it the window
// fits the available area and the content scrolls.
//
// The editor acts on the shared printing state at once (Printing::StyleCode,
// StyleName, DrawLayoutCode, the worksheet pictures and Globals::PrintData); closing it
// undoes nothing. It is modal, one instance at a time, and a new instance is built for
// every opening, so nothing of the window's own state outlives it.
class LayoutEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The open window, built and opened (Event_Opening) on first use.
    static LayoutEditorWindow *instance();
    // True while a window exists (creates nothing).
    static bool exists();
    // Shows the editor modally with no parent window and returns when it has closed.
    static void ShowModal();
    // Closes the editor when it is open (the application's new-document reset).
    static void CloseWindow();

    ~LayoutEditorWindow() override;

    // ---- properties ------------------------------------------------------------------
    int64_t fieldHeight = 0;      // height of SampleCanvas, as SaveSizeInfo last stored it
    bool StartupFinished = false; // the opening sequence has finished
    bool MissingWords = false;    // the chosen style offers the gap formats (StyleTraits::gapFormats)
    int64_t Phototoggle = 0;      // presses of the Photos button

    // ---- control classes ---------------------------------------------------------------
    // A picture-layout well: shows its picture centred; a press is always taken, and
    // the release chooses the well's layout wherever the pointer then is.
    class LayoutSelectWell : public QWidget
    {
    public:
        LayoutSelectWell(int index, LayoutEditorWindow *window, QWidget *parent);
        int Index() const { return m_index; }
        QImage Image() const { return m_image; }
        void SetImage(const QImage &image);

    protected:
        void paintEvent(QPaintEvent *event) override;
        void mousePressEvent(QMouseEvent *event) override;
        void mouseReleaseEvent(QMouseEvent *event) override;

    private:
        int m_index;
        LayoutEditorWindow *m_window;
        QImage m_image;
    };

    // The sample page: drawn by SampleCanvas_Paint.
    class SampleCanvasWidget : public QWidget
    {
    public:
        SampleCanvasWidget(LayoutEditorWindow *window, QWidget *parent);

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        LayoutEditorWindow *m_window;
    };

    // ---- controls, created in this order --------------------------------------------

    QFrame *Rectangle1 = nullptr;                  // status strip
    QLabel *StaticText1 = nullptr;                 // "File Name:"
    QLabel *FileNameEditField = nullptr;           // the document's file name
    QTableWidget *WorkSheetTypeListBox = nullptr;  // the thirteen styles
    SampleCanvasWidget *SampleCanvas = nullptr;    // sample page
    QFrame *StyleDescImageWell = nullptr;          // frame of the style description
    QLabel *StyleDescriptionStaticText = nullptr;  // hint or the chosen style's description
    ToolbarLE2 *Toolbar21 = nullptr;               // Format, Photos | Info, Print
    PictureCanvas *Canvas1 = nullptr;              // picture well
    QPushButton *CancelBtn = nullptr;
    // The picture-layout wells: 0 no picture, 1 picture at the left, 2 (picture at the
    // right) hidden and disabled.
    LayoutSelectWell *LayoutSelect(int index) const;

    // ---- design measures ---------------------------------------------------------------
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 768;
    static constexpr int kStyleRowHeight = 32;
    static constexpr int kStyleIconColumnWidth = 36;

    // The places SetSizes gives the right-hand column for a content width and the
    // sample canvas's left edge and height.
    struct Sizes
    {
        int canvasWidth;  // canvas height x 0.772, cut to a whole number
        int listLeft;     // style list, picture well and description frame
        int listWidth;
        int labelLeft;    // description label
        int labelWidth;
    };
    static Sizes SizeRule(int windowWidth, int canvasLeft, int canvasHeight);

    // The window's fixed client size: the design size (content plus toolbar), cut to
    // the screen's available area less the window frame, so nothing falls off screen.
    static QSize FittedWindowSize(const QSize &design, const QRect &available, const QMargins &frame);

    // ---- style choice ------------------------------------------------------------------
    // The style list's rows: the lines of the text-table entry, one cell per tab.
    static QVector<QStringList> StyleRows();
    // The selected row of the style list, or -1.
    int SelectedStyleRow() const;
    // Selects a row of the style list, as a click would (-1 clears the selection).
    void SelectStyleRow(int row);

    // The preview picture the sample page shows now; empty when none.
    static QString SamplePictureName();

    // ---- handlers and methods -----------------------------------------------------------
    void WorkSheetTypeListBox_Change();
    void WorkSheetTypeListBox_MouseExit();
    void SampleCanvas_Paint(QPainter &painter, int width, int height) const;
    void LayoutSelect_MouseUp(int index);
    void Toolbar21_Pressed(ToolbarBase *toolbar, QAction *item);
    // Drops: a picture or a picture file becomes the document picture. Return true when
    // a picture was taken.
    bool Event_DropObject(const QMimeData *data);
    bool Canvas1_DropObject(const QMimeData *data);
    void CancelBtn_Pressed();

    void SaveSizeInfo();
    void DrawLayoutSelect(int64_t code);
    void SetSizes();
    void LoadPrintData(const QString &styleName);
    void DrawSample();
    void ToolbarTheme(int64_t theme);

    // Fill the printing module's word arrays from a text: the word list from words
    // separated by tabs or line ends, the body from fields separated by blanks with
    // every line end an entry of its own.
    static void SeparateWordList(const QString &text);
    static void SeparateWords(const QString &text);

    // Applies the stored page setup to a printer: the saved text when there is one,
    // else the page setup of this run, if any. Full-page mode either way: worksheets
    // are laid out on the full sheet.
    static void ApplyPageSetup(QPrinter &printer);

    // The picture browser of this window (Photos); null until Photos is first pressed.
    PictureBrowser *Browser() const { return m_browser; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayoutEditorWindow();
    void Layout();
    void CreateControls();
    void CreateStatusStrip();
    void CreateStyleList();
    void CreateSampleCanvas();
    void CreateLayoutWell(int index, int top);
    void CreateDescription();
    void CreateToolbar();
    void CreatePictureWell();
    void CreateCancelButton();
    void Rectangle1_Open();
    void StyleDescriptionStaticText_Open();
    void SetStripColour(const class ColorGroup &light);
    void Event_Opening();
    void Event_Resized();
    void Event_Closing();
    void FitToScreen();
    void ShowFileName(const QString &name);
    void TakeStyleName();

    void RunFormat();
    void RunPhotos();
    void RunPrint();
    void RunInfo();
    bool TakeDroppedPicture(const QMimeData *data, DocumentPicture::Display display);

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    LayoutSelectWell *m_wells[3] = {nullptr, nullptr, nullptr};
    PictureBrowser *m_browser = nullptr;
    bool m_closing = false;
};
