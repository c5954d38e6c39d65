#pragma once

#include "resources/texts/AppTexts.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class ClozeDataClass;
class MainMenuBar;

// The application object: the one object that stands for the running program. It
// holds the state of the open document, the version data, one handler per menu
// command ("<item name>_Action") and the document commands (new, open, open text,
// import, save, save as, page setup). It derives from the text table, so every
// interface text is reachable as App::kName().
//
// Reach it with App::instance(); there is never a second one.
class App : public QApplication, public AppTexts
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // The single application object, or null when the running QCoreApplication is
    // not an App (some unit tests run without one).
    static App *instance();

    // ---- document state ----------------------------------------------------------
    bool ClozeModified = false;             // the document has unsaved changes
    QString ClozeFile;                      // file of the current document; empty while untitled
    bool LayoutWindowVisible = false;       // the layout editor is open
    bool PrintPreviewWindowVisible = false; // the print preview window is open
    bool TextLoaded = false;                // the passage came from a plain-text file
    // Counts the documents: it goes up each time the document is reset for another
    // one (new, open, open text, import, a dropped or desktop document), so a window
    // that took the passage earlier can tell that it now faces a different document.
    int64_t DocumentNumber = 0;

    // ---- version data ------------------------------------------------------------
    static constexpr int MajorVersion = 3;
    static constexpr int MinorVersion = 1;
    static constexpr int BugVersion = 5;
    static constexpr int StageCode = 3;          // 0 dev, 1 a, 2 b, 3 fc
    static constexpr int NonReleaseVersion = 0;
    static QString ShortVersion();               // "3.1.5"
    // The major version as text, as the document header carries it: "3".
    static QString GetVersion();

    // The menu bar (the same object the main window shows).
    MainMenuBar *MenuBar() const;

    // ---- start-up and shutdown -----------------------------------------------------
    // Runs the rest of the start-up after the application object exists: binds the
    // menu handlers, creates the main window, then queues the open event followed by
    // one open-document event per file named in `documents` (the command line).
    void StartUp(const QStringList &documents);
    // Binds every command item of the menu bar to its handler (done by StartUp).
    void BindHandlers();

    // Events.
    void Event_Open();
    void Event_OpenDocument(const QString &file);
    void Event_Close();
    void Event_EnableMenuItems();
    // Asks for the menu-enabling pass (it runs at once).
    static void EnableMenuItems();

    // Quit: the other windows close first (each with its own question), then the
    // main window through its close prompt; then the event loop is asked to end.
    // Returns false when the user kept the program open. The preferences are
    // written by Event_Close, which runs when the event loop has ended.
    bool Quit();
    // Closes every visible top-level window except `keep`, each through its own
    // close event (an editor asks about its unsaved text). False as soon as one
    // stays open; the windows closed before it stay closed.
    bool CloseOtherWindows(QWidget *keep);

    // ---- menu handlers -------------------------------------------------------------
    bool WindowsCurrent_Action(int index);
    bool FileNewCloze_Action();
    bool FileSaveCloze_Action();
    bool FileSaveClozeAs_Action();
    bool FileOpenCloze_Action();
    bool ClozeEditResetSelections_Action();
    bool FileOpenText_Action();
    bool ClozeEditRemoveSelectedWords_Action();
    bool ClozeEditRemoveEveryNthWord_Action();
    bool ClozeEditEditClozeText_Action();
    bool CustomListsNewList_Action();
    bool CustomListsEditList_Action();
    bool CustomListsUseList_Action();
    bool ExportPassage_Action();
    bool ExportPassageWordList_Action();
    bool ExportPassageAnswers_Action();
    bool AppleAboutOblenta_Action();
    bool FileImportOldClozeFiles_Action();
    bool ClozeEditPlayerOptions_Action();
    bool ExportCustomList_Action();
    bool FilePageSetup_Action();
    bool FilePrintCloze_Action();
    bool HelpOblentaHelp_Action();
    bool SaveAsHTMLNoWordList_Action();
    bool SaveAsHTMLWithWordList_Action();
    bool SaveAsHTMLAnswers_Action();

    // ---- document commands -----------------------------------------------------------
    void OpenClozeFile(bool importOld);
    void NewClozeFile();
    // Save: true when the document was written.
    bool SaveClozeFile();
    void NewCloze();
    // Save As: true when the document was written.
    bool SaveClozeFileAs();
    // Reads a cloze document into `passage`; shows the reader's message on failure.
    // Returns true when the reader succeeded.
    bool LoadCloze(const QString &file, ClozeDataClass &passage);
    // Writes Globals::ClozeData and Globals::ClipArt to `file`. On success clears
    // ClozeModified; on failure (a passage no document can hold, a failed write) shows
    // the message and leaves the document modified and any old file whole.
    bool SaveCloze(const QString &file);
    bool LoadText(const QString &file);
    void OpenTextFile();
    void ParseText(const QString &text);
    bool ImportCloze(const QString &file, ClozeDataClass &passage);
    void GetPageSetup();
    void LoadSampleCloze();
    bool LoadClozeSIT(const QString &file, ClozeDataClass &passage);
    // Writes a text export of the passage ("Passage", "Passage and Word List" or
    // "Answers").
    void ExportFile(const QString &kind);

    // The save question asked before New, Open, Open Text and Import. Returns true
    // when the command may go on (the changes were saved or the user chose not to
    // save them), false when it must stop.
    bool AskToSaveChanges();

    // Installs Qt's own translation of the standard dialogs (qtbase_<code> from the
    // Qt translations folder) for a language code such as "de", replacing the one
    // installed before; an empty code only removes it. False when none was found.
    static bool LoadStandardDialogTranslation(const QString &languageCode);

    // The manual for a language code as Globals::FindLocale gives it.
    static QString ManualFileName(const QString &languageCode);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void AdoptFile(const QString &file);
    // The file-name label of an untitled document: "untitled".
    void ShowUntitled();
    // Save and Save As after their dialog: writes the document to `file`, which then
    // becomes the document's file. With `announce`, "You selected:" names the file
    // first, once the passage is known to fit a document.
    bool WriteToChosenFile(const QString &file, bool announce);
    // Writes a document's bytes to `file`; on success clears ClozeModified, on failure
    // shows the message and leaves the document modified.
    bool WriteCloze(const QString &file, const QByteArray &bytes);
    bool m_openRan = false;
    bool m_inEnabling = false;
};
