// The application shell end to end, headless, with scripted dialogs: start-up,
// document commands and their save prompt, menu enabling, shortcuts, the Window
// menu, the Help command, the preferences file and quitting. The slots run in
// order: start-up first, quit last.
#include "app/App.h"
#include "app/EditCommands.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"
#include "app/MainMenuBar.h"
#include "app/PageSetupText.h"
#include "app/Preferences.h"
#include "app/Toolbar1.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/ResourceFolder.h"
#include "core/Tokenizer.h"
#include "editing/MainWindow.h"
#include "printing/Printing.h"

#include "ScriptedUiServices.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// The scripted services shared by every test, set in main before the App exists. Tests queue the
// answers, chosen files and page-setup results the dialogs return. The services record messages,
// dialog titles, start folders, suggested names and opened URLs for the checks.
ScriptedUiServices *ui = nullptr;

// The defaults file: seventeen lines. The hand-written test reads them as three groups of size,
// font, bold, italic and underline, then the tab count and the use-default-instructions flag, with
// no page-setup text after them. The damaged-file rows take mid(12) of it, which drops
// "18\nHelvetica" (2 + 1 + 9 = 12 characters).
const QByteArray kDefaultPreferences("18\nHelvetica\n1\n0\n0\n9\nTimes\n0\n0\n0\n12\nTimes\n0\n0\n0\n3\n1\n");

// A missing or unreadable file gives an empty array, so it compares as empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content of the file, creating it if needed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A cloze document of the given passage text, written by the document writer.
void writeDocument(const QString &path, const QString &text)
{
    // Parses and updates the edited words before saving, the same two steps setDocument applies to
    // the live passage. The document is saved with an empty picture.
    ClozeDataClass passage;
    Tokenizer::ParseText(passage, text);
    ClozeOps::UpdateEditedWords(passage);
    QVERIFY(ClozeDocument::SaveCloze(path, passage, QImage()).ok());
}

// Only the texts are kept, in the order shown, so a test can compare the whole message sequence
// with one string list.
QStringList messageTexts()
{
    QStringList out;
    for (const auto &m : ui->messages)
        out << m.text;
    return out;
}
} // namespace

// All slots share one App, its main window, its menu bar and the global passage. Each test
// therefore sets the state it needs through setDocument and the scripted queues, instead of
// relying on what an earlier test left.
class TestAppShell : public QObject
{
    Q_OBJECT
public:
    // These are the program's singletons. stopSplashTimers uses maybeInstance instead, since init
    // also calls it before the start-up has created the window.
    App *app() const { return App::instance(); }
    MainMenuBar *bar() const { return MainMenuBar::instance(); }
    MainWindow *win() const { return MainWindow::instance(); }
    // The splash would come up a second after the main window opened, modal over it,
    // and take the activation that some of these tests check: it has tests of its own.
    static void stopSplashTimers()
    {
        if (MainWindow *w = MainWindow::maybeInstance()) {
            w->TimerShowSplash->stop();
            w->TimerHideSplash->stop();
        }
    }
    // The main window's file-name label, which the commands set to a file name or to "untitled".
    QString label() const { return win()->FileNameEditField->text(); }

private:
    // Holds every file the tests write, including the resources folder the start-up reads.
    // QTemporaryDir removes it when the test object goes away.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A document with the given state, without going through any command.
    void setDocument(const QString &text, const QString &file, bool modified)
    {
        // A test run on its own may come here before the start-up made the passage.
        if (!Globals::ClozeData)
            Globals::ClozeData = std::make_shared<ClozeDataClass>();
        // Reset comes first so nothing of the earlier passage, such as its gaps, survives the new
        // parse.
        Globals::ClozeData->Reset();
        Tokenizer::ParseText(*Globals::ClozeData, text);
        ClozeOps::UpdateEditedWords(*Globals::ClozeData);
        // The flags are set directly, so no command or save prompt runs. The label is left alone,
        // so tests that check it set it themselves.
        app()->ClozeFile = file;
        app()->ClozeModified = modified;
        app()->TextLoaded = false;
    }

private slots:
    void initTestCase();
    void init();

    void startUpRunsInOrder();
    void documentStateTable_data();
    void documentStateTable();
    void savePromptAnswers_data();
    void savePromptAnswers();
    void savePromptYesWithCancelledOrFailedSaveStops_data();
    void savePromptYesWithCancelledOrFailedSaveStops();
    void openAdoptsOnlyReadableDocumentsOfThreeTokens_data();
    void openAdoptsOnlyReadableDocumentsOfThreeTokens();
    void importOldDocumentFromTheFileMenu();
    void dialogStartFolders();
    void openTextIsUntitledAndMarksTextLoaded();
    void saveUntitledThenSaveAgainAndSaveAs();
    void failedWriteKeepsDocumentModified_data();
    void failedWriteKeepsDocumentModified();
    void openDocumentEvent();
    void enablingRules_data();
    void enablingRules();
    void enablingWithoutPassage();
    void removeNthButtonKeepsItsStateOnEmptyPassage();
    void disabledShortcutDoesNotAct();
    void itemInDisabledSubmenuDoesNotAct();
    void editCommandsFollowTheFocusedField();
    void menuItemsInOrder_data();
    void menuItemsInOrder();
    void menuBarStructure();
    void windowsMenu();
    void removeEveryNthOnEmptyPassage();
    void pictureChooser();
    void messageOK();
    void helpOpensTheManualOfTheLanguage_data();
    void helpOpensTheManualOfTheLanguage();
    void standardDialogsInTheProgramsLanguage_data();
    void standardDialogsInTheProgramsLanguage();
    void helpWithoutAViewerSaysWhereTheManualIs();
    void pageSetupKeepsTextOnlyWhenAccepted();
    void preferencesDefaultsByteForByte();
    void preferencesReadFromHandWrittenFile();
    void preferencesDamagedFiles_data();
    void preferencesDamagedFiles();
    void preferencesPathNotARegularFile();
    void preferencesWriteFailureReported();
    void quitClosesTheOtherWindowsFirst_data();
    void quitClosesTheOtherWindowsFirst();
    void quitKeptOpenByCancel();
    void quitWritesPreferences();
};

void TestAppShell::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // No sample documents: the start-up reports the missing sample and goes on.
    ResourceFolder::setOverride(path(QStringLiteral("resources")));
    QDir().mkpath(path(QStringLiteral("resources")));
    // The start-up then finds no preferences file and writes the defaults, which
    // startUpRunsInOrder compares byte for byte.
    QFile::remove(Preferences::GetPreferenceFolder());
}

void TestAppShell::init()
{
    // Every queue and record is emptied, so an answer or file an earlier test left unused cannot
    // be taken by this one.
    ui->answers.clear();
    ui->openFiles.clear();
    ui->saveFiles.clear();
    ui->pageSetupAnswers.clear();
    ui->messages.clear();
    ui->openTitles.clear();
    ui->saveTitles.clear();
    ui->openStartFolders.clear();
    ui->saveStartFolders.clear();
    ui->saveSuggestedNames.clear();
    ui->openedUrls.clear();
    // The help and dialog tests change the locale, so each test starts from en_US.
    ui->locale = QStringLiteral("en_US");
    // Every test but the start-up's own finds the program started, also when it runs
    // on its own.
    if (!Globals::ClozeData && QLatin1String(QTest::currentTestFunction()) != QLatin1String("startUpRunsInOrder")) {
        app()->StartUp(QStringList());
        // Polls while processing events until the start-up has made all three passages.
        QTRY_VERIFY(Globals::ClozeData && Globals::SampleClozeData && Globals::ReadabilityClozeData);
        // Drops the start-up's own report of the missing sample, so tests count only their own
        // messages.
        ui->messages.clear();
    }
    // Called for every test, so no splash window takes the activation these tests check.
    stopSplashTimers();
}

