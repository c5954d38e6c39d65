#pragma once

#include "app/FileTypes.h"
#include "core/CoreResult.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class Toolbar3;
class ToolbarBase;
namespace WordListFiles { struct ReadResult; }

// The custom word-list editor: a small window, not modal, in which the teacher builds
// one word list as a column of rows, one word per row. The toolbar offers Save, Add
// Word and Delete Word; the strip along the bottom shows the position of the
// selected row and the number of words. The rows are the list: there is no other copy.
//
// At most one editor exists. instance() creates it (and runs its open steps: the
// Window-menu entry, Globals::EditingCustomList, the menu-enabling pass, the icon set)
// and otherwise returns the open one; closing destroys it.
//
// The editor never loses a list: closing, opening a list file or importing a text
// file over unsaved changes asks first, and the changes stay marked until a save or
// an export has really written them.
class ListEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The single editor, created and opened on first use.
    static ListEditorWindow *instance();
    // The open editor, or null when none is open (never creates one).
    static ListEditorWindow *maybeInstance();
    static bool exists();
    ~ListEditorWindow() override;

    // The rows have changed since the window opened, or since the list was last
    // written, loaded or imported. Drives the Save button and the questions.
    bool ListModified = false;

    // Controls, created in this order by CreateControls.
    QFrame *Rectangle1 = nullptr;            // status strip
    QLabel *StaticText2 = nullptr;           // "Selected Words:"
    QLabel *SelectedEditField = nullptr;     // position of the selected row, from 1
    QLabel *StaticText3 = nullptr;           // "Words:"
    QLabel *TotalWordsEditField = nullptr;   // number of rows
    QFrame *Rectangle2 = nullptr;            // mark at the strip's right end
    QListWidget *WordListBox = nullptr;      // the list, one word per row
    Toolbar3 *Toolbar31 = nullptr;           // Save | Add Word, Delete Word

    // Shows the window, restoring it when minimised, and brings it to the front; the
    // rows stay as they are.
    void ShowWindow();
    // The words, row 0 first.
    QStringList Rows() const;
    // The selected row, or -1 when none is selected.
    int SelectedRow() const;

    // ---- file operations ------------------------------------------------------------
    // Asks for a file name and writes the rows as a word-list file. True when the
    // file was written; a cancelled dialog, a refused word or a failed write leave
    // the list marked as changed.
    bool SaveListFile();
    // Asks for a file name and writes the rows as plain text, one word per line.
    // True when written; otherwise the list stays marked as changed.
    bool ExportList();
    // Replace the rows with the words of a word-list file or the lines of a text
    // file. A file that cannot be read is reported and leaves the rows as they were;
    // unsaved changes are asked about first (Cancel, or a save that does not
    // happen, leaves them as they were too). A damaged list file gives the complete
    // words before the damage and a message. True when the rows were replaced.
    bool LoadCustomList(const QString &file);
    bool ImportCustomList(const QString &file);

    // Puts icon set 0 (classic) or 1 (newer) on the three buttons; any other
    // number changes nothing.
    void ToolbarTheme(int64_t theme);
    // The strip: the number of rows and the position of the selected row.
    void UpdateStats();
    // The Save button is enabled exactly while the list has unsaved changes.
    void EnableToolbar();

    // ---- handlers -------------------------------------------------------------------
    void Toolbar31_Pressed(ToolbarBase *toolbar, QAction *item);
    bool WordListBox_CellClick(int row, int column, int x, int y);
    void WordListBox_DoubleClick();
    // A key in the cell editor changed the row's text.
    void WordListBox_CellTextChange();
    // The close request; true keeps the window open.
    bool Event_CancelClose();

protected:
    void closeEvent(class QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListEditorWindow();
    void Layout();
    void CreateControls();
    void PlaceControls();
    void Event_Open();
    void Event_Close();
    void Rectangle1_Open();
    void WordListBox_Open();
    void AddWord();
    void DeleteWord();
    // Takes the text of a cell that is being edited into its row.
    void CommitCellEditor();
    // The question asked before unsaved changes would be lost. True when the
    // command may go on: the list was saved, or the user chose not to save it.
    bool AskToSaveChanges();
    bool ReplaceRows(const WordListFiles::ReadResult &read);
    // Asks for a file name (offering `suggestedName` of `type`) and writes the rows
    // with `write`: the save and the export differ only in these.
    bool WriteRows(const QString &suggestedName, const FileTypes::FileTypePtr &type,
                   CoreResult (*write)(const QString &, const QStringList &));

    QWidget *m_content = nullptr;
    class ListCellDelegate *m_delegate = nullptr;
    bool m_closed = false;
};
