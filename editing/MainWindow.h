#pragma once

// The passage view's full type: other windows set its font as a QPlainTextEdit.
#include "editing/ClozePassageView.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QTableView;
class QTimer;
class PictureCanvas;
class Toolbar1;
class ToolbarBase;
class WordListModel;

// The program's one document window: the passage view on the left, the word list on
// the right with the picture well below it, the status strip along the bottom and the
// main toolbar at the top. It exists once for the whole run; closing it ends the
// program. MainWindow::instance() builds and opens it on first use; code that must
// not bring it into being (while quitting, in the tools) asks maybeInstance().
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The single instance: created, built and opened on first use.
    static MainWindow *instance();
    // True while the single instance exists (does not create it).
    static bool exists();
    // The single instance when it exists, else null (does not create it).
    static MainWindow *maybeInstance();
    // The content area the controls are laid out in; the content is never smaller
    // than this on a screen that holds it.
    static QSize DesignSize();

    ~MainWindow() override;

    // Size record and state.
    int64_t fieldHeight = 0;     // passage view height as last recorded by SaveSizeInfo
    int64_t fieldSpace = 0;      // part of the size record; unused here
    int64_t toolbarHeight = 0;   // part of the size record; unused here
    bool StartupFinished = false;
    int64_t Phototoggle = 0;     // presses of the Photos button since start

    // Controls, created in this order by CreateControls.
    PictureCanvas *Canvas1 = nullptr;          // picture well
    QFrame *Rectangle1 = nullptr;              // status strip
    QLabel *StaticText1 = nullptr;             // "File Name:"
    QLabel *StaticText2 = nullptr;             // "Selected Words:"
    QLabel *SelectedEditField = nullptr;       // number of gaps
    QLabel *StaticText3 = nullptr;             // "Words:"
    QLabel *TotalWordsEditField = nullptr;     // number of candidate words
    QFrame *Rectangle2 = nullptr;              // mark at the strip's right end
    QLabel *FileNameEditField = nullptr;       // the document's file name
    ClozePassageView *ClozePassageEditField = nullptr; // passage view (read-only)
    QTableView *WordListBox = nullptr;         // word list, one row per candidate word
    QTimer *TimerShowSplash = nullptr;         // one shot, 1000 ms
    QTimer *TimerHideSplash = nullptr;         // one shot, 8000 ms
    Toolbar1 *Toolbar12 = nullptr;             // main toolbar

    // Redraw of the passage view, word list and counts from Globals::ClozeData.
    void UpdateDisplay();
    void DisplayTaggedWords();
    void DisplayCloze();
    void DisplayStatus();

    // Word operations on Globals::ClozeData; each recomputes the shown tokens,
    // redraws, marks the document modified and asks for the menu-enabling pass.
    void UpdateWordStatus(int64_t k);   // toggles candidate word k (1-based)
    void ResetWords();
    void UpdateEditedWords();           // recomputes the shown tokens only
    void RemoveSpecificWord(const QString &word, bool caseSensitive);
    void RemoveNthWord(int64_t n);
    // Makes a gap of every candidate word that equals a word of the list, letter
    // case ignored; one redraw at the end, whatever the length of the list.
    void RemoveListedWords(const QStringList &words);

    // Custom word lists: Edit Custom List, Use Custom List, and a plain-text list
    // into the list editor (editing/CustomLists).
    void EditList();
    void UseList();
    void ImportList();

    // Puts icon set 0 (classic) or 1 (newer) on the toolbar buttons; any other
    // number changes nothing.
    void ToolbarTheme(int64_t theme);
    void SaveSizeInfo();

    // Handlers.
    void Toolbar12_Pressed(ToolbarBase *toolbar, QAction *item);
    bool WordListBox_CellClick(int row, int column, int x, int y);
    void Canvas1_Paint();                      // asks the well to repaint
    // Drops: a picture, a picture file or a cloze document. Return true when taken.
    // Every drop reaches the window's handler, also one that lands on the picture
    // well, which takes no drops of its own.
    bool Event_DropObject(const class QMimeData *data);
    // Makes a picture the document picture as a drop does (both worksheet pictures,
    // picture button "Show Image" and enabled, picture window closed, well redrawn,
    // document marked modified).
    void TakeDroppedPicture(const class QImage &picture);

    // The close question; true keeps the window open.
    bool Event_CancelClose();

    // The picture button's states (used whenever the document picture is set): enabled
    // or not, reading "Hide Image" while the picture window is shown and "Show Image"
    // otherwise; a picture window left open shows the document picture again.
    void SetGraphicButton(bool enabled);
    // Follows the picture window: "Hide Image" while it is shown, "Show Image" once
    // it is closed by any means (its own close button included).
    void PictureWindowShown(bool shown);

    // Height of a word-list row for the list's font: 24, or more when the font needs it.
    static int WordListRowHeight(const class QFont &font);

    // The floating picture browser shown and hidden by the Photos button.
    class PictureBrowser *Browser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow();
    void Layout();
    void CreateControls();
    void PlaceControls();
    void Event_Open();
    void Event_Activate();
    void Event_Resized();
    void Event_Close();
    void Rectangle1_Open();
    void ClozePassageEditField_GotFocus();
    void ClozePassageEditField_SelChange();
    void WordListBox_Open();
    void UpdateWordListRowHeight();
    void TimerShowSplash_Action();
    void TimerHideSplash_Action();
    void SetStripColour();
    void AfterWordOperation();

    WordListModel *m_wordModel = nullptr;
    QWidget *m_content = nullptr;
    class PictureBrowser *m_browser = nullptr;
    bool m_closing = false;
};