void TestAppShell::startUpRunsInOrder()
{
    const QString prefs = Preferences::GetPreferenceFolder();
    // QStandardPaths test mode puts the path under ".qttest", away from the user's real
    // preferences.
    QVERIFY(prefs.contains(QStringLiteral(".qttest")));
    // initTestCase removed the file, and the start-up has not run yet.
    QVERIFY(!QFile::exists(prefs));
    QVERIFY(!Globals::ClozeData);

    app()->StartUp(QStringList());
    QTRY_VERIFY(Globals::ClozeData && Globals::SampleClozeData && Globals::ReadabilityClozeData);
    stopSplashTimers();

    // Preferences: the defaults were written and are in force.
    QCOMPARE(readFile(prefs), kDefaultPreferences);
    QVERIFY(Globals::printborder);
    QVERIFY(!Globals::numwords);
    QVERIFY(Globals::UseDefaultInstructions);
    // The passage view and the word list show the default screen font from the first
    // start on, as every later start shows the stored one.
    QCOMPARE(win()->ClozePassageEditField->font().family(), QStringLiteral("Helvetica"));
    QCOMPARE(win()->ClozePassageEditField->font().pointSize(), 18);
    QCOMPARE(win()->WordListBox->font().family(), QStringLiteral("Helvetica"));
    QCOMPARE(win()->WordListBox->font().pointSize(), 18);
    // Document state right after start-up.
    QVERIFY(!app()->ClozeModified);
    QVERIFY(!app()->TextLoaded);
    QVERIFY(!app()->LayoutWindowVisible);
    QVERIFY(!app()->PrintPreviewWindowVisible);
    QVERIFY(app()->ClozeFile.isEmpty());
    QCOMPARE(App::GetVersion(), QStringLiteral("3"));
    QCOMPARE(Globals::toolbarthemetype, int64_t(1));
    // The sample is missing here: reported with the question icon.
    QVERIFY(messageTexts().contains(QStringLiteral("Could not find the sample cloze file.")));
    QVERIFY(Globals::PrintData && Globals::SamplePrintData);
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Title"));
    // The main window shows the one menu bar.
    QVERIFY(win()->isVisible());
    QCOMPARE(win()->menuBar(), static_cast<QMenuBar *>(bar()));
    QCOMPARE(bar()->WindowsCurrent(0)->text(), QStringLiteral("Main Cloze Window"));
    // The frame's corner, not just the client's, sits at the primary screen's available top-left.
    QCOMPARE(win()->frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

// Each command from a clean document, then the flags and the file-name label.
void TestAppShell::documentStateTable_data()
{
    // Columns: the command run, whether its file becomes the document's file, TextLoaded
    // afterwards, and the label afterwards. In the cancelled row nothing is queued, so the label
    // keeps "earlier".
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("adopted");
    QTest::addColumn<bool>("textLoaded");
    QTest::addColumn<QString>("labelAfter");
    QTest::newRow("New") << "new" << false << false << "untitled";
    QTest::newRow("Open, three or more tokens") << "open" << true << false << "story.clztext";
    // A document that was not adopted is untitled: the label no longer names the
    // earlier file, which a Save would not write to.
    QTest::newRow("Open, fewer than three tokens") << "open2" << false << false << "untitled";
    QTest::newRow("Open Text") << "text" << false << true << "untitled";
    QTest::newRow("Open, cancelled dialog") << "cancel" << false << false << "earlier";
}

void TestAppShell::documentStateTable()
{
    QFETCH(QString, command);
    QFETCH(bool, adopted);
    QFETCH(bool, textLoaded);
    QFETCH(QString, labelAfter);
    // The files are written again for each row, so every command finds its input.
    writeDocument(path(QStringLiteral("story.clztext")), QStringLiteral("Once upon a time\n"));
    writeDocument(path(QStringLiteral("short.clztext")), QStringLiteral("Hi"));
    writeFile(path(QStringLiteral("story.txt")), "The three bears went out.\n");
    // A clean, untitled, empty document means no save prompt can appear. The "earlier" label shows
    // whether the command rewrote it.
    setDocument(QString(), QString(), false);
    win()->FileNameEditField->setText(QStringLiteral("earlier"));

    if (command == QLatin1String("new")) {
        app()->NewClozeFile();
    } else if (command == QLatin1String("open")) {
        ui->openFiles.enqueue(path(QStringLiteral("story.clztext")));
        app()->OpenClozeFile(false);
    } else if (command == QLatin1String("open2")) {
        ui->openFiles.enqueue(path(QStringLiteral("short.clztext")));
        app()->OpenClozeFile(false);
    } else if (command == QLatin1String("text")) {
        ui->openFiles.enqueue(path(QStringLiteral("story.txt")));
        app()->OpenTextFile();
    } else {
        // No file queued: the open dialog returns as cancelled.
        app()->OpenClozeFile(false);
    }
    QVERIFY(ui->messages.isEmpty()); // a clean document asks nothing
    QCOMPARE(app()->ClozeFile.isEmpty(), !adopted);
    QVERIFY(!app()->ClozeModified);
    QCOMPARE(app()->TextLoaded, textLoaded);
    QCOMPARE(label(), labelAfter);
    if (command == QLatin1String("text")) {
        QVERIFY(Globals::ClozeData->TotalWordCount > 0);
        // Open Text remembers the text file's folder as the last folder.
        QCOMPARE(Globals::lastdir, m_dir.path());
    }
}

void TestAppShell::savePromptAnswers_data()
{
    // Columns: the document's file, the answer queued for the save prompt, the question expected,
    // and whether the command went on. The question names the file when there is one.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("untitled, Cancel") << "" << int(UiServices::Cancel) << "Save Cloze Passage?" << false;
    QTest::newRow("untitled, No") << "" << int(UiServices::No) << "Save Cloze Passage?" << true;
    QTest::newRow("named, Cancel") << "named.clztext" << int(UiServices::Cancel)
                                   << "Save Changes - named.clztext ?" << false;
    QTest::newRow("named, No") << "named.clztext" << int(UiServices::No) << "Save Changes - named.clztext ?" << true;
    QTest::newRow("named, Yes writes and goes on")
        << "named.clztext" << int(UiServices::Yes) << "Save Changes - named.clztext ?" << true;
}

void TestAppShell::savePromptAnswers()
{
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, goesOn);
    // An untitled document keeps an empty path. A named one is removed first, so the Yes row
    // proves the save created it.
    const QString full = file.isEmpty() ? QString() : path(file);
    if (!full.isEmpty())
        QFile::remove(full);
    // A modified document, so New must ask before replacing it.
    setDocument(QStringLiteral("one two three four\n"), full, true);
    win()->FileNameEditField->setText(QStringLiteral("before"));
    ui->answers.enqueue(UiServices::Answer(answer));

    app()->NewClozeFile();

    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text, question);
    // The Yes/No/Cancel buttons and the question icon are added together into one style code.
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::YesNoCancel + MessageStyle::Question);
    if (goesOn) {
        // Going on replaced the passage with an empty one and left an untitled, clean document.
        QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
        QVERIFY(app()->ClozeFile.isEmpty());
        QVERIFY(!app()->ClozeModified);
        QCOMPARE(label(), QStringLiteral("untitled"));
    } else {
        QVERIFY(Globals::ClozeData->TotalWordCount > 0);
        QCOMPARE(app()->ClozeFile, full);
        QVERIFY(app()->ClozeModified);
        QCOMPARE(label(), QStringLiteral("before"));
    }
    // Only Yes wrote the file. Index 1 of the reloaded words holds the passage's first word.
    if (answer == UiServices::Yes) {
        ClozeDataClass back;
        QVERIFY(ClozeDocument::LoadCloze(full, back).ok());
        QCOMPARE(back.Words.value(1), QStringLiteral("one"));
    }
}

// Yes followed by a cancelled save dialog, or by a failed write, must not throw the
// changes away: the command stops and the document stays as it was.
void TestAppShell::savePromptYesWithCancelledOrFailedSaveStops_data()
{
    // An empty saveTo makes the save dialog return cancelled. The missing-folder path cannot be
    // written because its folder does not exist.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("saveTo");
    QTest::newRow("New, dialog cancelled") << "new" << "";
    QTest::newRow("Open, dialog cancelled") << "open" << "";
    QTest::newRow("Open Text, dialog cancelled") << "text" << "";
    QTest::newRow("Import, dialog cancelled") << "import" << "";
    QTest::newRow("New, write fails") << "new" << "missing-folder/doc.clztext";
    QTest::newRow("Open Text, write fails") << "text" << "missing-folder/doc.clztext";
}

void TestAppShell::savePromptYesWithCancelledOrFailedSaveStops()
{
    QFETCH(QString, command);
    QFETCH(QString, saveTo);
    writeFile(path(QStringLiteral("other.txt")), "Some other text here.\n");
    setDocument(QStringLiteral("keep these words please\n"), QString(), true);
    const int64_t tokens = Globals::ClozeData->TotalWordCount;
    win()->FileNameEditField->setText(QStringLiteral("before"));
    // Yes is queued for the prompt. The open dialog is offered other.txt, which would replace the
    // passage if the command wrongly went on.
    ui->answers.enqueue(UiServices::Yes);
    ui->saveFiles.enqueue(saveTo.isEmpty() ? QString() : path(saveTo));
    ui->openFiles.enqueue(path(QStringLiteral("other.txt")));

    if (command == QLatin1String("new"))
        app()->NewClozeFile();
    else if (command == QLatin1String("open"))
        app()->OpenClozeFile(false);
    else if (command == QLatin1String("import"))
        app()->OpenClozeFile(true);
    else
        app()->OpenTextFile();

    QVERIFY(ui->openTitles.isEmpty()); // the command stopped before its own dialog
    // The same token count shows the passage was not replaced.
    QCOMPARE(Globals::ClozeData->TotalWordCount, tokens);
    QVERIFY(app()->ClozeModified);
    if (saveTo.isEmpty()) {
        QVERIFY(app()->ClozeFile.isEmpty());
        QCOMPARE(label(), QStringLiteral("before"));
    } else {
        // The file that was not written does not become the document's.
        QVERIFY(messageTexts().contains(App::kFileSaveMsg1()));
        QVERIFY(app()->ClozeFile.isEmpty());
        QCOMPARE(label(), QStringLiteral("before"));
    }
}

