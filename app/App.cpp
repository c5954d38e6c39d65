#include "app/App.h"

#include "app/AboutWindow.h"
#include "app/DocumentPicture.h"
#include "app/EditCommands.h"
#include "app/ExportCommands.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"
#include "app/MainMenuBar.h"
#include "app/PageSetupText.h"
#include "app/Preferences.h"
#include "app/StartupRules.h"
#include "app/Toolbar1.h"
#include "app/UiServices.h"
#include "core/ClozeDocument.h"
#include "core/FileWriting.h"
#include "core/Globals.h"
#include "core/OldClozeImport.h"
#include "core/SampleDocuments.h"
#include "core/TextFiles.h"
#include "core/ResourceFolder.h"
#include "core/Tokenizer.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/RemoveNthWindow.h"
#include "editing/RemoveSelectedWindow.h"
#include "editing/TextEditorWindow.h"
#include "layout/LayoutEditorWindow.h"
#include "printing/Printing.h"
#include "printing/dialogs/PrintPreviewWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Version data and names, handed to the framework.
    setApplicationName(QStringLiteral("Oblenta"));
    setApplicationVersion(ShortVersion());
    // The desktop entry the window belongs to (its icon and name on a Linux desktop).
    setDesktopFileName(QStringLiteral("oblenta"));
    // Interface texts in the user's language, before the menu bar fetches its captions.
    loadTranslation(Globals::FindLocale());
    // The buttons and labels of the standard dialogs (message boxes, file and page
    // setup dialogs) in the same language, as the desktop would give them.
    LoadStandardDialogTranslation(currentLanguage());
    // The menu bar becomes the application's menu bar (the main window shows it).
    MainMenuBar::instance();
    // Qt has no enabling event before a shortcut acts: watch for shortcut keys.
    installEventFilter(this);
}

