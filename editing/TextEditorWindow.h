#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Toolbar4;
class ToolbarBase;

// The passage text editor: the one place where the text of the passage is typed or
// changed. A non-modal window of which at most one exists. It takes the passage's
// tokens as plain text when it opens; typing never touches the passage. When it
// closes with a changed text, that text replaces the passage (a new, untitled,
// modified document); closed unchanged, it leaves the document as it was.
//
// Its toolbar opens a text file in place of the text, inserts one at the caret,
// saves the text to a file and deletes it all; a status row counts the words. Files
// are read as every text that comes in is (TextFiles::ReadTextFile), and the editor
// holds no more text than one such file may, measured as it saves it (in UTF-8
// bytes): an Open Text, insertion, paste or key press that would take it past that
// is refused with a message. So every file it saves opens again, and its text is
// always taken back into the passage quickly.
//
// Nothing typed is lost without a question: the text counts as changed until it was
// really written to a file, and a question answered Cancel keeps the window open.
// Nor is an unsaved passage replaced without one by a text that Open Text or Delete
// ALL put in place of the passage's own.
class TextEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The single instance, created on first use (not yet shown).
    static TextEditorWindow *instance();
    static bool exists();
    ~TextEditorWindow() override;

    // Shows the window (not modal) and brings it to the front. The first showing
    // opens it: it takes the passage's text. Later showings keep the edited text.
    void ShowWindow();

    // The text changed since it was last filled from the passage, opened from a file,
    // saved or deleted: the Save button is enabled and closing asks about it.
    bool TextModified = false;
    // True only while the text area is filled from the passage.
    bool Loading = false;

    // Controls, created in this order.
    Toolbar4 *Toolbar41 = nullptr;
    QPlainTextEdit *TextEditField = nullptr;
    QFrame *Line2 = nullptr;
    QLabel *StaticText3 = nullptr;            // "Words:"
    QLineEdit *TotalWordsEditField = nullptr; // the running word count
    QPushButton *PushButton1 = nullptr;       // Close

    // The text of the text area, every line break as one line feed and no-break
    // spaces kept as they are.
    QString EditorText() const;
    // The number of words of a text: every run of word characters counts once, the
    // last one too, just as the passage will count its candidate words.
    static int64_t CountWords(const QString &text);

    // Fills the text area from the passage's tokens.
    void GetClozeTextForEditing();
    // Hands the text to the tokenizer (the caller has reset the passage) and redraws
    // the main window.
    void PutEditedClozeText();
    // Saves the text to a text file the user chooses; true when it was written.
    bool SaveTextFile();
    // Shows the word count of the text.
    void UpdateStatus(const QString &text);
    // Puts icon set 0 (classic) or 1 (newer) on the toolbar buttons; any other
    // number changes nothing.
    void ToolbarTheme(int64_t theme);

    // Handlers.
    void TextEditField_TextChange();
    void PushButton1_Action();
    void Toolbar41_Pressed(ToolbarBase *toolbar, QAction *item);
    // The toolbar's commands.
    void OpenText();
    void AppendText();
    void DeleteAll();

    // Window events. Event_CancelClose asks the questions of closing and answers true
    // to keep the window open; Event_Close then takes the text into the passage when
    // that was decided, and removes the Window-menu entry.
    bool Event_CancelClose();
    void Event_Close();
    void Event_EnableMenuItems();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextEditorWindow();
    void Layout();
    void CreateControls();
    void PlaceControls();
    void Event_Open();
    // Runs the enabling of this window and of the menus.
    void RefreshEnabling();
    // Asks `question` about the unsaved text: true when the command may go on (the
    // text was written, or No); Cancel or a save that did not happen stop it.
    bool AskToSaveText(const QString &question);
    // Open Text and Append Text: asks for a text file and reads it as every text that
    // comes in (TextFiles::ReadTextFile). False when the dialog was cancelled or the
    // file was not read (then the message is shown).
    bool ChooseAndReadTextFile(QString &text, QString &fileName);

    QWidget *m_content = nullptr;
    bool m_opened = false;
    bool m_closed = false;
    bool m_replaceOnClose = false;
    bool m_textReplaced = false;  // Open Text or Delete ALL put in a text not from the passage
    QString m_takenText;          // the text as it was taken from the passage
    int64_t m_documentNumber = 0; // the document it was taken from
};