void TestAppShell::openAdoptsOnlyReadableDocumentsOfThreeTokens_data()
{
    // Each row is a file the reader rejects with one Stop message. The empty row's empty text
    // matches the start of any message.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("adopted");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << QByteArray("\x0aOblenta v3\x00\x03\x00\x00\x00\x00\x7f\xff", 19) << false
                             << "There was a problem opening the Cloze Passage.";
    QTest::newRow("foreign header") << QByteArray("\x0aOblenta v2\x00\x03", 13) << false
                                    << "This file is either not a Oblenta v3 file.";
    QTest::newRow("empty file") << QByteArray() << false << "";
}

void TestAppShell::openAdoptsOnlyReadableDocumentsOfThreeTokens()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, adopted);
    QFETCH(QString, message);
    writeFile(path(QStringLiteral("bad.clztext")), bytes);
    // A clean document, so no save prompt adds a message of its own.
    setDocument(QString(), QString(), false);
    win()->FileNameEditField->setText(QStringLiteral("before"));
    ui->openFiles.enqueue(path(QStringLiteral("bad.clztext")));
    app()->OpenClozeFile(false);
    QCOMPARE(!app()->ClozeFile.isEmpty(), adopted);
    // Even a rejected file leaves an untitled, empty passage rather than the earlier label.
    QCOMPARE(label(), QStringLiteral("untitled"));
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
    QCOMPARE(ui->messages.size(), 1);
    QVERIFY(ui->messages.first().text.startsWith(message));
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::Stop);
}

void TestAppShell::importOldDocumentFromTheFileMenu()
{
    // The item must exist and be bound to its command before it is triggered.
    QVERIFY(bar()->FileImportOldClozeFiles());
    QVERIFY(bar()->isBound(QStringLiteral("FileImportOldClozeFiles")));
    writeFile(path(QStringLiteral("old.clz")), "4\n2\nOld\n \nstory\n^^\nOld\n \nstory\n^^\n1\n0\n1\n3\n");
    setDocument(QString(), QString(), false);
    ui->openFiles.enqueue(path(QStringLiteral("old.clz")));
    // Triggered through the menu action, the same route the user takes.
    bar()->FileImportOldClozeFiles()->trigger();
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(4));
    QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(1));
    // Unlike a text file, the imported old file becomes the document's file.
    QCOMPARE(app()->ClozeFile, path(QStringLiteral("old.clz")));
    QCOMPARE(label(), QStringLiteral("old.clz"));
    // The import dialog carries the same title as Open Cloze.
    QCOMPARE(ui->openTitles.value(0), App::kFileSave6());
}

// The cloze open dialog names no start folder even when a last folder is known;
// the folder of the file it opened is where Open Text and Save start next.
void TestAppShell::dialogStartFolders()
{
    const QString sub = path(QStringLiteral("stories"));
    QVERIFY(QDir().mkpath(sub));
    writeDocument(sub + QStringLiteral("/tale.clztext"), QStringLiteral("A tale of bears\n"));
    setDocument(QString(), QString(), false);
    // A known last folder is set, so the check below shows the cloze open dialog ignores it.
    Globals::lastdir = m_dir.path();
    ui->openFiles.enqueue(sub + QStringLiteral("/tale.clztext"));
    app()->OpenClozeFile(false);
    // Entry 0 is the Open Cloze dialog's start folder, which is empty.
    QCOMPARE(ui->openStartFolders.value(0), QString());
    QCOMPARE(ui->openTitles.value(0), App::kFileSave6());
    QCOMPARE(Globals::lastdir, sub);
    app()->OpenTextFile();           // cancelled
    // Entry 1 is Open Text, which starts in the folder the cloze file came from.
    QCOMPARE(ui->openStartFolders.value(1), sub);
    // With the file name cleared, Save must ask through its dialog.
    app()->ClozeFile.clear();
    app()->SaveClozeFile();          // cancelled
    QCOMPARE(ui->saveStartFolders.value(0), sub);
    QCOMPARE(Globals::lastdir, sub); // cancelled dialogs change nothing
}

void TestAppShell::openTextIsUntitledAndMarksTextLoaded()
{
    // Markup characters and a CRLF line end: the text is read as plain text, and the CR never
    // becomes a word.
    writeFile(path(QStringLiteral("t.txt")), "Bears & <b>porridge</b>\r\nat home");
    setDocument(QString(), QString(), false);
    win()->FileNameEditField->setText(QStringLiteral("earlier"));
    // With no last folder, the open dialog starts in the documents folder.
    Globals::lastdir.clear();
    ui->openFiles.enqueue(path(QStringLiteral("t.txt")));
    app()->OpenTextFile();
    QCOMPARE(ui->openTitles.value(0), App::kFileOpenMsg1());
    QCOMPARE(ui->openStartFolders.value(0), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(app()->TextLoaded);
    QVERIFY(!app()->ClozeModified);
    QVERIFY(app()->ClozeFile.isEmpty());
    QCOMPARE(label(), QStringLiteral("untitled"));
    QVERIFY(Globals::ClozeData->TotalWordCount > 5);
    QVERIFY(!Globals::ClozeData->Words.contains(QStringLiteral("\r")));
    // Save As and Save As HTML follow the text file.
    App::EnableMenuItems();
    QVERIFY(bar()->FileSaveClozeAs()->isEnabled());
    QVERIFY(bar()->FileSaveAsHTML()->isEnabled());
    QVERIFY(!bar()->FileSaveCloze()->isEnabled());
    // A missing text file is reported and leaves the passage empty.
    ui->messages.clear();
    ui->openFiles.enqueue(path(QStringLiteral("no-such.txt")));
    app()->OpenTextFile();
    QCOMPARE(messageTexts(), QStringList{App::kFileOpenMsg()});
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
    // A failed Open Text clears TextLoaded along with the passage.
    QVERIFY(!app()->TextLoaded);
}

void TestAppShell::saveUntitledThenSaveAgainAndSaveAs()
{
    // Angle brackets in the name check that the label shows it as plain text, not markup.
    const QString file = path(QStringLiteral("new <doc>.clztext"));
    QFile::remove(file);
    setDocument(QStringLiteral("Goldilocks ate the porridge\n"), QString(), true);
    // The save dialog must start in this last folder.
    Globals::lastdir = m_dir.path();
    ui->saveFiles.enqueue(file);
    QVERIFY(app()->SaveClozeFile());
    QCOMPARE(ui->saveSuggestedNames, QStringList{QStringLiteral("Untitled.clztext")});
    QCOMPARE(ui->saveTitles, QStringList{App::kFileSave7()});
    QCOMPARE(ui->saveStartFolders, QStringList{m_dir.path()});
    // The confirmation names the chosen file with the platform's separators.
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("You selected: ") + QDir::toNativeSeparators(file)});
    QCOMPARE(app()->ClozeFile, file);
    QCOMPARE(label(), QStringLiteral("new <doc>.clztext"));
    QCOMPARE(win()->FileNameEditField->textFormat(), Qt::PlainText);
    QVERIFY(!app()->ClozeModified);

    // A second Save goes straight to the file.
    app()->ClozeModified = true;
    QVERIFY(app()->SaveClozeFile());
    QCOMPARE(ui->saveTitles.size(), 1);
    QCOMPARE(ui->messages.size(), 1);
    QVERIFY(!app()->ClozeModified);

    // Save As always asks, suggests its own name and shows no path.
    const QString as = path(QStringLiteral("copy.clztext"));
    ui->saveFiles.enqueue(as);
    QVERIFY(app()->SaveClozeFileAs());
    // Save As suggests its own name, and adds no "You selected:" message.
    QCOMPARE(ui->saveSuggestedNames.last(), QStringLiteral("UntitledAs.clztext"));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(app()->ClozeFile, as);
    QVERIFY(QFile::exists(as));
}