bool App::LoadStandardDialogTranslation(const QString &languageCode)
{
    static QPointer<QTranslator> installed;
    if (installed) {
        removeTranslator(installed);
        delete installed;
    }
    if (languageCode.isEmpty() || !instance())
        return false;
    auto *translator = new QTranslator(instance());
    if (!translator->load(QStringLiteral("qtbase_") + languageCode,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

App::~App()
{
    removeEventFilter(this);
}

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

QString App::ShortVersion()
{
    return QStringLiteral("3.1.5");
}

QString App::GetVersion()
{
    return QString::number(MajorVersion);
}

MainMenuBar *App::MenuBar() const
{
    return MainMenuBar::instance();
}

// ---------------------------------------------------------------- start-up

void App::BindHandlers()
{
    MainMenuBar *bar = MenuBar();
    // The handler table, in its order.
    bar->bind(QStringLiteral("WindowsCurrent"), [this](int i) { WindowsCurrent_Action(i); });
    bar->bind(QStringLiteral("FileNewCloze"), [this](int) { FileNewCloze_Action(); });
    bar->bind(QStringLiteral("FileSaveCloze"), [this](int) { FileSaveCloze_Action(); });
    bar->bind(QStringLiteral("FileSaveClozeAs"), [this](int) { FileSaveClozeAs_Action(); });
    bar->bind(QStringLiteral("FileOpenCloze"), [this](int) { FileOpenCloze_Action(); });
    bar->bind(QStringLiteral("ClozeEditResetSelections"), [this](int) { ClozeEditResetSelections_Action(); });
    bar->bind(QStringLiteral("FileOpenText"), [this](int) { FileOpenText_Action(); });
    bar->bind(QStringLiteral("ClozeEditRemoveSelectedWords"), [this](int) { ClozeEditRemoveSelectedWords_Action(); });
    bar->bind(QStringLiteral("ClozeEditRemoveEveryNthWord"), [this](int) { ClozeEditRemoveEveryNthWord_Action(); });
    bar->bind(QStringLiteral("ClozeEditEditClozeText"), [this](int) { ClozeEditEditClozeText_Action(); });
    bar->bind(QStringLiteral("CustomListsNewList"), [this](int) { CustomListsNewList_Action(); });
    bar->bind(QStringLiteral("CustomListsEditList"), [this](int) { CustomListsEditList_Action(); });
    bar->bind(QStringLiteral("CustomListsUseList"), [this](int) { CustomListsUseList_Action(); });
    bar->bind(QStringLiteral("ExportPassage"), [this](int) { ExportPassage_Action(); });
    bar->bind(QStringLiteral("ExportPassageWordList"), [this](int) { ExportPassageWordList_Action(); });
    bar->bind(QStringLiteral("ExportPassageAnswers"), [this](int) { ExportPassageAnswers_Action(); });
    bar->bind(QStringLiteral("AppleAboutOblenta"), [this](int) { AppleAboutOblenta_Action(); });
    bar->bind(QStringLiteral("FileImportOldClozeFiles"), [this](int) { FileImportOldClozeFiles_Action(); });
    bar->bind(QStringLiteral("ClozeEditPlayerOptions"), [this](int) { ClozeEditPlayerOptions_Action(); });
    bar->bind(QStringLiteral("ExportCustomList"), [this](int) { ExportCustomList_Action(); });
    bar->bind(QStringLiteral("FilePageSetup"), [this](int) { FilePageSetup_Action(); });
    bar->bind(QStringLiteral("FilePrintCloze"), [this](int) { FilePrintCloze_Action(); });
    bar->bind(QStringLiteral("HelpOblentaHelp"), [this](int) { HelpOblentaHelp_Action(); });
    bar->bind(QStringLiteral("SaveAsHTMLNoWordList"), [this](int) { SaveAsHTMLNoWordList_Action(); });
    bar->bind(QStringLiteral("SaveAsHTMLWithWordList"), [this](int) { SaveAsHTMLWithWordList_Action(); });
    bar->bind(QStringLiteral("SaveAsHTMLAnswers"), [this](int) { SaveAsHTMLAnswers_Action(); });
    // The platform's quit item and the standard editing commands.
    bar->bind(QStringLiteral("FileQuit"), [this](int) { Quit(); });
    bar->bind(QStringLiteral("EditUndo"), [](int) { EditCommands::perform(EditCommands::Undo); });
    bar->bind(QStringLiteral("EditCut"), [](int) { EditCommands::perform(EditCommands::Cut); });
    bar->bind(QStringLiteral("EditCopy"), [](int) { EditCommands::perform(EditCommands::Copy); });
    bar->bind(QStringLiteral("EditPaste"), [](int) { EditCommands::perform(EditCommands::Paste); });
    bar->bind(QStringLiteral("EditClear"), [](int) { EditCommands::perform(EditCommands::Clear); });
    // Every menu (and submenu) is brought up to date before it shows.
    for (QAction *a : bar->allItems()) {
        if (QMenu *m = a->menu())
            connect(m, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems, Qt::UniqueConnection);
    }
}

void App::StartUp(const QStringList &documents)
{
    BindHandlers();
    // The main window, the default window, is created last.
    MainWindow::instance();
    QTimer::singleShot(0, this, [this, documents]() {
        Event_Open();
        for (const QString &d : documents)
            Event_OpenDocument(d);
        if (documents.isEmpty())
            EnableMenuItems();
    });
}

void App::Event_Open()
{
    if (m_openRan)
        return;
    m_openRan = true;
    Preferences::InitPreferences();
    Globals::ClozeData = std::make_shared<ClozeDataClass>();
    Globals::SampleClozeData = std::make_shared<ClozeDataClass>();
    Globals::ReadabilityClozeData = std::make_shared<ClozeDataClass>();

    MainWindow *w = MainWindow::instance();
    QRect available;
    if (QScreen *screen = primaryScreen()) {
        available = screen->availableGeometry();
        StartupRules::FitMinimumWithin(w, MainWindow::DesignSize(), available);
        StartupRules::PlaceMainWindow(w, available);
    }

    Globals::toolbarthemetype =
        StartupRules::CompareVersions(UiServices::current().osVersion(), QStringLiteral("12.0.0")) >= 0 ? 1 : 0;

    LoadSampleCloze();

    w->show();
    w->raise();
    w->activateWindow();
    // The window manager frames the window some moments after it is shown; then
    // the frame is kept inside the available area, so the status line stays visible.
    if (available.isValid()) {
        QPointer<MainWindow> window(w);
        for (int delay : {150, 600}) {
            QTimer::singleShot(delay, this, [window, available]() {
                if (!window)
                    return;
                StartupRules::FitMinimumWithin(window, MainWindow::DesignSize(), available);
                StartupRules::FitFrameWithin(window, available);
            });
        }
    }
}

void App::Event_OpenDocument(const QString &file)
{
    if (file.isEmpty()) {
        EnableMenuItems();
        return;
    }
    // A document handed over while the open document has unsaved changes asks first.
    if (!AskToSaveChanges())
        return;
    NewCloze();
    const bool read = LoadCloze(file, *Globals::ClozeData);
    // Only a document the reader accepted becomes the current file: a later Save
    // must never overwrite a file that could not be read.
    if (read && Globals::ClozeData->TotalWordCount >= 3) {
        AdoptFile(file);
        if (MainWindow *w = MainWindow::maybeInstance())
            w->UpdateDisplay();
    } else {
        ShowUntitled();
    }
    EnableMenuItems();
}

void App::Event_Close()
{
    Preferences::WritePreferencesFile(/*showErrorWithTextTable=*/false);
}

bool App::CloseOtherWindows(QWidget *keep)
{
    QList<QPointer<QWidget>> others;
    for (QWidget *w : topLevelWidgets()) {
        if (w != keep && w->isVisible())
            others << w;
    }
    for (const QPointer<QWidget> &w : others) {
        if (w && w->isVisible() && !w->close())
            return false;
    }
    return true;
}

bool App::Quit()
{
    QWidget *main = MainWindow::maybeInstance();
    // The other windows close first, each with its own question: the passage text
    // editor hands its text back to the document when it closes, so the main
    // window's close prompt below still sees those changes. A window kept open
    // (Cancel) keeps the program running.
    if (!CloseOtherWindows(main))
        return false;
    if (main && main->isVisible() && !main->close())
        return false; // the close prompt kept the program open
    closeAllWindows();
    QCoreApplication::quit();
    return true;
}

bool App::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent *>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

bool App::eventFilter(QObject *watched, QEvent *e)
{
    // Before a shortcut acts, bring the menus up to date so a disabled command
    // cannot run from its key.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & Qt::ControlModifier)
            Event_EnableMenuItems();
    }
    return QApplication::eventFilter(watched, e);
}

// ---------------------------------------------------------------- menu enabling

void App::EnableMenuItems()
{
    if (App *a = instance())
        a->Event_EnableMenuItems();
}

void App::Event_EnableMenuItems()
{
    if (m_inEnabling || !MainMenuBar::exists())
        return;
    m_inEnabling = true;
    MainMenuBar *bar = MenuBar();

    // Automatic state first: the menu titles enabled, every other item as its
    // automatic-enabling flag says.
    for (QAction *a : bar->allItems()) {
        if (bar->actions().contains(a))
            a->setEnabled(true);
        else
            a->setEnabled(MainMenuBar::isAutoEnabled(a));
    }
    // The focused text field enables the editing commands it can carry out.
    bar->EditUndo()->setEnabled(EditCommands::canPerform(EditCommands::Undo));
    bar->EditCut()->setEnabled(EditCommands::canPerform(EditCommands::Cut));
    bar->EditCopy()->setEnabled(EditCommands::canPerform(EditCommands::Copy));
    bar->EditPaste()->setEnabled(EditCommands::canPerform(EditCommands::Paste));
    bar->EditClear()->setEnabled(EditCommands::canPerform(EditCommands::Clear));

    // The rules.
    bar->AppleAboutOblenta()->setEnabled(true);
    bar->HelpOblentaHelp()->setEnabled(true);
    bar->FileNewCloze()->setEnabled(true);
    bar->FileOpenCloze()->setEnabled(true);
    bar->FileOpenText()->setEnabled(true);
    bar->FilePageSetup()->setEnabled(true);
    bar->ClozeEditEditClozeText()->setEnabled(true);
    bar->CustomListsNewList()->setEnabled(true);
    bar->CustomListsEditList()->setEnabled(true);

    if (Globals::ClozeData) {
        const ClozeDataClass &d = *Globals::ClozeData;
        MainWindow *w = MainWindow::maybeInstance();
        Toolbar1 *tb = w ? w->Toolbar12 : nullptr;
        const bool hasGaps = d.SelectedWordCount > 0;
        if (tb && tb->TBReset)
            tb->TBReset->setEnabled(hasGaps);
        bar->ClozeEditResetSelections()->setEnabled(hasGaps);
        const bool hasSource = !ClozeFile.isEmpty() || TextLoaded;
        bar->FileSaveClozeAs()->setEnabled(hasSource);
        bar->FileSaveAsHTML()->setEnabled(hasSource);
        bar->FileSaveCloze()->setEnabled(ClozeModified);
        if (tb && tb->TBSave)
            tb->TBSave->setEnabled(ClozeModified);
        const bool hasTokens = d.TotalWordCount > 0;
        if (hasTokens) {
            bar->ClozeEditRemoveEveryNthWord()->setEnabled(true);
            if (tb && tb->TBNth)
                tb->TBNth->setEnabled(true);
        }
        bar->ClozeEditRemoveSelectedWords()->setEnabled(hasTokens);
        if (tb && tb->TBWord)
            tb->TBWord->setEnabled(hasTokens);
        bar->CustomListsUseList()->setEnabled(hasTokens);
        bar->ClozeEditPlayerOptions()->setEnabled(hasTokens);
        // The toolbar's Player Options button offers what the menu item offers.
        if (tb && tb->TBOptions)
            tb->TBOptions->setEnabled(hasTokens);
        // Clear Image has nothing to clear without a document picture.
        if (tb && tb->TBNoGraphic)
            tb->TBNoGraphic->setEnabled(!Globals::ClipArt.isNull());
        bar->ExportPassage()->setEnabled(hasTokens);
        bar->ExportPassageAnswers()->setEnabled(hasTokens);
        bar->ExportPassageWordList()->setEnabled(hasTokens);
    }
    bar->ExportCustomList()->setEnabled(Globals::EditingCustomList);
    for (QAction *entry : bar->WindowsCurrentItems())
        entry->setEnabled(true);

    // An item inside a disabled submenu is disabled too: Qt would still run it from
    // its shortcut.
    for (QAction *a : bar->allItems()) {
        if (QMenu *m = a->menu()) {
            if (!a->isEnabled()) {
                for (QAction *child : m->actions())
                    child->setEnabled(false);
            }
        }
    }
    m_inEnabling = false;
}

// ---------------------------------------------------------------- menu handlers

bool App::WindowsCurrent_Action(int index) { return Globals::ChooseWindowsMenuEntry(index); }

bool App::FileNewCloze_Action() { NewClozeFile(); return false; }
bool App::FileSaveCloze_Action() { SaveClozeFile(); return false; }
bool App::FileSaveClozeAs_Action() { SaveClozeFileAs(); return false; }
bool App::FileOpenCloze_Action() { OpenClozeFile(false); return false; }
bool App::FileImportOldClozeFiles_Action() { OpenClozeFile(true); return false; }
bool App::FileOpenText_Action() { OpenTextFile(); return false; }
bool App::FilePageSetup_Action() { GetPageSetup(); return false; }

bool App::ClozeEditResetSelections_Action()
{
    MainWindow::instance()->ResetWords();
    return false;
}

bool App::ClozeEditRemoveSelectedWords_Action()
{
    RemoveSelectedWindow::ShowModalWithin(MainWindow::instance());
    return false;
}

bool App::ClozeEditRemoveEveryNthWord_Action()
{
    if (!Globals::ClozeData || Globals::ClozeData->TotalWordCount <= 0) {
        UiServices::current().message(MainWindow::maybeInstance(), kMsg11(), MessageStyle::OkOnly);
        return false;
    }
    RemoveNthWindow::ShowModalWithin(MainWindow::instance());
    return false;
}

bool App::ClozeEditEditClozeText_Action()
{
    TextEditorWindow::instance()->ShowWindow();
    return false;
}

bool App::CustomListsNewList_Action()
{
    ListEditorWindow::instance()->ShowWindow();
    return false;
}

bool App::CustomListsEditList_Action()
{
    MainWindow::instance()->EditList();
    return false;
}

bool App::CustomListsUseList_Action()
{
    MainWindow::instance()->UseList();
    return false;
}

bool App::ExportPassage_Action() { ExportFile(QStringLiteral("Passage")); return false; }
bool App::ExportPassageWordList_Action() { ExportFile(QStringLiteral("Passage and Word List")); return false; }
bool App::ExportPassageAnswers_Action() { ExportFile(QStringLiteral("Answers")); return false; }

bool App::SaveAsHTMLNoWordList_Action() { Globals::clozesavehtmlstat(QStringLiteral("Passage")); return false; }
bool App::SaveAsHTMLWithWordList_Action() { Globals::clozesavehtmlstat(QStringLiteral("Passage Wordlist")); return false; }
bool App::SaveAsHTMLAnswers_Action() { Globals::clozesavehtmlstat(QStringLiteral("Answers")); return false; }

bool App::ExportCustomList_Action()
{
    ExportCommands::ExportCustomList();
    return false;
}

bool App::AppleAboutOblenta_Action()
{
    AboutWindow::ShowWindow();
    return false;
}

bool App::ClozeEditPlayerOptions_Action()
{
    PlayerOptionsWindow::ShowModalWithin(MainWindow::instance());
    return false;
}

bool App::FilePrintCloze_Action()
{
    LayoutEditorWindow::ShowModal();
    return false;
}

QString App::ManualFileName(const QString &languageCode)
{
    const QString code = languageCode.toUpper();
    if (code == QLatin1String("ES"))
        return QStringLiteral("ClozeManualV3ES.pdf");
    if (code == QLatin1String("FR"))
        return QStringLiteral("ClozeManualV3FR.pdf");
    if (code == QLatin1String("DE"))
        return QStringLiteral("ClozeManualV3DE.pdf");
    return QStringLiteral("ClozeManualV3.pdf");
}

bool App::HelpOblentaHelp_Action()
{
    const QString path = ResourceFolder::filePath(ManualFileName(Globals::FindLocale()));
    if (!QFileInfo::exists(path)) {
        UiServices::current().message(MainWindow::maybeInstance(),
                                      QStringLiteral("The manual could not be found: ")
                                          + QFileInfo(path).fileName(),
                                      MessageStyle::Caution);
        return false;
    }
    // Without a desktop program for PDF files nothing would happen at all: say
    // where the manual is, so it can be opened by hand.
    const QString noViewer = QStringLiteral("No program was found to open the manual. It is here:\n")
        + QDir::toNativeSeparators(path);
    if (!UiServices::current().openUrlOrReport(QUrl::fromLocalFile(path), noViewer))
        UiServices::current().message(MainWindow::maybeInstance(), noViewer, MessageStyle::Caution);
    return false;
}

// ---------------------------------------------------------------- document commands

bool App::AskToSaveChanges()
{
    if (!ClozeModified)
        return true;
    const QString text = !ClozeFile.isEmpty()
        ? kFileSave1() + QStringLiteral(" - ") + QFileInfo(ClozeFile).fileName() + QStringLiteral(" ?")
        : kFileSave5();
    const UiServices::Answer answer = UiServices::current().message(
        MainWindow::maybeInstance(), text, MessageStyle::YesNoCancel + MessageStyle::Question);
    if (answer == UiServices::Yes)
        return SaveClozeFile(); // a cancelled save dialog or a failed write stops the command
    return answer == UiServices::No;
}

void App::NewCloze()
{
    ++DocumentNumber;
    if (!Globals::ClozeData)
        Globals::ClozeData = std::make_shared<ClozeDataClass>();
    Globals::ClozeData->Reset();
    ClozeFile.clear();
    ClozeModified = false;
    if (MainWindow *w = MainWindow::maybeInstance())
        w->UpdateDisplay();
    if (LayoutWindowVisible)
        LayoutEditorWindow::CloseWindow();
    if (PrintPreviewWindowVisible)
        PrintPreviewWindow::CloseWindow();
    TextLoaded = false;
}

void App::NewClozeFile()
{
    if (!AskToSaveChanges())
        return;
    NewCloze();
    MainWindow *w = MainWindow::instance();
    ShowUntitled();
    w->UpdateDisplay();
    EnableMenuItems();
}

void App::ShowUntitled()
{
    MainWindow *w = MainWindow::maybeInstance();
    if (w && w->FileNameEditField)
        w->FileNameEditField->setText(QStringLiteral("untitled"));
}

void App::AdoptFile(const QString &file)
{
    ClozeFile = file;
    MainWindow *w = MainWindow::maybeInstance();
    if (w && w->FileNameEditField)
        w->FileNameEditField->setText(QFileInfo(file).fileName());
}

void App::OpenClozeFile(bool importOld)
{
    if (!AskToSaveChanges())
        return;
    const QString file = UiServices::current().openFile(
        MainWindow::maybeInstance(), kFileSave6(), QString(),
        FileTypes::DialogFilter(FileTypes::oblentafile() ? FileTypes::oblentafile()->toString()
                                                         : QStringLiteral("Oblenta File")));
    if (file.isEmpty()) {
        EnableMenuItems();
        return;
    }
    Globals::lastdir = QFileInfo(file).absolutePath();
    NewCloze();
    const bool read = importOld ? ImportCloze(file, *Globals::ClozeData) : LoadCloze(file, *Globals::ClozeData);
    // Only a document the reader accepted, with three tokens or more, becomes the
    // current file: a later Save must never overwrite a file that could not be read.
    if (read && Globals::ClozeData->TotalWordCount >= 3 && Globals::ClozeData->Words.size() - 1 >= 3) {
        AdoptFile(file);
        MainWindow::instance()->UpdateDisplay();
    } else {
        // The earlier document is gone and nothing took its place: the label must
        // not keep naming a file that a Save would no longer write to.
        ShowUntitled();
    }
    EnableMenuItems();
}

void App::OpenTextFile()
{
    if (!AskToSaveChanges())
        return;
    const QString file = UiServices::current().openFile(
        MainWindow::maybeInstance(), kFileOpenMsg1(), Globals::DialogStartFolder(),
        FileTypes::DialogFilter(FileTypes::Text() ? FileTypes::Text()->toString() : QStringLiteral("text/plain")));
    if (file.isEmpty()) {
        EnableMenuItems();
        return;
    }
    Globals::lastdir = QFileInfo(file).absolutePath();
    NewCloze();
    // A passage from a text file is an untitled document.
    ShowUntitled();
    LoadText(file);
    MainWindow *w = MainWindow::instance();
    w->UpdateEditedWords();
    w->UpdateDisplay();
    EnableMenuItems();
    // Said at once, before any work is done on a passage that could not be kept.
    const QString tooLong =
        TextFiles::TooLongToSaveMessage(*Globals::ClozeData, QFileInfo(file).fileName(), kClozeEditEdit());
    if (!tooLong.isEmpty())
        UiServices::current().message(w, tooLong, MessageStyle::Caution);
}

namespace {
// A core reader's or writer's failure: its own message, else the command's; its own
// style, else the command's.
void ShowFailure(QWidget *parent, const CoreResult &r, const QString &otherwise, int styleOtherwise)
{
    UiServices::current().message(parent, r.message.isEmpty() ? otherwise : r.message,
                                  r.styleCode ? r.styleCode : styleOtherwise);
}

// The bytes of the document (Globals::ClozeData and Globals::ClipArt). False, after
// saying why, for a passage that no document can hold.
bool encodeDocument(QByteArray &bytes)
{
    if (!Globals::ClozeData)
        Globals::ClozeData = std::make_shared<ClozeDataClass>();
    const CoreResult r = ClozeDocument::Encode(*Globals::ClozeData, Globals::ClipArt, bytes);
    if (!r.ok())
        ShowFailure(MainWindow::maybeInstance(), r, App::kFileSaveMsg1(), MessageStyle::Stop);
    return r.ok();
}

QString chooseSaveFile(const QString &suggestedName)
{
    return UiServices::current().saveFile(
        MainWindow::maybeInstance(), App::kFileSave7(), App::kFileSave8(),
        Globals::DialogStartFolder(),
        suggestedName,
        FileTypes::DialogFilter(FileTypes::oblentafile() ? FileTypes::oblentafile()->toString()
                                                         : QStringLiteral("Oblenta File")));
}
} // namespace

bool App::WriteToChosenFile(const QString &file, bool announce)
{
    Globals::lastdir = QFileInfo(file).absolutePath();
    // A passage that no document can hold is refused before anything names the file.
    QByteArray bytes;
    if (!encodeDocument(bytes))
        return false;
    if (announce)
        UiServices::current().message(MainWindow::maybeInstance(),
                                      QStringLiteral("You selected: ") + QDir::toNativeSeparators(file),
                                      MessageStyle::OkOnly);
    // The document takes the file's name only once it is written there: after a
    // failed write it keeps its old name (or none), and the file, if any, is whole.
    if (!WriteCloze(file, bytes))
        return false;
    AdoptFile(file);
    return true;
}

bool App::SaveClozeFile()
{
    if (!ClozeFile.isEmpty())
        return SaveCloze(ClozeFile);
    const QString file = chooseSaveFile(QStringLiteral("Untitled.clztext"));
    if (file.isEmpty())
        return false;
    return WriteToChosenFile(file, /*announce=*/true);
}

bool App::SaveClozeFileAs()
{
    const QString file = chooseSaveFile(QStringLiteral("UntitledAs.clztext"));
    if (file.isEmpty())
        return false;
    return WriteToChosenFile(file, /*announce=*/false);
}

void App::GetPageSetup()
{
    QPrinter printer;
    if (!Printing::PrintSetupString.isEmpty())
        PageSetupText::apply(Printing::PrintSetupString, printer);
    Printing::PrintSetup = printer.pageLayout();
    if (UiServices::current().pageSetup(nullptr, &printer)) {
        Printing::PrintSetupString = PageSetupText::fromPrinter(printer);
        Printing::PrintSetup = printer.pageLayout();
    }
}

// ---------------------------------------------------------------- document wrappers

bool App::SaveCloze(const QString &file)
{
    QByteArray bytes;
    return encodeDocument(bytes) && WriteCloze(file, bytes);
}

bool App::WriteCloze(const QString &file, const QByteArray &bytes)
{
    if (FileWriting::WriteWholeFile(file, bytes)) {
        ClozeModified = false;
        return true;
    }
    UiServices::current().message(MainWindow::maybeInstance(), kFileSaveMsg1(), MessageStyle::Stop);
    return false;
}

bool App::LoadCloze(const QString &file, ClozeDataClass &passage)
{
    const ClozeDocument::LoadResult r = ClozeDocument::LoadCloze(file, passage);
    QWidget *parent = MainWindow::maybeInstance();
    if (!r.ok()) {
        if (r.status == CoreResult::OpenFailed)
            restoreOverrideCursor();
        ShowFailure(parent, r, ClozeDocument::OpenFailedMessage(), MessageStyle::Stop);
        return false;
    }
    DocumentPicture::Set(r.picture, DocumentPicture::Worksheet::None, DocumentPicture::Change::Load,
                         DocumentPicture::Display::KeepWindow);
    MainWindow *w = MainWindow::maybeInstance();
    if (w && w->Toolbar12 && w->Toolbar12->TBSave)
        w->Toolbar12->TBSave->setEnabled(true);
    return true;
}

bool App::LoadClozeSIT(const QString &file, ClozeDataClass &passage)
{
    const ClozeDocument::LoadResult r = ClozeDocument::LoadClozeSIT(file, passage);
    if (!r.ok()) {
        if (r.status == CoreResult::OpenFailed)
            restoreOverrideCursor();
        ShowFailure(nullptr, r, ClozeDocument::OpenFailedMessage(), MessageStyle::Stop);
        return false;
    }
    Printing::LeftImage = r.picture;
    return true;
}

void App::ParseText(const QString &text)
{
    if (!Globals::ClozeData)
        Globals::ClozeData = std::make_shared<ClozeDataClass>();
    Tokenizer::ParseText(*Globals::ClozeData, text);
}

bool App::LoadText(const QString &file)
{
    if (!Globals::ClozeData)
        Globals::ClozeData = std::make_shared<ClozeDataClass>();
    const CoreResult r = TextFiles::LoadText(file, *Globals::ClozeData);
    if (!r.ok()) {
        ShowFailure(MainWindow::maybeInstance(), r, kFileOpenMsg(), MessageStyle::OkOnly);
        return false;
    }
    TextLoaded = true;
    MainWindow *w = MainWindow::maybeInstance();
    if (w && w->Toolbar12 && w->Toolbar12->TBSave)
        w->Toolbar12->TBSave->setEnabled(true);
    return true;
}

bool App::ImportCloze(const QString &file, ClozeDataClass &passage)
{
    const CoreResult r = OldClozeImport::ImportCloze(file, passage);
    if (!r.message.isEmpty())
        ShowFailure(MainWindow::maybeInstance(), r, QString(), MessageStyle::Stop);
    return r.ok();
}

void App::LoadSampleCloze()
{
    if (!Globals::SampleClozeData)
        Globals::SampleClozeData = std::make_shared<ClozeDataClass>();
    const QString file = SampleDocuments::PrepareSample(Globals::FindLocale());
    if (file.isEmpty()) {
        UiServices::current().message(nullptr, SampleDocuments::MissingMessage(), MessageStyle::Question);
        return;
    }
    LoadClozeSIT(file, *Globals::SampleClozeData);
}