// A save that does not happen after the save dialog: the failure is reported with
// the stop icon, the document stays modified and keeps its name (label and prompts
// name the old file, or none), and the next Save asks for a file again. A passage
// the file cannot hold is refused before "You selected:" could name the file.
void TestAppShell::failedWriteKeepsDocumentModified_data()
{
    // Columns: Save As or Save, the document's file name (empty for untitled), the target chosen
    // in the dialog, the passage text, and the messages expected. The 300-letter word takes 300
    // bytes, past the 255-byte limit. The refusal quotes its first 40 letters followed by an
    // ellipsis.
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    const QString text = QStringLiteral("a b c d\n");
    const QString missing = QStringLiteral("missing-folder/x.clztext");
    const QString longWord = QString(300, u'w');
    const QString refusal = QStringLiteral("The Cloze Passage was not saved: the word \u201C")
        + QString(40, u'w') + QStringLiteral("\u2026\u201D is too long. A word can hold at most 255 bytes of "
                                             "text; please shorten it or split it with a space.");
    // Only Save of an untitled document names the chosen file before the failure. Save As reports
    // the failure alone.
    QTest::newRow("Save, untitled, write fails")
        << false << QString() << missing << text
        << QStringList{QStringLiteral("You selected: ") + QDir::toNativeSeparators(m_dir.filePath(missing)),
                       App::kFileSaveMsg1()};
    QTest::newRow("Save As, untitled, write fails") << true << QString() << missing << text
                                                    << QStringList{App::kFileSaveMsg1()};
    QTest::newRow("Save As, named, write fails") << true << QStringLiteral("named.clztext") << missing << text
                                                 << QStringList{App::kFileSaveMsg1()};
    QTest::newRow("Save, untitled, word too long")
        << false << QString() << QStringLiteral("long.clztext") << QStringLiteral("a ") + longWord
        << QStringList{refusal};
    QTest::newRow("Save As, named, word too long")
        << true << QStringLiteral("named.clztext") << QStringLiteral("long.clztext")
        << QStringLiteral("a ") + longWord << QStringList{refusal};
}

void TestAppShell::failedWriteKeepsDocumentModified()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    const QString file = name.isEmpty() ? QString() : path(name);
    const QString label0 = name.isEmpty() ? QStringLiteral("untitled") : name;
    setDocument(text, file, true);
    win()->FileNameEditField->setText(label0);
    ui->saveFiles.enqueue(path(target));
    // Both commands return false when nothing was written.
    QVERIFY(!(saveAs ? app()->SaveClozeFileAs() : app()->SaveClozeFile()));
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(ui->messages.last().styleCode, MessageStyle::Stop);
    QVERIFY(app()->ClozeModified);
    QCOMPARE(app()->ClozeFile, file);
    QCOMPARE(label(), label0);
    // The target was never created: either its folder is missing or the passage was refused before
    // writing.
    QVERIFY(!QFile::exists(path(target)));
    // Called through the instance here, as EnableMenuItems is static elsewhere. Save and its
    // toolbar button stay enabled because the document is still modified.
    app()->EnableMenuItems();
    QVERIFY(bar()->FileSaveCloze()->isEnabled());
    QVERIFY(win()->Toolbar12->TBSave->isEnabled());
    // The folder chosen is where the next dialog starts, as after any choice.
    QCOMPARE(Globals::lastdir, QFileInfo(path(target)).absolutePath());

    // The quit question names the document as before.
    ui->messages.clear();
    // Cancel on the close prompt keeps the main window open, and the prompt's text shows which
    // file the document still has.
    ui->answers.enqueue(UiServices::Cancel);
    win()->close();
    QVERIFY(win()->isVisible());
    QCOMPARE(messageTexts(), QStringList{name.isEmpty() ? QStringLiteral("Save this Cloze first ?")
                                                        : QStringLiteral("Save file ") + name + QStringLiteral(" first ?")});

    if (name.isEmpty()) {
        // The next Save asks for a file again.
        ui->messages.clear();
        // Nothing is queued, so the new save dialog cancels. A second title is recorded, and no
        // message appears.
        QVERIFY(!app()->SaveClozeFile());
        QCOMPARE(ui->saveTitles.size(), 2);
        QVERIFY(ui->messages.isEmpty());
    }
}

void TestAppShell::openDocumentEvent()
{
    // A readable document to hand over, and a short file the reader rejects.
    writeDocument(path(QStringLiteral("handed.clztext")), QStringLiteral("The bears came home\n"));
    writeFile(path(QStringLiteral("rejected.clztext")), QByteArray("\x05Hello", 6));

    // Unsaved changes: the event asks first; Cancel keeps everything.
    setDocument(QStringLiteral("my own work here\n"), QString(), true);
    ui->answers.enqueue(UiServices::Cancel);
    // Event_OpenDocument is what the program does when the desktop hands it a file.
    app()->Event_OpenDocument(path(QStringLiteral("handed.clztext")));
    // A modified document is asked about first, with the kFileSave5 question.
    QCOMPARE(messageTexts(), QStringList{App::kFileSave5()});
    QVERIFY(app()->ClozeModified);
    QVERIFY(app()->ClozeFile.isEmpty());

    // No: the document is replaced and adopted.
    ui->messages.clear();
    ui->answers.enqueue(UiServices::No);
    app()->Event_OpenDocument(path(QStringLiteral("handed.clztext")));
    QCOMPARE(app()->ClozeFile, path(QStringLiteral("handed.clztext")));
    QCOMPARE(label(), QStringLiteral("handed.clztext"));
    QVERIFY(!app()->ClozeModified);

    // A file the reader rejects never becomes the current file.
    ui->messages.clear();
    // No prompt this time: the document was clean after adopting the handed file.
    app()->Event_OpenDocument(path(QStringLiteral("rejected.clztext")));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::Stop);
    QVERIFY(app()->ClozeFile.isEmpty());
    QCOMPARE(label(), QStringLiteral("untitled")); // no longer "handed.clztext"

    // The desktop's open-document event takes the same road.
    ui->messages.clear();
    setDocument(QString(), QString(), false);
    QFileOpenEvent event(path(QStringLiteral("handed.clztext")));
    // Delivered to the App at once. A clean document is replaced without any message.
    QCoreApplication::sendEvent(app(), &event);
    QCOMPARE(app()->ClozeFile, path(QStringLiteral("handed.clztext")));
    QVERIFY(ui->messages.isEmpty());

    // No file: only the menus are brought up to date.
    setDocument(QStringLiteral("x y z\n"), QString(), true);
    ui->messages.clear();
    // Made stale on purpose: the empty path runs only the enabling pass, which turns Save back on
    // for the modified document.
    bar()->FileSaveCloze()->setEnabled(false);
    app()->Event_OpenDocument(QString());
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(bar()->FileSaveCloze()->isEnabled());
}

void TestAppShell::enablingRules_data()
{
    // Columns: the passage, how many gaps to make, whether it has a file, TextLoaded, modified,
    // the list-editor flag, then the four expected states.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("textLoaded");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("listEditor");
    // What follows: Reset Selections and the Reset button; Save As and Save As HTML;
    // Save and the Save button; the commands that need tokens.
    QTest::addColumn<bool>("resetOn");
    QTest::addColumn<bool>("saveAsOn");
    QTest::addColumn<bool>("saveOn");
    QTest::addColumn<bool>("tokenCommandsOn");
    // In the rows, Reset follows the gaps, Save As follows a file or a loaded text, and Save is on
    // only with a file and changes. Commands needing tokens follow whether the passage has any,
    // and punctuation alone counts.
    QTest::newRow("empty untitled clean")
        << "" << 0 << false << false << false << false << false << false << false << false;
    QTest::newRow("tokens, no gaps")
        << "one two three\n" << 0 << false << false << false << false << false << false << false << true;
    QTest::newRow("one gap")
        << "one two three\n" << 1 << false << false << false << false << true << false << false << true;
    QTest::newRow("opened from a file, unchanged")
        << "one two three\n" << 0 << true << false << false << false << false << true << false << true;
    QTest::newRow("opened from a file, changed")
        << "one two three\n" << 2 << true << false << true << false << true << true << true << true;
    QTest::newRow("from a text file")
        << "one two\n" << 0 << false << true << false << false << false << true << false << true;
    QTest::newRow("only punctuation")
        << ", . ;" << 0 << false << false << false << true << false << false << false << true;
    QTest::newRow("emptied after edits")
        << "" << 0 << true << false << true << true << false << true << true << false;
}

void TestAppShell::enablingRules()
{
    QFETCH(QString, text);
    QFETCH(int, gaps);
    QFETCH(bool, hasFile);
    QFETCH(bool, textLoaded);
    QFETCH(bool, modified);
    QFETCH(bool, listEditor);
    QFETCH(bool, resetOn);
    QFETCH(bool, saveAsOn);
    QFETCH(bool, saveOn);
    QFETCH(bool, tokenCommandsOn);
    setDocument(text, hasFile ? path(QStringLiteral("doc.clztext")) : QString(), modified);
    // The status update runs for tokens 1 to gaps, making that many gaps.
    for (int k = 1; k <= gaps; ++k)
        ClozeOps::UpdateWordStatus(*Globals::ClozeData, k);
    app()->TextLoaded = textLoaded;
    // The list-editor flag is set for this pass only and cleared afterwards, so later tests see it
    // off.
    Globals::EditingCustomList = listEditor;
    // With no field focused, the Edit items must come out off.
    QWidget *field = QApplication::focusWidget();
    if (field)
        field->clearFocus();
    App::EnableMenuItems();
    Globals::EditingCustomList = false;

    Toolbar1 *tb = win()->Toolbar12;
    // These items are on in every row.
    for (const char *name : {"AppleAboutOblenta", "HelpOblentaHelp", "FileNewCloze", "FileOpenCloze", "FileOpenText",
                             "FilePageSetup", "ClozeEditEditClozeText", "CustomListsNewList", "CustomListsEditList",
                             "FilePrintCloze", "FileQuit", "FileExport", "FileImportOldClozeFiles",
                             "ClozeEditRemoveEveryNthWord"})
        QVERIFY2(bar()->item(QLatin1String(name))->isEnabled(), name);
    QCOMPARE(bar()->ClozeEditResetSelections()->isEnabled(), resetOn);
    QCOMPARE(tb->TBReset->isEnabled(), resetOn);
    QCOMPARE(bar()->FileSaveClozeAs()->isEnabled(), saveAsOn);
    QCOMPARE(bar()->FileSaveAsHTML()->isEnabled(), saveAsOn);
    for (QAction *a : {bar()->SaveAsHTMLNoWordList(), bar()->SaveAsHTMLWithWordList(), bar()->SaveAsHTMLAnswers()})
        QCOMPARE(a->isEnabled(), saveAsOn);
    QCOMPARE(bar()->FileSaveCloze()->isEnabled(), saveOn);
    QCOMPARE(tb->TBSave->isEnabled(), saveOn);
    for (QAction *a : {bar()->ClozeEditRemoveSelectedWords(), bar()->CustomListsUseList(),
                       bar()->ClozeEditPlayerOptions(), bar()->ExportPassage(), bar()->ExportPassageAnswers(),
                       bar()->ExportPassageWordList(), tb->TBWord})
        QCOMPARE(a->isEnabled(), tokenCommandsOn);
    // Export Custom List follows the list-editor flag alone.
    QCOMPARE(bar()->ExportCustomList()->isEnabled(), listEditor);
    // No field has the focus: the editing commands are off.
    for (QAction *a : {bar()->EditUndo(), bar()->EditCut(), bar()->EditCopy(), bar()->EditPaste(), bar()->EditClear()})
        QVERIFY(!a->isEnabled());
    for (QAction *entry : bar()->WindowsCurrentItems())
        QVERIFY(entry->isEnabled());
    // Menu titles are always enabled.
    for (QAction *title : bar()->actions())
        QVERIFY(title->isEnabled());
}

// Before the open event has created the passage, the pass applies only the rules
// that need no passage; the others keep their automatic state.
void TestAppShell::enablingWithoutPassage()
{
    // The passage is held aside and put back after the pass runs with none.
    const std::shared_ptr<ClozeDataClass> kept = Globals::ClozeData;
    Globals::ClozeData.reset();
    Globals::EditingCustomList = false;
    App::EnableMenuItems();
    Globals::ClozeData = kept;
    // Save, Player Options and Export Passage are left to their automatic state here, which is
    // enabled.
    for (const char *name : {"AppleAboutOblenta", "HelpOblentaHelp", "FileNewCloze", "FileOpenCloze", "FileOpenText",
                             "FilePageSetup", "ClozeEditEditClozeText", "CustomListsNewList", "CustomListsEditList",
                             "FileSaveCloze", "ClozeEditPlayerOptions", "ExportPassage"})
        QVERIFY2(bar()->item(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!bar()->ExportCustomList()->isEnabled());
    for (QAction *entry : bar()->WindowsCurrentItems())
        QVERIFY(entry->isEnabled());
    // A second pass, with the passage back, so the menus match it for the later tests.
    App::EnableMenuItems();
}

void TestAppShell::removeNthButtonKeepsItsStateOnEmptyPassage()
{
    Toolbar1 *tb = win()->Toolbar12;
    setDocument(QString(), QString(), false);
    // On an empty passage the toolbar button keeps whichever state it had, while the menu item
    // stays on.
    for (bool before : {false, true}) {
        tb->TBNth->setEnabled(before);
        App::EnableMenuItems();
        QCOMPARE(tb->TBNth->isEnabled(), before);
        QVERIFY(bar()->ClozeEditRemoveEveryNthWord()->isEnabled());
    }
    setDocument(QStringLiteral("a b\n"), QString(), false);
    tb->TBNth->setEnabled(false);
    App::EnableMenuItems();
    // Once the passage has tokens, the pass turns the button on.
    QVERIFY(tb->TBNth->isEnabled());
}

void TestAppShell::disabledShortcutDoesNotAct()
{
    win()->show();
    win()->activateWindow();
    // Key clicks go to the active window, so the test waits until it is active.
    QVERIFY(QTest::qWaitForWindowActive(win()));
    // Clean document: Save Cloze is disabled, so Ctrl+S does nothing...
    setDocument(QStringLiteral("one two three\n"), QString(), false);
    bar()->FileSaveCloze()->setEnabled(true); // stale state: the pass before the key must correct it
    QTest::keyClick(win(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ui->saveTitles.isEmpty());
    QVERIFY(ui->messages.isEmpty());
    // ...and once the document has changes, the same key saves (dialog cancelled here).
    app()->ClozeModified = true;
    bar()->FileSaveCloze()->setEnabled(false); // stale the other way
    QTest::keyClick(win(), Qt::Key_S, Qt::ControlModifier);
    // The save dialog opened once and returned cancelled, since no file was queued.
    QCOMPARE(ui->saveTitles.size(), 1);
}

void TestAppShell::itemInDisabledSubmenuDoesNotAct()
{
    win()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win()));
    setDocument(QStringLiteral("one two three\n"), QString(), false);
    // Ctrl+1 is Passage Only in the Save As HTML submenu. With neither a file nor a loaded text,
    // the submenu is off.
    QTest::keyClick(win(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(ui->saveTitles.isEmpty());
    QVERIFY(!bar()->SaveAsHTMLNoWordList()->isEnabled());
    // With a source the submenu is enabled and its shortcut reaches the command
    // (its save dialog is cancelled here).
    app()->TextLoaded = true;
    QTest::keyClick(win(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(ui->saveTitles, QStringList{QStringLiteral("Export As Web Page")});
    // Restored so later tests start without a loaded text.
    app()->TextLoaded = false;
}

void TestAppShell::editCommandsFollowTheFocusedField()
{
    // A separate window with its own fields, so canPerform and perform are checked on a field, not
    // through the main window.
    QWidget w;
    auto *line = new QLineEdit(QStringLiteral("porridge"), &w);
    auto *view = new QPlainTextEdit(QStringLiteral("read only"), &w);
    view->setReadOnly(true);
    // Nothing is selected yet, so Copy is off.
    QVERIFY(!EditCommands::canPerform(EditCommands::Copy, line));
    line->selectAll();
    QVERIFY(EditCommands::canPerform(EditCommands::Copy, line));
    QVERIFY(EditCommands::canPerform(EditCommands::Cut, line));
    QVERIFY(EditCommands::canPerform(EditCommands::Clear, line));
    EditCommands::perform(EditCommands::Copy, line);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("porridge"));
    EditCommands::perform(EditCommands::Clear, line);
    QCOMPARE(line->text(), QString());
    // Clear can be undone, and Undo brings the text back.
    QVERIFY(EditCommands::canPerform(EditCommands::Undo, line));
    EditCommands::perform(EditCommands::Undo, line);
    QCOMPARE(line->text(), QStringLiteral("porridge"));
    // A read-only view copies but never changes.
    view->selectAll();
    QVERIFY(EditCommands::canPerform(EditCommands::Copy, view));
    QVERIFY(!EditCommands::canPerform(EditCommands::Cut, view));
    QVERIFY(!EditCommands::canPerform(EditCommands::Paste, view));
    QVERIFY(!EditCommands::canPerform(EditCommands::Clear, view));
    // From the menu, with the field focused in an active window.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    line->setFocus();
    line->selectAll();
    // The pass reads the field that has the focus in the active window.
    App::EnableMenuItems();
    QVERIFY(bar()->EditCopy()->isEnabled());
    QVERIFY(bar()->EditCut()->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("bears"));
    // Paste replaces the selected text with the clipboard's.
    bar()->EditPaste()->trigger();
    QCOMPARE(line->text(), QStringLiteral("bears"));
    w.close();
}

// Every entry of each menu, in display order: name, caption, shortcut and whether
// it is automatically enabled ("-" captions are separators; ">" marks a submenu
// parent, whose items follow it indented by a leading blank in the name column).
void TestAppShell::menuItemsInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("titleAuto");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "FileMenu" << "File" << false
        << QStringList{"FileNewCloze|New Cloze|Ctrl+N|0", "FileOpenCloze|Open Cloze...|Ctrl+O|1",
                       "FileOpenText|Open Text...|Ctrl+T|1",
                       "FileImportOldClozeFiles|Import Old Cloze Files...||1", "UntitledMenu6|-||1",
                       "FileSaveCloze|Save Cloze...|Ctrl+S|1", "FileSaveClozeAs|Save Cloze As...||1",
                       "FileSaveAsHTML|>Save As HTML||1", " SaveAsHTMLNoWordList|Passage Only|Ctrl+1|1",
                       " SaveAsHTMLWithWordList|Passage + Word List|Ctrl+2|1",
                       " SaveAsHTMLAnswers|Passage Answers|Ctrl+3|1", "FileExport|>Export||1",
                       " ExportPassage|Passage Only||1", " ExportPassageWordList|Passage + Word List||1",
                       " ExportPassageAnswers|Passage Answers||1", " ExportCustomList|Custom List||1",
                       "UntitledMenu5|-||1", "FilePageSetup|Page Setup...||1", "FilePrintCloze|Print Cloze...|Ctrl+P|1",
                       "FileQuit|Quit|Ctrl+Q|1"};
    QTest::newRow("Edit") << "EditMenu" << "Edit" << false
        << QStringList{"EditUndo|Undo|Ctrl+Z|0", "UntitledMenu3|-||0", "EditCut|Cut|Ctrl+X|0",
                       "EditCopy|Copy|Ctrl+C|0", "EditPaste|Paste|Ctrl+V|0", "EditClear|Clear||0"};
    QTest::newRow("Cloze Edit") << "ClozeEditMenu" << "Cloze Edit" << false
        << QStringList{"ClozeEditEditClozeText|Edit Cloze Text|Ctrl+E|1",
                       "ClozeEditRemoveSelectedWords|Remove Selected Words|Ctrl+J|1",
                       "ClozeEditRemoveEveryNthWord|Remove Every Nth Word|Ctrl+K|1",
                       "ClozeEditResetSelections|Reset Selections|Ctrl+R|1", "UntitledMenu1|-||1",
                       "ClozeEditPlayerOptions|Player Options||1"};
    QTest::newRow("Custom Lists") << "CustomListsMenu" << "Custom Lists" << true
        << QStringList{"CustomListsNewList|New Custom List|Ctrl+L|1", "CustomListsEditList|Edit Custom List||1",
                       "CustomListsUseList|Use Custom List||1"};
    QTest::newRow("Help") << "HelpMenu" << "Help" << true
        << QStringList{"HelpOblentaHelp|Oblenta|Ctrl+?|1", "UntitledMenu0|-||0", "AppleAboutOblenta|About Oblenta||1"};
}

void TestAppShell::menuItemsInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(bool, titleAuto);
    QFETCH(QStringList, items);
    QAction *title = bar()->item(menu);
    QVERIFY(title && title->menu());
    QCOMPARE(title->text(), caption);
    QCOMPARE(MainMenuBar::isAutoEnabled(title), titleAuto);
    QStringList got;
    // A std::function lets the lambda call itself for nested submenus. Each level indents by one
    // more blank.
    std::function<void(QMenu *, const QString &)> walk = [&](QMenu *m, const QString &indent) {
        for (QAction *a : m->actions()) {
            const QString text = a->isSeparator() ? QStringLiteral("-")
                                                  : (a->menu() ? QStringLiteral(">") : QString()) + a->text();
            // Each row reads: object name, then the caption ("-" for separators, ">" before a
            // submenu parent), then the shortcut in portable text so it reads the same on every
            // platform, then 1 or 0 for automatic enabling.
            got << indent + a->objectName() + QLatin1Char('|') + text + QLatin1Char('|')
                    + a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char('|')
                    + (MainMenuBar::isAutoEnabled(a) ? QLatin1Char('1') : QLatin1Char('0'));
            if (a->menu())
                walk(a->menu(), indent + QLatin1Char(' '));
        }
    };
    walk(title->menu(), QString());
    QCOMPARE(got, items);
    // Every command item is reached by its name.
    for (const QString &row : items) {
        // The name is the text before the first '|', with the indent trimmed.
        const QString name = row.section(QLatin1Char('|'), 0, 0).trimmed();
        // Each name in the table, separators included, must be found by item().
        QCOMPARE(bar()->item(name) ? bar()->item(name)->objectName() : QString(), name);
    }
}

void TestAppShell::menuBarStructure()
{
    QStringList titles;
    for (QAction *t : bar()->actions())
        titles << t->objectName();
    // Six titles, including the Windows menu, which the item table leaves out.
    QCOMPARE(titles, (QStringList{"FileMenu", "EditMenu", "ClozeEditMenu", "CustomListsMenu", "WindowsMenu", "HelpMenu"}));
    QCOMPARE(MainMenuBar::instance(), bar());
    // Shortcuts are unique and Cmd became Ctrl.
    QSet<QString> seen;
    // Only items with a shortcut are checked. Each must start with Ctrl+ and appear once.
    for (QAction *a : bar()->allItems()) {
        if (a->shortcut().isEmpty())
            continue;
        const QString s = a->shortcut().toString(QKeySequence::PortableText);
        QVERIFY2(s.startsWith(QLatin1String("Ctrl+")), qPrintable(s));
        QVERIFY2(!seen.contains(s), qPrintable(s));
        seen.insert(s);
    }
    QCOMPARE(bar()->FileNewCloze()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(bar()->SaveAsHTMLAnswers()->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    QVERIFY(bar()->ExportPassage()->shortcut().isEmpty());
    QVERIFY(bar()->UntitledMenu6()->isSeparator());
    // A separator is named and reachable but has no command bound to it.
    QVERIFY(!bar()->isBound(QStringLiteral("UntitledMenu6")));
    // These roles let Qt move About and Quit to the application menu on macOS.
    QCOMPARE(bar()->AppleAboutOblenta()->menuRole(), QAction::AboutRole);
    QCOMPARE(bar()->FileQuit()->menuRole(), QAction::QuitRole);
}

void TestAppShell::windowsMenu()
{
    QWidget editor;
    editor.setWindowTitle(QStringLiteral("Cloze Text Editor"));
    QWidget lists;
    lists.setWindowTitle(QStringLiteral("Custom List Editor"));
    editor.show();
    lists.show();
    // Entries are added in the order shown, after entry 0 for the main window.
    Globals::UpdateWindowsMenu(true, &editor);
    Globals::UpdateWindowsMenu(true, &lists);
    QStringList texts;
    for (QAction *a : bar()->WindowsCurrentItems())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Main Cloze Window", "Cloze Text Editor", "Custom List Editor"}));
    QVERIFY(bar()->WindowsCurrent(2)->isEnabled());

    // Choosing an entry brings its window to the front.
    QVERIFY(!app()->WindowsCurrent_Action(2));
    QTRY_COMPARE(QApplication::activeWindow(), &lists);
    QVERIFY(app()->WindowsCurrent_Action(0));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(win()));

    // Closing the text editor removes exactly its entry; entry 0 is never removed.
    Globals::UpdateWindowsMenu(false, &editor);
    // A window whose title differs from entry 0 only in case must not remove that entry.
    QWidget impostor;
    impostor.setWindowTitle(QStringLiteral("main cloze window"));
    Globals::UpdateWindowsMenu(false, &impostor);
    texts.clear();
    for (QAction *a : bar()->WindowsCurrentItems())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Main Cloze Window", "Custom List Editor"}));
    // A closed window's entry does nothing.
    lists.close();
    // The entry of a window that has already closed returns false.
    QVERIFY(!app()->WindowsCurrent_Action(1));
    Globals::UpdateWindowsMenu(false, &lists);
    // Once the closed window is removed, only entry 0 is left.
    QCOMPARE(bar()->WindowsCurrentItems().size(), 1);
}

void TestAppShell::removeEveryNthOnEmptyPassage()
{
    setDocument(QString(), QString(), false);
    bar()->ClozeEditRemoveEveryNthWord()->trigger();
    QCOMPARE(messageTexts(), QStringList{App::kMsg11()});
    // The report comes with a single OK button.
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::OkOnly);
}

void TestAppShell::pictureChooser()
{
    // Start with no picture and the picture button off.
    Globals::ClipArt = QImage();
    Printing::LeftImage = QImage();
    win()->SetGraphicButton(false);
    setDocument(QStringLiteral("a b c\n"), QString(), false);

    // Cancelled, then a file that is no picture: nothing changes.
    ui->openFiles.enqueue(QString());
    writeFile(path(QStringLiteral("fake.png")), "not a picture at all");
    ui->openFiles.enqueue(path(QStringLiteral("fake.png")));
    Globals::Loadgraphic();
    Globals::Loadgraphic();
    QVERIFY(!app()->ClozeModified);
    QVERIFY(Globals::ClipArt.isNull());
    QVERIFY(Printing::LeftImage.isNull());
    // Neither call enabled the picture button or marked the document changed.
    QVERIFY(!win()->Toolbar12->TBGraphic->isEnabled());
    QCOMPARE(ui->openTitles.value(0), QStringLiteral("Open Graphic File"));
    QCOMPARE(ui->openStartFolders.value(0), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // A real picture becomes the document picture and the left worksheet picture.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path(QStringLiteral("green.png"))));
    // A distinctive last folder shows that the picture chooser leaves it unchanged.
    Globals::lastdir = QStringLiteral("/somewhere");
    ui->openFiles.enqueue(path(QStringLiteral("green.png")));
    Globals::Loadgraphic();
    QCOMPARE(Globals::ClipArt.size(), QSize(40, 30));
    QCOMPARE(Printing::LeftImage.size(), QSize(40, 30));
    QVERIFY(win()->Toolbar12->TBGraphic->isEnabled());
    QCOMPARE(win()->Toolbar12->TBGraphic->text(), App::kGraphicOn());
    QVERIFY(app()->ClozeModified); // the picture is saved in the document
    QCOMPARE(Globals::lastdir, QStringLiteral("/somewhere"));
    // Cleared so later tests start without a picture.
    Globals::ClipArt = QImage();
    Printing::LeftImage = QImage();
}

void TestAppShell::messageOK()
{
    // Title and message are joined by a blank line. The third argument is empty here.
    Globals::MessageOK(QStringLiteral("Cloze Alert"), QStringLiteral("You need to load an Image for this option"),
                       QString());
    // With no message, the title alone is shown, markup kept as written.
    Globals::MessageOK(QStringLiteral("Only <b>this</b>"), QString(), QString());
    QCOMPARE(messageTexts(), (QStringList{QStringLiteral("Cloze Alert\n\nYou need to load an Image for this option"),
                                          QStringLiteral("Only <b>this</b>")}));
    // Buttons extracts the button part of the style code.
    QCOMPARE(MessageStyle::Buttons(ui->messages.first().styleCode), MessageStyle::OkOnly); // one OK button
}

void TestAppShell::helpOpensTheManualOfTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");
    QTest::newRow("fr_FR") << "fr_FR" << "ClozeManualV3FR.pdf";
    QTest::newRow("es_MX") << "es_MX" << "ClozeManualV3ES.pdf";
    QTest::newRow("de_CH") << "de_CH" << "ClozeManualV3DE.pdf";
    QTest::newRow("pt_BR") << "pt_BR" << "ClozeManualV3.pdf";
}

void TestAppShell::helpOpensTheManualOfTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, manual);
    const QString folder = path(QStringLiteral("resources"));
    // A file in the redirected resources folder that only begins like a PDF, enough for the
    // command to find it.
    writeFile(folder + QLatin1Char('/') + manual, "%PDF-1.4\n");
    ui->locale = locale;
    bar()->HelpOblentaHelp()->trigger();
    QCOMPARE(ui->openedUrls.size(), 1);
    QCOMPARE(ui->openedUrls.first().toLocalFile(), folder + QLatin1Char('/') + manual);
    // A missing manual is reported, nothing is opened.
    QFile::remove(folder + QLatin1Char('/') + manual);
    ui->openedUrls.clear();
    bar()->HelpOblentaHelp()->trigger();
    QVERIFY(ui->openedUrls.isEmpty());
    QCOMPARE(ui->messages.size(), 1);
}

// The standard dialogs' buttons follow the program's language.
void TestAppShell::standardDialogsInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de" << "Abbrechen";
    QTest::newRow("fr") << "fr" << "Annuler";
    QTest::newRow("es") << "es" << "Cancelar";
}

void TestAppShell::standardDialogsInTheProgramsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    // The English text is checked first, so no translation from an earlier row is still in force.
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(english, QStringLiteral("Cancel"));
    // Returns false when Qt's translations could not be loaded; the test is skipped then.
    if (!App::LoadStandardDialogTranslation(code))
        QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // An empty code goes back to English.
    QVERIFY(!App::LoadStandardDialogTranslation(QString()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
}

// A desktop with no program for PDF files: the user is told where the manual is.
void TestAppShell::helpWithoutAViewerSaysWhereTheManualIs()
{
    // Records the URL but reports failure, as when no program opens PDF files.
    struct NoViewer : ScriptedUiServices {
        bool openUrl(const QUrl &url) override { openedUrls << url; return false; }
    };
    const QString manual = path(QStringLiteral("resources/ClozeManualV3.pdf"));
    writeFile(manual, "%PDF-1.4\n");
    {
        // While this object lives, the checks read its own lists, not the shared services'.
        NoViewer noViewer;
        bar()->HelpOblentaHelp()->trigger();
        QCOMPARE(noViewer.openedUrls.size(), 1);
        QCOMPARE(noViewer.messages.size(), 1);
        QVERIFY(noViewer.messages.first().text.endsWith(QDir::toNativeSeparators(manual)));
        QCOMPARE(noViewer.messages.first().styleCode, MessageStyle::Caution);
    }
    // Puts the shared scripted services back for the remaining tests.
    UiServices::install(ui);
    // With a viewer nothing is said.
    bar()->HelpOblentaHelp()->trigger();
    QCOMPARE(ui->openedUrls.size(), 1);
    QVERIFY(ui->messages.isEmpty());
    QFile::remove(manual);
}

void TestAppShell::pageSetupKeepsTextOnlyWhenAccepted()
{
    Printing::PrintSetupString = QStringLiteral("stored");
    // False is a cancelled page-setup dialog. The stored text stays, though printer settings exist
    // afterwards.
    ui->pageSetupAnswers.enqueue(false);
    bar()->FilePageSetup()->trigger();
    QCOMPARE(Printing::PrintSetupString, QStringLiteral("stored"));
    QVERIFY(Printing::PrintSetup.has_value());
    ui->pageSetupAnswers.enqueue(true);
    // Called directly, the same command the menu item runs, this time accepted.
    app()->GetPageSetup();
    QVERIFY(Printing::PrintSetupString.startsWith(QStringLiteral("OblentaPageSetup/1;")));
    // Cleared so later preferences tests write no page-setup text.
    Printing::PrintSetupString.clear();
}

void TestAppShell::preferencesDefaultsByteForByte()
{
    // The leftover page-setup text is dropped by the defaults, since their bytes end with no
    // page-setup line.
    Printing::PrintSetupString = QStringLiteral("leftover");
    Preferences::ApplyDefaults();
    QCOMPARE(Preferences::PreferencesBytes(), kDefaultPreferences);
    QVERIFY(Globals::printborder);
    QVERIFY(!Globals::numwords);
}

void TestAppShell::preferencesReadFromHandWrittenFile()
{
    const QString prefs = Preferences::GetPreferenceFolder();
    // The A5 page-setup text follows the seventeen lines, as the file's last line.
    const QByteArray pageSetup = PageSetupText::fromLayout(QPageLayout(QPageSize(QPageSize::A5),
                                                                       QPageLayout::Portrait, QMarginsF()),
                                                           QString())
                                     .toUtf8();
    // " 1 " and 12.7 check the number reading, which gives 1 and 12.
    const QByteArray text = "20\nDejaVu Sans\n 1 \n0\n0\n9\nTimes\n0\n1\n0\n12.7\nLiberation Serif\n0\n0\n1\n"
                            "4\n0\n"
        + pageSetup;
    writeFile(prefs, text);
    Preferences::InitPreferences();
    QCOMPARE(Globals::TextSize[0], int64_t(20));
    QCOMPARE(Globals::TextFont[0], QStringLiteral("DejaVu Sans"));
    QVERIFY(Globals::TextBold[0]);
    QVERIFY(!Globals::TextItalic[0]);
    QVERIFY(Globals::TextItalic[1]);
    QCOMPARE(Globals::TextSize[2], int64_t(12));
    QCOMPARE(Globals::TextFont[2], QStringLiteral("Liberation Serif"));
    QVERIFY(Globals::TextUnderline[2]);
    QCOMPARE(Globals::TextTabCount, int64_t(4));
    QVERIFY(!Globals::UseDefaultInstructions);
    QCOMPARE(Printing::PrintSetupString.toUtf8(), pageSetup);
    QCOMPARE(Preferences::defaultfont, QStringLiteral("DejaVu Sans"));
    QCOMPARE(Preferences::defaultfontsize, int64_t(20));
    // The passage view takes the first group's 20 points. The word list stays at 18.
    QCOMPARE(win()->ClozePassageEditField->font().pointSize(), 20);
    QCOMPARE(win()->WordListBox->font().pointSize(), 18);
    // Written back: the same text, with " 1 " and 12.7 normalised.
    QCOMPARE(Preferences::PreferencesBytes(),
             "20\nDejaVu Sans\n1\n0\n0\n9\nTimes\n0\n1\n0\n12\nLiberation Serif\n0\n0\n1\n4\n0\n" + pageSetup);
}

// A damaged preferences file: what cannot be used takes its default, on the screen
// and in print, and quitting writes a file that reads normally. An empty file used to
// give a 1-point worksheet and a tiny passage view, and quitting wrote the sizes of 0
// and the empty font names back, so the damage never healed.
void TestAppShell::preferencesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("passagePoints");
    QTest::addColumn<int>("listPoints");
    // Columns: the file's bytes, the font and point sizes expected on screen, and the bytes
    // quitting writes.
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty") << QByteArray() << "Helvetica" << 18 << 18 << kDefaultPreferences;
    QTest::newRow("garbage bytes") << QByteArray("\x00\xff\xfe\x01garbage\n\x80\x81", 14) << "Helvetica" << 18 << 18
                                   << kDefaultPreferences;
    // The file ends after two lines: those two are used, and the rest come from the defaults, from
    // the third line on.
    QTest::newRow("ends after line 2") << QByteArray("17\nCourier") << "Courier" << 17 << 14
                                       << "17\nCourier" + kDefaultPreferences.mid(12);
    QTest::newRow("absurd size") << QByteArray("99999999999999999999\nCourier\n") << "Courier" << 18 << 18
                                 << "18\nCourier" + kDefaultPreferences.mid(12);
    QTest::newRow("negative size") << QByteArray("-40\nCourier\n") << "Courier" << 18 << 18
                                   << "18\nCourier" + kDefaultPreferences.mid(12);
    // An empty font name falls back to Helvetica, while the size of 16 is kept.
    QTest::newRow("empty font name") << QByteArray("16\n\n") << "Helvetica" << 16 << 14
                                     << "16\nHelvetica" + kDefaultPreferences.mid(12);
}

void TestAppShell::preferencesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, font);
    QFETCH(int, passagePoints);
    QFETCH(int, listPoints);
    QFETCH(QByteArray, written);
    const QString prefs = Preferences::GetPreferenceFolder();
    writeFile(prefs, bytes);
    // The passage view as an earlier run left it.
    win()->ClozePassageEditField->setFont(QFont(QStringLiteral("Courier"), 9));
    win()->WordListBox->setFont(QFont(QStringLiteral("Courier"), 9));
    Preferences::InitPreferences();
    QCOMPARE(Preferences::defaultfont, font);
    QCOMPARE(Preferences::defaultfontsize, int64_t(passagePoints));
    QCOMPARE(win()->ClozePassageEditField->font().family(), font);
    QCOMPARE(win()->ClozePassageEditField->font().pointSize(), passagePoints);
    QCOMPARE(win()->WordListBox->font().family(), font);
    QCOMPARE(win()->WordListBox->font().pointSize(), listPoints);
    // What the worksheet prints with.
    for (int k = 0; k < 3; ++k) {
        // Every print size must lie between 6 and 144 points, and every font name must have text.
        QVERIFY(Globals::TextSize[k] >= 6 && Globals::TextSize[k] <= 144);
        QVERIFY(!Globals::TextFont[k].trimmed().isEmpty());
    }
    QVERIFY(Globals::TextTabCount >= 1 && Globals::TextTabCount <= 10);
    QCOMPARE(Printing::PrintSetupString, QString());

    // Quitting writes a file that reads normally.
    app()->Event_Close();
    QCOMPARE(readFile(prefs), written);
    QVERIFY(ui->messages.isEmpty());
}

// Something at the preferences path that is not a regular file (a named pipe would
// block the start-up for ever): the defaults are used and the thing is left alone.
void TestAppShell::preferencesPathNotARegularFile()
{
#ifdef Q_OS_UNIX
    const QString prefs = Preferences::GetPreferenceFolder();
    QFile::remove(prefs);
    // A named pipe, readable only by the owner, at the file's path.
    QVERIFY(::mkfifo(QFile::encodeName(prefs).constData(), 0600) == 0);
    // An odd value, to show that the defaults replace it.
    Globals::TextSize[0] = 77;
    win()->ClozePassageEditField->setFont(QFont(QStringLiteral("Courier"), 9));
    Preferences::InitPreferences(); // would hang here
    QCOMPARE(Globals::TextSize[0], int64_t(18));
    QVERIFY(Globals::UseDefaultInstructions);
    // The passage shows the default screen font that is now in force.
    QCOMPARE(win()->ClozePassageEditField->font().family(), QStringLiteral("Helvetica"));
    QCOMPARE(win()->ClozePassageEditField->font().pointSize(), 18);
    // The pipe is still there, and it is not a regular file.
    QVERIFY(!QFileInfo(prefs).isFile());
    QVERIFY(QFile::remove(prefs));
#else
    QSKIP("named pipes are a Unix test");
#endif
}

void TestAppShell::preferencesWriteFailureReported()
{
    const QString prefs = Preferences::GetPreferenceFolder();
    QFile::remove(prefs);
    // A folder at the file's path, so opening the file for writing fails.
    QVERIFY(QDir().mkpath(prefs)); // a folder where the file should be: cannot be written
    // With false the fixed English message is shown; with true, kPreferencesError.
    QVERIFY(!Preferences::WritePreferencesFile(false));
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("Problems writing Preferences.")});
    ui->messages.clear();
    QVERIFY(!Preferences::WritePreferencesFile(true));
    QCOMPARE(messageTexts(), QStringList{App::kPreferencesError()});
    // At quit: the fixed English message, once.
    ui->messages.clear();
    // Quitting reports the failed write once, with the English message.
    app()->Event_Close();
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("Problems writing Preferences.")});
    // The folder is removed so later tests can write the file.
    QVERIFY(QDir(prefs).removeRecursively());
}

// Quit closes the other windows before the main window: a window that hands its
// text back to the document when it closes (as the passage text editor does) must
// be heard by the main window's close prompt, and a window kept open stops the quit.
void TestAppShell::quitClosesTheOtherWindowsFirst_data()
{
    // Columns: whether the other window accepts its close, the answer for the main window's
    // prompt, and whether Quit succeeds.
    QTest::addColumn<bool>("otherAccepts");
    QTest::addColumn<int>("mainAnswer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("other window kept open") << false << int(UiServices::Cancel) << false;
    QTest::newRow("other closes, main prompt cancelled") << true << int(UiServices::Cancel) << false;
}

namespace {
// A window that, like the passage text editor, changes the document when it closes,
// or refuses to close like an editor whose question was answered with Cancel.
class ClosingWindow : public QWidget
{
public:
    // Set false to ignore the close event. closes counts every close attempt.
    bool accepts = true;
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++closes;
        if (!accepts) {
            e->ignore();
            return;
        }
        // The change a closing text editor hands back to the document.
        App::instance()->ClozeModified = true;
        e->accept();
    }
};
} // namespace

void TestAppShell::quitClosesTheOtherWindowsFirst()
{
    QFETCH(bool, otherAccepts);
    QFETCH(int, mainAnswer);
    QFETCH(bool, quits);
    // A clean document, so only the other window can mark it modified.
    setDocument(QStringLiteral("clean words here\n"), QString(), false);
    ClosingWindow other;
    other.setWindowTitle(QStringLiteral("Cloze Text Editor"));
    other.accepts = otherAccepts;
    other.show();
    ui->answers.enqueue(UiServices::Answer(mainAnswer));

    // Returns whether the quit went ahead. Both rows expect it stopped.
    QCOMPARE(app()->Quit(), quits);
    // The other window was asked exactly once.
    QCOMPARE(other.closes, 1);
    QVERIFY(win()->isVisible());
    if (otherAccepts) {
        // The main window's prompt saw the change the other window made.
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Save this Cloze first ?")});
        QVERIFY(!other.isVisible());
    } else {
        QVERIFY(ui->messages.isEmpty()); // the main window was never asked
        QVERIFY(other.isVisible());
        QVERIFY(!app()->ClozeModified);
    }
    // Hidden, and the flag cleared, so later tests begin with a clean document.
    other.hide();
    app()->ClozeModified = false;
}

void TestAppShell::quitKeptOpenByCancel()
{
    setDocument(QStringLiteral("unsaved words\n"), QString(), true);
    ui->answers.enqueue(UiServices::Cancel);
    QVERIFY(!app()->Quit());
    QVERIFY(win()->isVisible());
    QVERIFY(app()->ClozeModified);
}

void TestAppShell::quitWritesPreferences()
{
    const QString prefs = Preferences::GetPreferenceFolder();
    // Defaults first, then two changed values the written file must show.
    Preferences::ApplyDefaults();
    Globals::TextTabCount = 5;
    Preferences::defaultfontsize = 22;
    QFile::remove(prefs);
    setDocument(QStringLiteral("done\n"), QString(), false);
    // Quit succeeds, but the file does not exist until Event_Close.
    QVERIFY(app()->Quit());
    QVERIFY(!QFile::exists(prefs)); // written only when the event loop has ended
    app()->Event_Close();
    const QByteArray written = readFile(prefs);
    QVERIFY(written.startsWith("22\nHelvetica\n1\n"));
    // The file ends with the tab count of 5 and the instructions flag of 1, with no page-setup
    // text after them.
    QVERIFY(written.endsWith("\n5\n1\n"));
}

int main(int argc, char **argv)
{
    // Test mode is set before the App exists, so every path it asks for, including the preferences
    // file, lies under the test location.
    QStandardPaths::setTestModeEnabled(true);
    // Uses the offscreen platform unless the caller chose another, so the tests run without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                       : qgetenv("QT_QPA_PLATFORM"));
    // Created before the App and alive for the whole run, so every dialog the program opens goes
    // through the scripted queues.
    ScriptedUiServices scripted;
    ui = &scripted;
    FileTypes::Initialize();
    App app(argc, argv);
    TestAppShell test;
    // qExec runs the slots in declared order: the start-up first, quitting last.
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_shell.moc"
