// The print layout editor: the window and its style list, opening and closing, style
// changes, the worksheet texts it loads, the sample page and its preview pictures, the
// picture-layout wells, the picture well and drops, the toolbar, printing (to PDF files
// through QPrinter, checked with poppler), the word arrays, and the status strip's
// colour. Runs headless with scripted UI services.

#include "ScriptedUiServices.h"
#include "SmallDisk.h"

#include "app/App.h"
#include "app/PageSetupText.h"
#include "app/Toolbar1.h"
#include "app/ToolbarLE2.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "editing/MainWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "layout/LayoutEditorWindow.h"
#include "layout/PrintOutputFile.h"
#include "printing/Printing.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

// The scripted services, with a print dialog that prints to a PDF file when it is
// accepted (never to a real printer) and that records the printers it was given.
class PrintingUi : public ScriptedUiServices
{
public:
    // What the printer held when a dialog was called: its page layout and full-page flag, copied
    // before the scripted answer runs, so a test sees what the printing code prepared and not what
    // onPageSetup or the dialog changed afterwards.
    struct Seen
    {
        QPageLayout layout;
        bool fullPage = false;
    };
    // The file an accepted print dialog points the printer at; init clears it, and each test that
    // accepts a print sets it to a path in its own temporary folder or disk.
    QString pdfFile;                          // where an accepted print dialog prints
    // Runs only when the scripted page setup was accepted, and gets the dialog's printer, so a
    // test can choose the paper as a user would; a cancelled setup changes nothing here.
    std::function<void(QPrinter *)> onPageSetup; // what the user changes in page setup
    // Runs before the scripted message is recorded and answered, so a test can capture the state
    // as it is while the user would be reading the message, as printToFileOntoFullDisk does with
    // the disk's entries.
    std::function<void()> onMessage;             // runs while a message is shown
    // One entry per dialog call, appended whether the dialog is accepted or cancelled; init
    // empties both lists so the counts start at zero in each test.
    QList<Seen> pageSetups, prints;

    // Records and answers messages as the base services do; the only addition is the onMessage
    // hook, run first.
    Answer message(QWidget *parent, const QString &text, int styleCode, const QString &detail) override
    {
        if (onMessage)
            onMessage();
        return ScriptedUiServices::message(parent, text, styleCode, detail);
    }

    // The layout is recorded before the base call, so the entry holds what the printer carried
    // into the dialog; the hook then acts on the printer only after an accepted answer.
    bool pageSetup(QWidget *parent, QPrinter *printer) override
    {
        pageSetups.append({printer->pageLayout(), printer->fullPage()});
        const bool accepted = ScriptedUiServices::pageSetup(parent, printer);
        if (accepted && onPageSetup)
            onPageSetup(printer);
        return accepted;
    }
    // Records the printer as the print dialog received it, then, if the scripted answer accepts,
    // sends the job to a PDF file, so no test ever reaches a real printer.
    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        prints.append({printer->pageLayout(), printer->fullPage()});
        const bool accepted = ScriptedUiServices::printDialog(parent, printer);
        if (accepted) {
            // The format is set outright, so PDF output does not hang on the file name's suffix;
            // the name set next is the file the print job writes.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfFile);
            // onPrint runs after the printer has its file and before printDialog returns, so
            // anything it reports happens before the job starts drawing.
            if (onPrint)
                onPrint();
        }
        return accepted;
    }
    // PrintLongWorksheet uses it to tell the parent test "printing", the moment from which a kill
    // can catch the job part way.
    std::function<void()> onPrint; // called as an accepted print dialog closes
};

// Set in main to the services object that lives for the whole run; init, the tests and the child
// print path all script and read the dialogs through it.
PrintingUi *ui = nullptr;

App *app()
{
    return App::instance();
}

// Two paragraphs with an empty line between them; the PDF checks search for words of the first
// sentence, and PrintLongWorksheet repeats the whole passage thousands of times.
const char kPassage[] =
    "Once upon a time three bears lived in a little house in the woods.\n\n"
    "One morning Mother Bear made porridge, and the bears went for a walk while it cooled.";

// A fresh main window over a passage with every fourth word a gap.
MainWindow *freshMainWindow(const QString &text = QString::fromLatin1(kPassage))
{
    // An editor left open is deleted before the main window it was opened over;
    // MainWindow::instance() below then builds a new main window instead of handing back the old
    // one.
    if (LayoutEditorWindow::exists())
        delete LayoutEditorWindow::instance();
    delete MainWindow::maybeInstance();
    // The passage objects are made again and reset, and the picture and file name cleared, so
    // nothing of an earlier test's document reaches this one.
    Globals::CreatePassageObjects();
    Globals::ClozeData->Reset();
    Globals::ClipArt = QImage();
    app()->ClozeFile.clear();
    // With empty text the passage stays empty and has no gaps, which dropPicture needs for its
    // empty-passage rows.
    if (!text.isEmpty()) {
        app()->ParseText(text);
        // Every fourth word becomes a gap; UpdateEditedWords then brings the edited words in line
        // with the new gaps.
        ClozeOps::RemoveNthWord(*Globals::ClozeData, 4);
        ClozeOps::UpdateEditedWords(*Globals::ClozeData);
    }
    // Cleared after parsing, so a test that later finds ClozeModified set knows that its own step
    // set it.
    app()->ClozeModified = false;
    MainWindow *w = MainWindow::instance();
    // The splash timers are stopped so no splash screen comes up in the middle of a headless test.
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    w->UpdateDisplay();
    return w;
}

// The state a new installation starts with.
void resetState()
{
    // Three entries per text setting, one per text kind of the worksheet, in the same order in
    // every list.
    Globals::TextFont = {QStringLiteral("Helvetica"), QStringLiteral("Times"), QStringLiteral("Times")};
    Globals::TextSize = {18, 9, 12};
    Globals::TextBold = {true, false, false};
    Globals::TextItalic = {false, false, false};
    Globals::TextUnderline = {false, false, false};
    Globals::TextTabCount = 3;
    Globals::printborder = true;
    Globals::UseDefaultInstructions = true;
    Globals::toolbarthemetype = 1;
    Printing::StyleCode = 0;
    Printing::StyleName.clear();
    Printing::DrawLayoutCode = 0;
    Printing::LeftImage = QImage();
    Printing::RightImage = QImage();
    Printing::MissingWordDisplayOptions = 0;
    Printing::NthWord = 5;
    // With no stored page setup the first print of a test goes through page setup, which
    // printToPdfFromThePrintButton and pageSetupComesFirstUntilOneIsStored count on; tests that
    // want no page setup store a string of their own.
    Printing::PrintSetup.reset();
    Printing::PrintSetupString.clear();
    // A fixed seed, so whatever printing draws at random comes out the same on every run.
    Printing::SetRandomSeed(7);
}

// Closes the editor as its Cancel button does and lets it be destroyed.
void closeEditor()
{
    // Returns quietly when there is no editor, so cleanup can call it after any test.
    if (!LayoutEditorWindow::exists())
        return;
    // Clicking Cancel closes the editor by the same path a user takes; the window is then deleted
    // later, not at once.
    LayoutEditorWindow::instance()->CancelBtn->click();
    // Runs the pending deferred deletes now, so LayoutEditorWindow::exists() is false as soon as
    // this returns and the next instance() builds a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// While it lives, closes every modal dialog that comes up over the editor (the
// printing dialogs), after recording its class and running `inspect` on it.
class ModalCloser : public QObject
{
public:
    // Polls every 5 ms; the timer also fires inside a modal dialog's nested event loop, which is
    // how a dialog opened by the code under test gets closed while that code waits on it.
    explicit ModalCloser(std::function<void(QWidget *)> inspect = {}) : m_inspect(std::move(inspect))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }
    // Class names of the dialogs closed, in order; a closed dialog is no longer visible, so each
    // one is recorded once.
    QStringList shown;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // The editor itself is skipped because, opened by the Print command, it is a modal widget
        // too; a widget not yet visible is left for the next poll.
        if (!modal || qobject_cast<LayoutEditorWindow *>(modal) || !modal->isVisible())
            return;
        shown << QString::fromLatin1(modal->metaObject()->className());
        if (m_inspect)
            m_inspect(modal);
        // Closing the dialog acts as the user's cancel; the tests read the outcome that way, as
        // readabilityRowOpensItsDialog does with the interval left as it was.
        modal->close();
    }
    std::function<void(QWidget *)> m_inspect;
    QTimer m_timer;
};

// RGB32 has no alpha, so every pixel is exactly the fill colour; the default 40 x 30 is the size
// dropPicture checks after a file drop.
QImage solidPicture(const QColor &colour, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The path is returned whether or not the save worked; the tests see the outcome through the drop
// that uses the file.
QString writePicture(const QString &folder, const QString &name, const QColor &colour)
{
    const QString path = QDir(folder).filePath(name);
    solidPicture(colour).save(path, "PNG");
    return path;
}

// Writes the bytes as given, so a test can make files that carry a picture suffix but hold no
// readable picture; empty bytes make an empty file.
QString writeBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A drag that carries only the file's URL, no picture data; the caller owns the returned object.
QMimeData *fileDrag(const QString &path)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// Column 1 holds the style names; column 0 is empty and column 2 hidden, so a click on column 1
// lands on a visible, filled cell.
void clickStyleRow(LayoutEditorWindow *w, int row)
{
    QTableWidget *list = w->WorkSheetTypeListBox;
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    // A failed check here returns from this helper only; the calling test goes on, though QtTest
    // has already recorded the failure.
    QVERIFY2(cell.isValid(), "row is not on screen");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Looked up by object name rather than caption, so the same name finds the button under any
// translation; nullptr when no item has it.
QAction *toolbarItem(LayoutEditorWindow *w, const QString &name)
{
    for (QAction *a : w->Toolbar21->items())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Gives an empty string when the tool is not on the path or does not finish within 30 seconds, so
// a missing or hung tool shows up as empty text in the checks.
QString runTool(const QString &tool, const QStringList &args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF with every run of white space made one blank.
QString pdfText(const QString &file)
{
    // "-" sends the text to standard output; simplified() turns line breaks and runs of blanks
    // into single blanks, so a phrase split across lines of the page still matches.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                 QStringLiteral("-")})
        .simplified();
}

QString pdfInfo(const QString &file, const QString &field)
{
    // pdfinfo prints one "Field: value" line per field; the value is what follows the colon,
    // trimmed, so "Pages:          1" gives "1". An absent field, or no output, gives an empty
    // string.
    const QStringList lines = runTool(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return QString();
}

// Both tools are needed: pdfinfo for the page count and size, pdftotext for the words on the page.
bool popplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A translation that gives every caption a text of its own.
class CaptionTranslator : public QTranslator
{
public:
    // A source text starting with "App.k" comes back as "xx-" and the rest, so "App.kAbc" gives
    // "xx-Abc"; any other text gives an empty string, which Qt takes as no translation, keeping
    // the source text.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString key = QString::fromLatin1(sourceText);
        return key.startsWith(QLatin1String("App.k")) ? QStringLiteral("xx-") + key.mid(5) : QString();
    }
    // Reports not empty, since the base class, with no data loaded, would report itself empty.
    bool isEmpty() const override { return false; }
};

// Whether two pictures hold the same pixels.
bool samePixels(const QImage &a, const QImage &b)
{
    // Both images are brought to one format first, so pictures with equal pixels but different
    // formats, such as an icon's pixmap read back, compare equal.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each slot runs after init has made a new main window and reset the printing state, and cleanup
// closes any editor the test left, so LayoutEditorWindow::instance() in a test builds a fresh
// editor.
class TestLayoutEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // window
    void windowIsFixedAtItsDesignSize();
    void fittedWindowSize_data();
    void fittedWindowSize();
    void smallScreenScrollsTheContent();
    void styleList();
    void sizeRule_data();
    void sizeRule();
    void controlsFollowTheSizeRule();
    void escapeActsAsCancel();

    // opening and closing
    void openingResetsTheChoice();
    void openingShowsFileNameAndDescription();
    void openingLoadsTextsOfTheUsersLanguage();
    void closingKeepsTheChoiceAndClearsTheFlag();
    void newDocumentClosesTheEditor();
    void printCommandAndButtonReachTheEditor();

    // style changes
    void styleChange_data();
    void styleChange();
    void gapsDecidedByStyleNotByName();
    void jumbleDropsThePictureLayout();
    void readabilityRowOpensItsDialog();
    void clearedSelectionChangesNothing();
    void styleChangeKeepsTheAuthor();

    // default texts
    void loadPrintDataMakesNewObjects();
    void loadPrintDataOutsideTheStyles();

    // sample page
    void samplePictureName_data();
    void samplePictureName();
    void allPreviewsPresent();
    void previewsComeFromTheRenderer();
    void sampleFrame_data();
    void sampleFrame();
    void sampleShowsThePreviewStretched();

    // picture layouts
    void layoutWells_data();
    void layoutWells();
    void drawLayoutSelect_data();
    void drawLayoutSelect();
    void wellActsOnReleaseAnywhere();

    // picture well and drops
    void dropPicture_data();
    void dropPicture();
    void dropUnreadableFileKeepsThePicture_data();
    void dropUnreadableFileKeepsThePicture();
    void dropPrefersThePictureToTheFile();
    void dropOfNothingChangesNothing();
    void dropKeepsTheLayout();
    void dragKinds_data();
    void dragKinds();
    void browserPictureGoesToTheEditor();

    // toolbar
    void toolbarDispatch_data();
    void toolbarDispatch();
    void photosToggles();
    void toolbarIconSets();
    void formatKeepsTheInfoTexts();
    void infoRepaintsTheSample();

    // printing
    void printToPdfFromThePrintButton();
    void cancelledPrintDialogPrintsNothing();
    void pageSetupComesFirstUntilOneIsStored();
    void storedPageSetupReachesThePrinter();
    void printFailureIsReported();
    void printToFileOntoFullDisk_data();
    void printToFileOntoFullDisk();
    void printToFileReplacesTheFileWhole_data();
    void printToFileReplacesTheFileWhole();
    void printToFileKilledLeavesNothing_data();
    void printToFileKilledLeavesNothing();
    void printToFileThroughALink();
    void printToFileNotReplacedLeavesNothing_data();
    void printToFileNotReplacedLeavesNothing();
    void wholePdfCheck_data();
    void wholePdfCheck();

    // word arrays
    void separateWordList_data();
    void separateWordList();
    void separateWords_data();
    void separateWords();

    // status strip
    void stripTakesTheAppearanceAtOpening_data();
    void stripTakesTheAppearanceAtOpening();
};

void TestLayoutEditor::init()
{
    ui->messages.clear();
    ui->answers.clear();
    ui->openFiles.clear();
    ui->pageSetupAnswers.clear();
    ui->printAnswers.clear();
    ui->pageSetups.clear();
    ui->prints.clear();
    // The hooks may capture a test's locals by reference, such as its small disk; clearing them
    // keeps a later dialog from calling into a finished test.
    ui->onPageSetup = nullptr;
    ui->onMessage = nullptr;
    ui->onPrint = nullptr;
    ui->pdfFile.clear();
    ui->dark = false;
    // English locale, so default texts and sample names come out in English unless a test sets
    // another language.
    ui->locale = QStringLiteral("en_US");
    // A test that loads a translation and fails before unloading it would otherwise leave the next
    // test translated.
    AppTexts::unloadTranslation();
    resetState();
    // freshMainWindow also deletes any editor, so no test starts with one open.
    freshMainWindow();
}

void TestLayoutEditor::cleanup()
{
    // Runs after a failed test too, so an editor never outlives the test that opened it.
    closeEditor();
}

// ---- window ---------------------------------------------------------------------------------

void TestLayoutEditor::windowIsFixedAtItsDesignSize()
{
    // instance() builds the editor on first use; init left none, so this is a new window.
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("Print Layout Editor"));
    // Minimum equal to maximum fixes the window's size, which the resize below confirms.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    auto *content = w->findChild<QWidget *>(QStringLiteral("LayoutEditorContent"));
    QVERIFY(content);
    QCOMPARE(content->size(), QSize(1024, 768));
    QCOMPARE(content->minimumSize(), content->maximumSize());
    // The content and the toolbar, cut to the screen when it is smaller.
    const QSize design(1024, 768 + w->Toolbar21->sizeHint().height());
    // With zero frame margins the expected size is the design itself unless the screen's available
    // area is smaller.
    const QSize expected =
        LayoutEditorWindow::FittedWindowSize(design, w->screen()->availableGeometry(), QMargins());
    QCOMPARE(w->size(), expected);
    // A larger resize is ignored because the size is fixed.
    w->resize(1400, 1000);
    QCOMPARE(w->size(), expected);
    // The well of the picture at the right is never offered.
    QVERIFY(w->LayoutSelect(0)->isEnabled() && w->LayoutSelect(1)->isEnabled());
    QVERIFY(!w->LayoutSelect(2)->isEnabled());
    QVERIFY(w->LayoutSelect(2)->isHidden());
    // Only three wells exist; asking for a fourth gives no widget.
    QVERIFY(!w->LayoutSelect(3));
    QVERIFY(!w->CancelBtn->isDefault() && !w->CancelBtn->autoDefault());
}

void TestLayoutEditor::fittedWindowSize_data()
{
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("expected");
    // 1024 wide and 818 high in every row; the frame is taken off the available area before
    // fitting: on the laptop 736 - 30 - 4 = 702 high, while 1024 fits in 1366 - 8.
    const QSize design(1024, 818);
    QTest::newRow("large screen") << design << QRect(0, 0, 1920, 1050) << QMargins(4, 30, 4, 4) << design;
    // 1032 - 8 = 1024 and 852 - 34 = 818: the design fits exactly and is kept.
    QTest::newRow("exactly enough") << design << QRect(0, 0, 1032, 852) << QMargins(4, 30, 4, 4) << design;
    QTest::newRow("laptop, too low") << design << QRect(0, 32, 1366, 736) << QMargins(4, 30, 4, 4)
                                     << QSize(1024, 702);
    QTest::newRow("small in both") << design << QRect(0, 0, 800, 600) << QMargins(0, 0, 0, 0) << QSize(800, 600);
    // 900 - 4 = 896 and 700 - 22 = 678; the area's position plays no part, only its size.
    QTest::newRow("offset area") << design << QRect(100, 50, 900, 700) << QMargins(2, 20, 2, 2)
                                 << QSize(896, 678);
    // 200 x 100 would leave no usable window, so the size is raised to 320 x 240; an empty area
    // (no screen) keeps the design size.
    QTest::newRow("tiny keeps a usable window") << design << QRect(0, 0, 200, 100) << QMargins() << QSize(320, 240);
    QTest::newRow("no screen") << design << QRect() << QMargins() << design;
}

void TestLayoutEditor::fittedWindowSize()
{
    QFETCH(QSize, design);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, expected);
    QCOMPARE(LayoutEditorWindow::FittedWindowSize(design, available, frame), expected);
}

void TestLayoutEditor::smallScreenScrollsTheContent()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // As the window comes out on a small screen: the content keeps its size and scrolls.
    w->setFixedSize(800, 560);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("LayoutEditorScroll"));
    QVERIFY(scroll);
    QCOMPARE(scroll->widget()->size(), QSize(1024, 768));
    // A non-zero maximum on each bar shows the content overflows the viewport both ways.
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Everything can be reached: scrolled to the end, the status strip is in view.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    // A point near the right end of the status strip, which is 1026 wide, mapped into viewport
    // coordinates; it falls inside the viewport only once both bars are at their ends.
    const QPoint strip = w->Rectangle1->mapTo(scroll->viewport(), QPoint(1000, 10));
    QVERIFY(scroll->viewport()->rect().contains(strip));
}

void TestLayoutEditor::styleList()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QTableWidget *list = w->WorkSheetTypeListBox;
    // Thirteen styles, each row an empty cell, the style's name and its description.
    QCOMPARE(list->rowCount(), 13);
    QCOMPARE(list->columnCount(), 3);
    const QStringList names = {"Style One", "Style Two", "Style Three", "Cover Up", "Scramble", "Rewrite",
                               "Jumble", "Meanings", "Punctuation", "Alternate Words", "Nonsense Words",
                               "Readability Measure", "Solution"};
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(list->rowHeight(r), 32);
        QVERIFY(list->item(r, 0)->text().isEmpty());
        QCOMPARE(list->item(r, 1)->text(), names.at(r));
        QVERIFY(!list->item(r, 2)->text().isEmpty());
    }
    // Row 6 is Jumble; its hidden description is what StyleDescriptionStaticText shows when that
    // row is chosen.
    QCOMPARE(list->item(6, 2)->text(), QStringLiteral("The lines of the passage must be rearranged in the correct order."));
    QCOMPARE(list->columnWidth(0), 36);
    QVERIFY(list->isColumnHidden(2));
    QVERIFY(list->horizontalHeader()->isHidden() && list->verticalHeader()->isHidden());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // All thirteen rows show at once.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // 13 rows of 32 need 416 pixels; the list is 430 high, so the viewport may lose at most 14 to
    // the frame.
    QVERIFY(13 * 32 <= list->viewport()->height());
    QVERIFY(!list->verticalScrollBar()->isVisible());
}

void TestLayoutEditor::sizeRule_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("canvasLeft");
    QTest::addColumn<int>("canvasHeight");
    QTest::addColumn<int>("canvasWidth");
    QTest::addColumn<int>("listLeft");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("labelLeft");
    QTest::addColumn<int>("labelWidth");
    // In every row the list starts 11 past the canvas's right edge and ends 11 before the
    // window's: 117 + 548 + 11 = 676 and 1024 - 676 - 11 = 337; the label sits 8 further in and 8
    // narrower, 684 and 329.
    QTest::newRow("design") << 1024 << 117 << 710 << 548 << 676 << 337 << 684 << 329;
    QTest::newRow("canvas 700 high") << 1024 << 117 << 700 << 540 << 668 << 345 << 676 << 337;
    // The canvas width follows its height: 500 high gives exactly 386 wide, 700 gives 540 and 710
    // gives 548.
    QTest::newRow("exact product") << 1024 << 117 << 500 << 386 << 514 << 499 << 522 << 491;
    // A wider window widens only the list and label: 1200 - 676 - 11 = 513.
    QTest::newRow("wider window") << 1200 << 117 << 710 << 548 << 676 << 513 << 684 << 505;
    // With no canvas the list starts 11 past the canvas's left edge, 117 + 0 + 11 = 128, leaving
    // 1024 - 128 - 11 = 885.
    QTest::newRow("no canvas") << 1024 << 117 << 0 << 0 << 128 << 885 << 136 << 877;
}

void TestLayoutEditor::sizeRule()
{
    QFETCH(int, windowWidth);
    QFETCH(int, canvasLeft);
    QFETCH(int, canvasHeight);
    // SizeRule is called on the class with no window, so the rows check its arithmetic alone.
    const LayoutEditorWindow::Sizes s = LayoutEditorWindow::SizeRule(windowWidth, canvasLeft, canvasHeight);
    QTEST(s.canvasWidth, "canvasWidth");
    QTEST(s.listLeft, "listLeft");
    QTEST(s.listWidth, "listWidth");
    QTEST(s.labelLeft, "labelLeft");
    QTEST(s.labelWidth, "labelWidth");
}

void TestLayoutEditor::controlsFollowTheSizeRule()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // At the design size the controls sit where the design row of sizeRule puts them: canvas 548 x
    // 710 at x 117, the list and the controls below it at x 676 and 337 wide, the description at
    // 684 and 329 wide.
    QCOMPARE(w->SampleCanvas->geometry(), QRect(117, 20, 548, 710));
    QCOMPARE(w->WorkSheetTypeListBox->geometry(), QRect(676, 20, 337, 430));
    QCOMPARE(w->Canvas1->geometry(), QRect(676, 462, 337, 186));
    QCOMPARE(w->StyleDescImageWell->geometry(), QRect(676, 660, 337, 70));
    QCOMPARE(w->StyleDescriptionStaticText->geometry(), QRect(684, 670, 329, 49));
    QCOMPARE(w->LayoutSelect(0)->geometry(), QRect(20, 20, 85, 98));
    QCOMPARE(w->LayoutSelect(1)->geometry(), QRect(20, 130, 85, 98));
    // The strip reaches one pixel past each side of the 1024-wide content.
    QCOMPARE(w->Rectangle1->geometry(), QRect(-1, 747, 1026, 22));
    // fieldHeight matches the canvas height, 710.
    QCOMPARE(w->fieldHeight, int64_t(710));
    // The strip's texts fit their labels.
    for (QLabel *label : {w->StaticText1, w->FileNameEditField})
        QVERIFY(QFontMetrics(label->font()).height() <= label->height());
}

void TestLayoutEditor::escapeActsAsCancel()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(app()->LayoutWindowVisible);
    // Escape closes the editor as Cancel does; the deferred delete is then run so exists() can be
    // checked at once.
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!LayoutEditorWindow::exists());
    QVERIFY(!app()->LayoutWindowVisible);
}

// ---- opening and closing --------------------------------------------------------------------

void TestLayoutEditor::openingResetsTheChoice()
{
    // As the editor was last left: style 9 with the picture layout.
    Printing::StyleCode = 9;
    Printing::StyleName = QStringLiteral("Alternate Words");
    Printing::DrawLayoutCode = 1;
    Printing::MarginSize = 40;
    Globals::PrintData->AuthorText = QStringLiteral("Cloze Author's Name");

    // Opening builds a new window, which sets style 0, no picture layout and a margin of 25, and
    // loads Style One's default texts, whatever was left before.
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QCOMPARE(Printing::StyleCode, int64_t(0));
    QCOMPARE(Printing::StyleName, QStringLiteral("Style One"));
    QCOMPARE(Printing::DrawLayoutCode, int64_t(0));
    QCOMPARE(Printing::MarginSize, 25.0);
    QCOMPARE(w->SelectedStyleRow(), 0);
    QVERIFY(w->StartupFinished);
    QVERIFY(w->MissingWords);
    QCOMPARE(w->Phototoggle, int64_t(0));
    QVERIFY(app()->LayoutWindowVisible);
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Standard Cloze 1 Sample"));
    QCOMPARE(Globals::PrintData->SecTitleText, QStringLiteral("Wordlist"));
    // An author typed for an earlier worksheet is dropped at opening.
    QVERIFY(Globals::PrintData->AuthorText.isEmpty());
    // The sample page takes the same instructions as the printed worksheet.
    QCOMPARE(Globals::SamplePrintData->InstructionText, Globals::PrintData->InstructionText);
    // Well 0 shows its selected picture and well 1 its unselected one, matching layout 0.
    QVERIFY(samePixels(w->LayoutSelect(0)->Image(), Pictures::LayoutSelNoImagePict()));
    QVERIFY(samePixels(w->LayoutSelect(1)->Image(), Pictures::LayoutLeftImagePict()));
    QVERIFY(ui->messages.isEmpty());
}

void TestLayoutEditor::openingShowsFileNameAndDescription()
{
    MainWindow *main = MainWindow::instance();
    // The editor copies the main window's file name as it opens.
    main->FileNameEditField->setText(QStringLiteral("Untitled"));
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    QCOMPARE(w->StaticText1->text(), QStringLiteral("File Name:"));
    // Plain text, so a name with markup is shown as typed, which the second opening checks.
    QCOMPARE(w->StaticText1->textFormat(), Qt::PlainText);
    QCOMPARE(w->FileNameEditField->textFormat(), Qt::PlainText);
    // The first style's description, until the mouse leaves the list.
    QCOMPARE(w->StyleDescriptionStaticText->text(), QStringLiteral("A Cloze Passage that includes a word list."));
    // A Leave event sent straight to the list, as if the mouse had left it; the description turns
    // into the general prompt.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w->WorkSheetTypeListBox, &leave);
    QCOMPARE(w->StyleDescriptionStaticText->text(),
             QStringLiteral("Please select a style. Drag and Drop to change image."));
    // Closed and opened again so the new name is read at the next opening.
    closeEditor();

    main->FileNameEditField->setText(QStringLiteral("<b>Bears</b>.clztext"));
    w = LayoutEditorWindow::instance();
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("<b>Bears</b>.clztext"));
}

void TestLayoutEditor::openingLoadsTextsOfTheUsersLanguage()
{
    // The locale comes from the scripted services; opening loads the default texts of that
    // language.
    ui->locale = QStringLiteral("de_DE");
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Standard Cloze 1 Probe"));
    QCOMPARE(Globals::PrintData->SecTitleText, QStringLiteral("Wortliste"));
    QCOMPARE(LayoutEditorWindow::SamplePictureName(), QStringLiteral("PreviewGerman1"));
    // Row 12, Solution, loads its own German title.
    w->SelectStyleRow(12);
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Cloze-Lösung"));
}

void TestLayoutEditor::closingKeepsTheChoiceAndClearsTheFlag()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // A picture first, so the picture layout can be taken.
    Globals::ClipArt = solidPicture(Qt::red);
    w->SelectStyleRow(9);
    w->LayoutSelect_MouseUp(1);
    Globals::PrintData->AuthorText = QStringLiteral("A. Teacher");
    closeEditor();
    QVERIFY(!LayoutEditorWindow::exists());
    QVERIFY(!app()->LayoutWindowVisible);
    // Closing undoes nothing.
    QCOMPARE(Printing::StyleCode, int64_t(9));
    QCOMPARE(Printing::StyleName, QStringLiteral("Alternate Words"));
    QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
    QCOMPARE(Printing::MarginSize, 25.0);
    // QImage compares by pixels: the left picture holds the clip art.
    QCOMPARE(Printing::LeftImage, Globals::ClipArt);
    QCOMPARE(Globals::PrintData->AuthorText, QStringLiteral("A. Teacher"));
    // The next opening builds a fresh window at the first style.
    w = LayoutEditorWindow::instance();
    QCOMPARE(Printing::StyleCode, int64_t(0));
    QCOMPARE(Printing::DrawLayoutCode, int64_t(0));
}

void TestLayoutEditor::newDocumentClosesTheEditor()
{
    LayoutEditorWindow::instance();
    QVERIFY(app()->LayoutWindowVisible);
    // With the editor open a new document closes it; the deferred delete is run so exists() shows
    // that.
    app()->NewCloze();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!LayoutEditorWindow::exists());
    QVERIFY(!app()->LayoutWindowVisible);
    // With the editor closed, the reset leaves it alone.
    app()->NewCloze();
    QVERIFY(!LayoutEditorWindow::exists());
}

// The File menu's Print command and the main toolbar's Print button open the editor
// modally; it stays open until it is closed.
void TestLayoutEditor::printCommandAndButtonReachTheEditor()
{
    for (int road = 0; road < 2; ++road) {
        bool wasModal = false;
        // Queued before the editor opens, it runs inside the editor's modal event loop, since the
        // print command does not return until the editor closes. A failed QVERIFY here leaves only
        // the lambda, so wasModal stays false for the check below.
        QTimer::singleShot(0, [&wasModal] {
            QVERIFY(LayoutEditorWindow::exists());
            LayoutEditorWindow *w = LayoutEditorWindow::instance();
            // Visible, modal, the active modal widget and without a parent: a top-level modal
            // window.
            wasModal = w->isVisible() && w->isModal() && QApplication::activeModalWidget() == w
                && !w->parentWidget();
            closeEditor();
        });
        if (road == 0) {
            app()->FilePrintCloze_Action();
        } else {
            MainWindow *main = MainWindow::instance();
            // The toolbar's Pressed signal with its Print item, as a click on the button emits it.
            emit main->Toolbar12->Pressed(main->Toolbar12, main->Toolbar12->TBPrint);
        }
        // Read after the command returned, which it does only once the queued call closed the
        // editor.
        QVERIFY(wasModal);
        QVERIFY(!LayoutEditorWindow::exists());
        QVERIFY(!app()->LayoutWindowVisible);
    }
}

// ---- style changes --------------------------------------------------------------------------

void TestLayoutEditor::styleChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("missingWords");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    // Only the first three styles leave gaps; Cover Up has no second heading and Meanings has
    // "Word Meanings".
    QTest::newRow("Style Two") << 1 << true << "Style Two" << "Standard Cloze 2 Sample" << "Wordlist";
    QTest::newRow("Style Three") << 2 << true << "Style Three" << "Standard Cloze 3 Sample" << "Wordlist";
    QTest::newRow("Cover Up") << 3 << false << "Cover Up" << "Cloze Cover Up" << "";
    QTest::newRow("Meanings") << 7 << false << "Meanings" << "Cloze Meanings" << "Word Meanings";
    QTest::newRow("Solution") << 12 << false << "Solution" << "Cloze Solution" << "Wordlist";
}

void TestLayoutEditor::styleChange()
{
    QFETCH(int, row);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Set off its default so the reset to 25 by the style change shows.
    Printing::MarginSize = 40;
    // A real mouse click on the visible row, so the list's own selection handling drives the
    // change rather than SelectStyleRow.
    clickStyleRow(w, row);
    QCOMPARE(w->SelectedStyleRow(), row);
    QCOMPARE(Printing::StyleCode, int64_t(row));
    QTEST(w->MissingWords, "missingWords");
    QTEST(Printing::StyleName, "styleName");
    QCOMPARE(Printing::MarginSize, 25.0);
    QTEST(Globals::PrintData->TitleText, "title");
    QTEST(Globals::PrintData->SecTitleText, "heading");
    QTEST(Globals::SamplePrintData->TitleText, "title");
    QCOMPARE(w->StyleDescriptionStaticText->text(), w->WorkSheetTypeListBox->item(row, 2)->text());
    // The sample picture name counts styles from 1: row 1 gives PreviewEnglish2.
    QCOMPARE(LayoutEditorWindow::SamplePictureName(), QStringLiteral("PreviewEnglish%1").arg(row + 1));
    QVERIFY(ui->messages.isEmpty());
}

// A translation names the styles in its own words; the gap options follow the style.
void TestLayoutEditor::gapsDecidedByStyleNotByName()
{
    // Under German the style names no longer start with "Style", so a gap rule keyed on the name
    // would fail here.
    QVERIFY(AppTexts::loadTranslation(QStringLiteral("de")));
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QVERIFY(!w->WorkSheetTypeListBox->item(0, 1)->text().startsWith(QLatin1String("Style")));
    // Row 11 opens the readability dialog; the closer cancels it so the loop goes on.
    ModalCloser closer; // the readability dialog
    for (int row = 0; row < 13; ++row) {
        w->SelectStyleRow(row);
        // Rows 0 to 2 have gaps; every other row, whatever its translated name, has none.
        QCOMPARE(w->MissingWords, row <= 2);
    }
    AppTexts::unloadTranslation();
}

void TestLayoutEditor::jumbleDropsThePictureLayout()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    Globals::ClipArt = solidPicture(Qt::blue);
    // With clip art present, well 1 takes the picture layout.
    w->LayoutSelect_MouseUp(1);
    QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
    // Jumble allows only the no-picture layout, so choosing it asks one question and drops the
    // layout back to 0.
    w->SelectStyleRow(6);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text, AppTexts::kPrintMsg1());
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::Question);
    QCOMPARE(Printing::DrawLayoutCode, int64_t(0));
    QCOMPARE(Printing::StyleCode, int64_t(6));
    QVERIFY(samePixels(w->LayoutSelect(0)->Image(), Pictures::LayoutSelNoImagePict()));
    // Jumble again from another style, without a picture layout: no message.
    w->SelectStyleRow(0);
    w->SelectStyleRow(6);
    QCOMPARE(ui->messages.size(), 1);
}

void TestLayoutEditor::readabilityRowOpensItsDialog()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // An interval other than the 5 resetState sets, so a change to it would show.
    Printing::NthWord = 7;
    ModalCloser closer;
    w->SelectStyleRow(11);
    // QTRY_COMPARE runs the event loop while it waits, since the dialog may come up after
    // SelectStyleRow returns.
    QTRY_COMPARE(closer.shown, QStringList{QStringLiteral("ReadabilityNthWindow")});
    // Cancelled: the style stays, with the interval it had.
    QCOMPARE(Printing::StyleCode, int64_t(11));
    QCOMPARE(Printing::NthWord, int64_t(7));
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Readability Score"));
    QVERIFY(Globals::PrintData->SecTitleText.isEmpty());
    // Choosing it again after another style shows it again; the same row does not.
    w->SelectStyleRow(11);
    QCOMPARE(closer.shown.size(), 1);
    // Another style in between makes row 11 a change again, and the dialog shows a second time.
    w->SelectStyleRow(3);
    w->SelectStyleRow(11);
    QTRY_COMPARE(closer.shown.size(), 2);
}

void TestLayoutEditor::clearedSelectionChangesNothing()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->SelectStyleRow(4);
    Globals::PrintData->TitleText = QStringLiteral("Typed title");
    // -1 clears the selection; the style code, its name and the typed title stay as they were.
    w->SelectStyleRow(-1);
    QCOMPARE(w->SelectedStyleRow(), -1);
    QCOMPARE(Printing::StyleCode, int64_t(4));
    QCOMPARE(Printing::StyleName, QStringLiteral("Scramble"));
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Typed title"));
    QVERIFY(!w->MissingWords);
    // Format keeps the style name it had.
    ModalCloser closer;
    // The Format dialog, opened through the toolbar and closed by the closer, finds no selected
    // row and keeps the name.
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Format);
    QCOMPARE(Printing::StyleName, QStringLiteral("Scramble"));
}

void TestLayoutEditor::styleChangeKeepsTheAuthor()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // As typed in the Info dialog.
    Globals::PrintData->TitleText = QStringLiteral("Our own title");
    Globals::PrintData->AuthorText = QStringLiteral("Ms Rivera");
    // The typed title gives way to the new style's default, while the typed author survives; the
    // sample page never carries the author.
    w->SelectStyleRow(3);
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Cloze Cover Up"));
    QCOMPARE(Globals::PrintData->AuthorText, QStringLiteral("Ms Rivera"));
    QVERIFY(Globals::SamplePrintData->AuthorText.isEmpty());
    // A new opening starts without an author.
    closeEditor();
    LayoutEditorWindow::instance();
    QVERIFY(Globals::PrintData->AuthorText.isEmpty());
}

// ---- default texts --------------------------------------------------------------------------

void TestLayoutEditor::loadPrintDataMakesNewObjects()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // The language is read when the texts are loaded, so a change after opening takes effect at
    // the next LoadPrintData.
    ui->locale = QStringLiteral("fr_FR");
    // Style 7 is Meanings; its French title and second heading are checked below.
    Printing::StyleCode = 7;
    const auto oldData = Globals::PrintData;
    const auto oldSample = Globals::SamplePrintData;
    // The argument plays no part: a name and an empty string give the same texts.
    w->LoadPrintData(QStringLiteral("ignored"));
    const auto firstData = Globals::PrintData;
    // Each call replaces both objects with new ones, distinct from each other, so holders of the
    // old objects keep the old texts.
    QVERIFY(firstData != oldData && Globals::SamplePrintData != oldSample);
    QVERIFY(Globals::SamplePrintData != Globals::PrintData);
    QCOMPARE(firstData->TitleText, QStringLiteral("Cloze Brouiller"));
    QCOMPARE(firstData->SecTitleText, QStringLiteral("Significations de Mots"));
    w->LoadPrintData(QString());
    QVERIFY(Globals::PrintData != firstData);
    QCOMPARE(Globals::PrintData->TitleText, firstData->TitleText);
    QCOMPARE(Globals::PrintData->InstructionText, firstData->InstructionText);
    // The texts a user types, author, last text and body, start empty in every new object.
    for (const auto &data : {Globals::PrintData, Globals::SamplePrintData})
        QVERIFY(data->AuthorText.isEmpty() && data->LastText.isEmpty() && data->BodyText.isEmpty());
}

void TestLayoutEditor::loadPrintDataOutsideTheStyles()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // Codes just outside 0 to 12 still give both objects, with no title, heading or instructions.
    for (int64_t code : {int64_t(-1), int64_t(13)}) {
        Printing::StyleCode = code;
        w->LoadPrintData(QString());
        for (const auto &data : {Globals::PrintData, Globals::SamplePrintData}) {
            QVERIFY(data);
            QVERIFY(data->TitleText.isEmpty() && data->SecTitleText.isEmpty() && data->InstructionText.isEmpty());
        }
    }
}

// ---- sample page ----------------------------------------------------------------------------

void TestLayoutEditor::samplePictureName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    // Names are "Preview", the language, "Pic" for layout 1, then the style counted from 1: es_ES,
    // layout 1, style 6 gives PreviewSpanishPic7. Region and case of the locale don't matter; a
    // language without previews, or none, falls back to English.
    QTest::newRow("English") << "en_GB" << 0 << 0 << "PreviewEnglish1";
    QTest::newRow("Spanish, picture, Jumble") << "es_ES" << 1 << 6 << "PreviewSpanishPic7";
    QTest::newRow("French Solution") << "fr_CA" << 0 << 12 << "PreviewFrench13";
    QTest::newRow("German lower case") << "de" << 1 << 3 << "PreviewGermanPic4";
    QTest::newRow("English Jumble with picture") << "en_US" << 1 << 6 << "PreviewEnglishPic7";
    QTest::newRow("Chinese is English") << "zh_CN" << 0 << 5 << "PreviewEnglish6";
    QTest::newRow("empty locale is English") << "" << 0 << 9 << "PreviewEnglish10";
    // Layouts 2 and 3 and styles outside 0 to 12 have no preview, so the name is empty.
    QTest::newRow("right picture: none") << "en_US" << 2 << 0 << "";
    QTest::newRow("two pictures: none") << "en_US" << 3 << 0 << "";
    QTest::newRow("style -1: none") << "en_US" << 0 << -1 << "";
    QTest::newRow("style 13: none") << "en_US" << 0 << 13 << "";
}

void TestLayoutEditor::samplePictureName()
{
    QFETCH(QString, locale);
    QFETCH(int, layout);
    QFETCH(int, style);
    // SamplePictureName reads the locale, layout and style as they are now; it is called on the
    // class, with no editor built.
    ui->locale = locale;
    Printing::DrawLayoutCode = layout;
    Printing::StyleCode = style;
    QTEST(LayoutEditorWindow::SamplePictureName(), "name");
}

void TestLayoutEditor::allPreviewsPresent()
{
    const QStringList names = Pictures::previewNames();
    // 4 languages times 13 styles, each with and without a picture, as previewsComeFromTheRenderer
    // walks them: 104 names.
    QCOMPARE(names.size(), 104);
    const QImage reference = Pictures::PreviewFrench1();
    // The constants give the preview size, checked on French 1 and then on every name.
    QCOMPARE(reference.size(), QSize(Pictures::PreviewWidth, Pictures::PreviewHeight));
    for (const QString &name : names) {
        const QImage page = Pictures::byName(name);
        QVERIFY2(!page.isNull(), qPrintable(name));
        QVERIFY2(page.size() == reference.size(), qPrintable(name));
        // Not blank: the page carries dark text.
        int dark = 0;
        for (int y = 0; y < page.height(); y += 3)
            for (int x = 0; x < page.width(); x += 3)
                if (qGray(page.pixel(x, y)) < 100)
                    ++dark;
        QVERIFY2(dark > 200, qPrintable(name));
    }
}

// The previews are pages of the worksheet renderer: the same style with and without
// its picture differ, the languages differ, and a page with a picture shows colour.
void TestLayoutEditor::previewsComeFromTheRenderer()
{
    // A pixel counts as coloured when red or green is more than 60 from blue; black, grey and
    // white have close channels and don't count, so text on white stays near zero. Every second
    // pixel each way is sampled.
    auto colourful = [](const QImage &page) {
        int n = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const QColor c = page.pixelColor(x, y);
                if (std::abs(c.red() - c.blue()) > 60 || std::abs(c.green() - c.blue()) > 60)
                    ++n;
            }
        return n;
    };
    for (const char *language : {"English", "French", "German", "Spanish"}) {
        for (int n = 1; n <= 13; ++n) {
            const QImage plain = Pictures::byName(QStringLiteral("Preview%1%2").arg(QLatin1String(language)).arg(n));
            const QImage withPicture =
                Pictures::byName(QStringLiteral("Preview%1Pic%2").arg(QLatin1String(language)).arg(n));
            // The pages with and without a picture must differ, the picture page carry more than
            // 500 coloured samples and the plain page fewer than 50.
            QVERIFY(!samePixels(plain, withPicture));
            QVERIFY2(colourful(withPicture) > 500, language);
            QVERIFY2(colourful(plain) < 50, language);
        }
    }
    QVERIFY(!samePixels(Pictures::PreviewEnglish1(), Pictures::PreviewGerman1()));
    QVERIFY(!samePixels(Pictures::PreviewEnglish1(), Pictures::PreviewEnglish2()));
}

void TestLayoutEditor::sampleFrame_data()
{
    QTest::addColumn<bool>("border");
    QTest::newRow("rounded border") << true;
    QTest::newRow("plain edge") << false;
}

// A canvas of 500 x 650: the rounded frame 10 in with arcs of 20 and pen 2, or a plain
// outline along the edge; drawn also when there is no preview to show.
void TestLayoutEditor::sampleFrame()
{
    QFETCH(bool, border);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    Globals::printborder = border;
    Printing::DrawLayoutCode = 2; // no preview: the frame alone
    // A white image the size of the canvas; anything dark on it was drawn by the frame.
    QImage image(500, 650, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        w->SampleCanvas_Paint(painter, 500, 650);
    }
    auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    if (border) {
        // The rounded frame lies 10 in from each side: x 10 and x 489 (500 - 1 - 10), y 10 and y
        // 639; the very edge and a point 20 in stay white.
        QVERIFY(dark(250, 10) && dark(10, 325) && dark(489, 325) && dark(250, 639));
        QVERIFY(!dark(250, 0) && !dark(0, 325) && !dark(250, 20));
        QVERIFY(!dark(10, 10)); // the corner is rounded
    } else {
        // The plain outline runs on the outermost pixels, 0 and 499 across, 0 and 649 down.
        QVERIFY(dark(250, 0) && dark(0, 325) && dark(499, 325) && dark(250, 649));
        QVERIFY(!dark(250, 10) && !dark(10, 325));
    }
    // The middle of the canvas stays empty in both cases.
    QVERIFY(!dark(250, 325));
}

void TestLayoutEditor::sampleShowsThePreviewStretched()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    Globals::printborder = false;
    // Style 4 with layout 0 gives PreviewEnglish5, the picture compared below.
    Printing::StyleCode = 4;
    const QImage preview = Pictures::PreviewEnglish5();
    QImage image(preview.size(), QImage::Format_RGB32);
    // Magenta marks any pixel the paint left untouched.
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        w->SampleCanvas_Paint(painter, image.width(), image.height());
    }
    // Inside the edge outline the canvas holds the preview pixel for pixel.
    const QRect inner(1, 1, image.width() - 2, image.height() - 2);
    QVERIFY(samePixels(image.copy(inner), preview.copy(inner)));

    // A canvas of another shape is filled, stretched both ways.
    QImage wide(900, 300, QImage::Format_RGB32);
    wide.fill(Qt::magenta);
    {
        QPainter painter(&wide);
        w->SampleCanvas_Paint(painter, wide.width(), wide.height());
    }
    // The centre and a point 5 from the far corner are both painted, so the preview covers the
    // whole 900 x 300 canvas.
    QVERIFY(wide.pixelColor(450, 150) != QColor(Qt::magenta));
    QVERIFY(wide.pixelColor(895, 295) != QColor(Qt::magenta));
}

// ---- picture layouts ------------------------------------------------------------------------

void TestLayoutEditor::layoutWells_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("leftImageSet");
    // The two messages: one when the picture layout is chosen with no picture, one when Jumble
    // refuses it.
    const QString noPicture = QStringLiteral("Cloze Alert\n\nYou need to load an Image for this option");
    const QString jumble = QStringLiteral("Only the non-image layout can be used with the Jumble worksheet.");
    QTest::newRow("no picture, picture layout") << false << 0 << 1 << 0 << noPicture << false;
    QTest::newRow("no picture, no-picture layout") << false << 0 << 0 << 0 << "" << false;
    QTest::newRow("picture, no-picture layout") << true << 0 << 0 << 0 << "" << true;
    QTest::newRow("picture, picture layout") << true << 3 << 1 << 1 << "" << true;
    QTest::newRow("Jumble without picture") << false << 6 << 1 << 0 << jumble << false;
    // Jumble refuses the picture layout even with a picture, and the left picture is then not set.
    QTest::newRow("Jumble with picture") << true << 6 << 1 << 0 << jumble << false;
    // The no-picture layout is taken under Jumble, and the left picture is still set from the clip
    // art.
    QTest::newRow("Jumble, no-picture layout") << true << 6 << 0 << 0 << "" << true;
}

void TestLayoutEditor::layoutWells()
{
    QFETCH(bool, picture);
    QFETCH(int, style);
    QFETCH(int, well);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, leftImageSet);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // The style is chosen while the layout is still 0, so choosing Jumble asks nothing and adds no
    // message of its own.
    w->SelectStyleRow(style);
    const QImage right = solidPicture(Qt::green);
    // A right picture the wells must leave alone; the same cache key below shows it was not
    // replaced.
    Printing::RightImage = right;
    Printing::LeftImage = QImage();
    if (picture)
        Globals::ClipArt = solidPicture(Qt::red);

    w->LayoutSelect_MouseUp(well);
    QCOMPARE(Printing::DrawLayoutCode, int64_t(code));
    if (message.isEmpty()) {
        QVERIFY(ui->messages.isEmpty());
    } else {
        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages.first().text, message);
    }
    QCOMPARE(!Printing::LeftImage.isNull(), leftImageSet);
    // The left picture shares the clip art's data, the same cache key, not merely equal pixels.
    if (leftImageSet)
        QCOMPARE(Printing::LeftImage.cacheKey(), Globals::ClipArt.cacheKey());
    QCOMPARE(Printing::RightImage.cacheKey(), right.cacheKey());
    // Each well shows its selected picture only when its layout is the one in force.
    QVERIFY(samePixels(w->LayoutSelect(0)->Image(),
                       code == 0 ? Pictures::LayoutSelNoImagePict() : Pictures::LayoutNoImagePict()));
    QVERIFY(samePixels(w->LayoutSelect(1)->Image(),
                       code == 1 ? Pictures::LayoutSelLeftImagePict() : Pictures::LayoutLeftImagePict()));
    QCOMPARE(LayoutEditorWindow::SamplePictureName(),
             QStringLiteral("PreviewEnglish%1%2").arg(code == 1 ? "Pic" : "").arg(style + 1));
}

void TestLayoutEditor::drawLayoutSelect_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("wellsChange");
    // Layout 2 leaves both wells unselected; 3 and -1 leave them as opening set them, well 0
    // selected. Every code is stored as given.
    QTest::newRow("right picture: both unselected") << 2 << true;
    QTest::newRow("two pictures: wells as they were") << 3 << false;
    QTest::newRow("-1: wells as they were") << -1 << false;
}

void TestLayoutEditor::drawLayoutSelect()
{
    QFETCH(int, code);
    QFETCH(bool, wellsChange);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->DrawLayoutSelect(code);
    QCOMPARE(Printing::DrawLayoutCode, int64_t(code));
    QVERIFY(samePixels(w->LayoutSelect(0)->Image(),
                       wellsChange ? Pictures::LayoutNoImagePict() : Pictures::LayoutSelNoImagePict()));
    QVERIFY(samePixels(w->LayoutSelect(1)->Image(), Pictures::LayoutLeftImagePict()));
}

void TestLayoutEditor::wellActsOnReleaseAnywhere()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Globals::ClipArt = solidPicture(Qt::red);
    QWidget *well = w->LayoutSelect(1);
    QTest::mousePress(well, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(Printing::DrawLayoutCode, int64_t(0)); // nothing on the press
    // Released 400 to the right of and 60 above the well's corner, outside it, and the well still
    // acts on the release after a press on it.
    QTest::mouseRelease(well, Qt::LeftButton, Qt::NoModifier, QPoint(400, -60));
    QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
    // A click on well 0 takes the layout back to 0.
    QTest::mouseClick(w->LayoutSelect(0), Qt::LeftButton);
    QCOMPARE(Printing::DrawLayoutCode, int64_t(0));
}

// ---- picture well and drops -----------------------------------------------------------------

void TestLayoutEditor::dropPicture_data()
{
    QTest::addColumn<bool>("onWell");
    QTest::addColumn<bool>("passage");
    QTest::addColumn<bool>("mainWindowFollows");
    QTest::newRow("on the window") << false << true << true;
    QTest::newRow("on the window, empty passage") << false << false << true;
    QTest::newRow("on the well") << true << true << true;
    QTest::newRow("on the well, empty passage") << true << false << false;
}

void TestLayoutEditor::dropPicture()
{
    QFETCH(bool, onWell);
    QFETCH(bool, passage);
    QFETCH(bool, mainWindowFollows);
    MainWindow *main = freshMainWindow(passage ? QString::fromLatin1(kPassage) : QString());
    // The graphic button is turned off by hand first, so the test sees whether the drop turns it
    // on again.
    main->SetGraphicButton(false);
    main->Toolbar12->TBGraphic->setText(AppTexts::kGraphicOff());
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QTemporaryDir dir;
    const QString file = writePicture(dir.path(), QStringLiteral("bears.png"), Qt::darkGreen);
    std::unique_ptr<QMimeData> data(fileDrag(file));

    // The drop lands on the window or on the picture well; either returns true for a readable
    // picture.
    QVERIFY(onWell ? w->Canvas1_DropObject(data.get()) : w->Event_DropObject(data.get()));
    QCOMPARE(Globals::ClipArt.size(), QSize(40, 30));
    QCOMPARE(Globals::ClipArt.pixelColor(5, 5), QColor(Qt::darkGreen));
    // Both pictures share the new clip art's data.
    QCOMPARE(Printing::LeftImage.cacheKey(), Globals::ClipArt.cacheKey());
    QCOMPARE(Printing::RightImage.cacheKey(), Globals::ClipArt.cacheKey());
    // The picture is saved with the document.
    QVERIFY(app()->ClozeModified);
    // A drop on the window always updates the main window's graphic button; a drop on the well
    // does so only when the passage has words.
    QCOMPARE(main->Toolbar12->TBGraphic->isEnabled(), mainWindowFollows);
    QCOMPARE(main->Toolbar12->TBGraphic->text(),
             mainWindowFollows ? AppTexts::kGraphicOn() : AppTexts::kGraphicOff());
    QVERIFY(ui->messages.isEmpty());
}

void TestLayoutEditor::dropUnreadableFileKeepsThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // A file that starts like a PNG and then holds junk, a cloze document, which drags accept but
    // which is no picture, and an empty file named as a JPEG.
    QTest::newRow("damaged PNG") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\n").append("-not-really");
    QTest::newRow("cloze document") << "story.clztext" << QByteArray("3\nnot a picture\n");
    QTest::newRow("empty JPEG") << "empty.jpg" << QByteArray();
}

void TestLayoutEditor::dropUnreadableFileKeepsThePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    const QImage old = solidPicture(Qt::yellow);
    Globals::ClipArt = old;
    Printing::LeftImage = old;
    Printing::RightImage = QImage();
    QTemporaryDir dir;
    std::unique_ptr<QMimeData> data(fileDrag(writeBytes(dir.path(), name, bytes)));
    // Both drop targets get the same unreadable file; messages are cleared each time, so each
    // target must show its own message.
    for (bool onWell : {false, true}) {
        ui->messages.clear();
        QVERIFY(!(onWell ? w->Canvas1_DropObject(data.get()) : w->Event_DropObject(data.get())));
        QCOMPARE(Globals::ClipArt.cacheKey(), old.cacheKey());
        QCOMPARE(Printing::LeftImage.cacheKey(), old.cacheKey());
        QVERIFY(Printing::RightImage.isNull());
        QVERIFY(!app()->ClozeModified);
        QCOMPARE(ui->messages.size(), 1);
        // The message names the file between curly quotes.
        QVERIFY(ui->messages.first().text.contains(QStringLiteral("\u201C") + name + QStringLiteral("\u201D")));
    }
}

void TestLayoutEditor::dropPrefersThePictureToTheFile()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QTemporaryDir dir;
    std::unique_ptr<QMimeData> data(fileDrag(writePicture(dir.path(), QStringLiteral("file.png"), Qt::red)));
    // The same drag also carries picture data, and the picture data wins: 12 x 8 blue rather than
    // the 40 x 30 red file.
    data->setImageData(solidPicture(Qt::blue, QSize(12, 8)));
    QVERIFY(w->Event_DropObject(data.get()));
    QCOMPARE(Globals::ClipArt.size(), QSize(12, 8));
    QCOMPARE(Globals::ClipArt.pixelColor(1, 1), QColor(Qt::blue));
}

void TestLayoutEditor::dropOfNothingChangesNothing()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QMimeData text;
    text.setText(QStringLiteral("just words"));
    // Text alone, and no data at all, are refused with no message and no change.
    QVERIFY(!w->Event_DropObject(&text));
    QVERIFY(!w->Canvas1_DropObject(&text));
    QVERIFY(!w->Event_DropObject(nullptr));
    QVERIFY(Globals::ClipArt.isNull());
    QVERIFY(!app()->ClozeModified);
    QVERIFY(ui->messages.isEmpty());
}

void TestLayoutEditor::dropKeepsTheLayout()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    Globals::ClipArt = solidPicture(Qt::red);
    // The picture layout is in force before the drop.
    w->LayoutSelect_MouseUp(1);
    QMimeData data;
    data.setImageData(solidPicture(Qt::cyan, QSize(20, 20)));
    QVERIFY(w->Event_DropObject(&data));
    // A new picture keeps the layout and replaces the left picture with the new 20 x 20 one.
    QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
    QCOMPARE(Printing::LeftImage.size(), QSize(20, 20));
}

void TestLayoutEditor::dragKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // Picture suffixes in any case, and both cloze document suffixes, are taken; other files are
    // refused.
    QTest::newRow("PNG") << "a.png" << true;
    QTest::newRow("JPEG, capitals") << "B.JPG" << true;
    QTest::newRow("jpeg") << "c.jpeg" << true;
    QTest::newRow("cloze document") << "d.clztext" << true;
    QTest::newRow("old cloze document") << "e.clz" << true;
    QTest::newRow("text file") << "f.txt" << false;
    QTest::newRow("no extension") << "g" << false;
}

void TestLayoutEditor::dragKinds()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QVERIFY(w->acceptDrops());
    // No file is written: the drag is judged by its name alone.
    std::unique_ptr<QMimeData> data(fileDrag(QDir::temp().filePath(name)));
    // The enter event is sent straight to the window; its accepted flag says whether the drag
    // would be taken.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QCOMPARE(enter.isAccepted(), taken);
}

// A picture double-clicked in the editor's picture browser is used as a drop on the
// editor: the editor's own well shows it.
void TestLayoutEditor::browserPictureGoesToTheEditor()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // The Photos button makes the browser on its first press.
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Photos);
    QVERIFY(w->Browser());
    QTemporaryDir dir;
    writePicture(dir.path(), QStringLiteral("picnic.png"), Qt::darkMagenta);
    w->Browser()->setFolder(dir.path());
    QCOMPARE(w->Browser()->model()->rowCount(), 1);
    // UsePicture(0) is what a double click on the first picture does.
    w->Browser()->UsePicture(0);
    QCOMPARE(Globals::ClipArt.pixelColor(3, 3), QColor(Qt::darkMagenta));
    QCOMPARE(Printing::LeftImage.cacheKey(), Globals::ClipArt.cacheKey());
    // The picture marks the document as changed, as a drop on the editor does.
    QVERIFY(app()->ClozeModified);
    // The browser belongs to the editor, so the modal editor does not block it.
    QCOMPARE(w->Browser()->parentWidget(), w);
}

// ---- toolbar --------------------------------------------------------------------------------

void TestLayoutEditor::toolbarDispatch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    // Three languages times six buttons, 18 rows; "xx" uses CaptionTranslator, "de" a real
    // translation.
    for (const char *language : {"en", "de", "xx"})
        for (const char *button : {"TB2Format", "TB2Photos", "ToolItem3", "ToolItem6", "TB2Info", "TB2Print"})
            QTest::addRow("%s %s", language, button) << QString::fromLatin1(language) << QString::fromLatin1(button);
}

// Each button reaches its own command, in English and under a translation.
void TestLayoutEditor::toolbarDispatch()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    // On the stack for every row but installed only for "xx"; removeTranslator at the end returns
    // false and does nothing when it was never installed.
    CaptionTranslator captions;
    if (language == QLatin1String("xx"))
        QCoreApplication::installTranslator(&captions);
    else if (language != QLatin1String("en"))
        QVERIFY(AppTexts::loadTranslation(language));
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QAction *item = toolbarItem(w, button);
    QVERIFY(item);
    // Under CaptionTranslator the TB2 items carry "xx-" captions, proof the translation reached
    // them while the lookup by object name still finds them.
    if (language == QLatin1String("xx") && button.startsWith(QLatin1String("TB2")))
        QVERIFY(item->text().startsWith(QLatin1String("xx-")));
    ModalCloser closer;
    // A stored setup skips the page-setup step and the queued false cancels the print dialog, so
    // Print ends at once.
    Printing::PrintSetupString = QStringLiteral("x"); // no page-setup step
    ui->printAnswers.enqueue(false);

    // The handler is called directly with the item, as a press would call it.
    w->Toolbar21_Pressed(w->Toolbar21, item);

    if (button == "TB2Format")
        QCOMPARE(closer.shown, QStringList{QStringLiteral("ChangeFormatWindow")});
    else if (button == "TB2Info")
        QCOMPARE(closer.shown, QStringList{QStringLiteral("PrintInfoWindow")});
    else
        QVERIFY(closer.shown.isEmpty());
    // Only Photos counts in Phototoggle and makes the browser, only Print opens the print dialog,
    // and no button changes the style.
    QCOMPARE(w->Phototoggle, int64_t(button == "TB2Photos" ? 1 : 0));
    QCOMPARE(w->Browser() != nullptr, button == "TB2Photos");
    QCOMPARE(ui->prints.size(), button == "TB2Print" ? 1 : 0);
    QVERIFY(ui->pageSetups.isEmpty());
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(Printing::StyleCode, int64_t(0));
    QCoreApplication::removeTranslator(&captions);
    AppTexts::unloadTranslation();
}

void TestLayoutEditor::photosToggles()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QList<bool> visible;
    // Three presses show, hide and show the browser; Phototoggle counts every press.
    for (int press = 0; press < 3; ++press) {
        emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Photos);
        visible << w->Browser()->isVisible();
    }
    QCOMPARE(visible, (QList<bool>{true, false, true}));
    QCOMPARE(w->Phototoggle, int64_t(3));
    // Closed with its own close box: one press shows it again.
    w->Browser()->close();
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Photos);
    QVERIFY(w->Browser()->isVisible());
    // Never the message of the missing media panel.
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(ui->openTitles.isEmpty());
    closeEditor();
    // A new opening counts from 0 again.
    QCOMPARE(LayoutEditorWindow::instance()->Phototoggle, int64_t(0));
}

void TestLayoutEditor::toolbarIconSets()
{
    // The icon is rendered at the picture's size and compared pixel for pixel.
    auto iconOf = [](QAction *item, const QImage &picture) {
        return samePixels(item->icon().pixmap(picture.size()).toImage(), picture);
    };
    // Theme 0 is set before opening, so the window starts with the first icon set.
    Globals::toolbarthemetype = 0;
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    QVERIFY(iconOf(w->Toolbar21->TB2Format, Pictures::New32()));
    QVERIFY(iconOf(w->Toolbar21->TB2Photos, Pictures::icon32x32()));
    QVERIFY(iconOf(w->Toolbar21->TB2Info, Pictures::Help32()));
    QVERIFY(iconOf(w->Toolbar21->TB2Print, Pictures::icons8print32()));
    // ToolbarTheme(1) switches all four icons to the second set.
    w->ToolbarTheme(1);
    QVERIFY(iconOf(w->Toolbar21->TB2Format, Pictures::New32_OS11()));
    QVERIFY(iconOf(w->Toolbar21->TB2Photos, Pictures::icon32_OS111()));
    QVERIFY(iconOf(w->Toolbar21->TB2Info, Pictures::Help32_OS11()));
    QVERIFY(iconOf(w->Toolbar21->TB2Print, Pictures::icons8print32_OS11()));
    w->ToolbarTheme(2); // no such set: unchanged
    QVERIFY(iconOf(w->Toolbar21->TB2Info, Pictures::Help32_OS11()));
}

// Closing the text-formats dialog leaves the texts typed in Info as they were.
void TestLayoutEditor::formatKeepsTheInfoTexts()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // Style Three, whose name is checked after the dialog.
    w->SelectStyleRow(2);
    Globals::PrintData->TitleText = QStringLiteral("Our picnic");
    Globals::PrintData->AuthorText = QStringLiteral("Ms Rivera");
    Globals::PrintData->InstructionText = QStringLiteral("Fill in the gaps.");
    // The same object must still be PrintData after Format: the dialog neither replaces nor
    // reloads the texts.
    const auto data = Globals::PrintData;
    Printing::MarginSize = 40;
    ModalCloser closer;
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Format);
    QCOMPARE(Globals::PrintData, data);
    QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Our picnic"));
    QCOMPARE(Globals::PrintData->AuthorText, QStringLiteral("Ms Rivera"));
    QCOMPARE(Globals::PrintData->InstructionText, QStringLiteral("Fill in the gaps."));
    QCOMPARE(Printing::StyleName, QStringLiteral("Style Three"));
    // Format sets the margin back to 25 even though it keeps the texts.
    QCOMPARE(Printing::MarginSize, 25.0);
}

// After the Info dialog the sample page is drawn again, so a border change shows.
void TestLayoutEditor::infoRepaintsTheSample()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Lets the first paints after showing pass, so the counter counts only paints after the
    // dialog.
    QTest::qWait(50);

    // Counts paint events on the canvas and returns false, so each paint still happens.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    w->SampleCanvas->installEventFilter(&counter);
    // As if the border were switched in the dialog.
    ModalCloser closer([](QWidget *) { Globals::printborder = !Globals::printborder; });
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Info);
    // QTRY_VERIFY runs the event loop, so a repaint the editor queues after the dialog has time to
    // arrive.
    QTRY_VERIFY(counter.paints > 0);
    // Removed before the counter goes out of scope.
    w->SampleCanvas->removeEventFilter(&counter);
}

// ---- printing -------------------------------------------------------------------------------

// From the Print button to a PDF file: the editor opened from the File menu, a style and
// the picture layout chosen, worksheet texts typed, then Print with its page setup.
void TestLayoutEditor::printToPdfFromThePrintButton()
{
    // Checked before anything is set up, so a machine without poppler skips the whole test.
    if (!popplerInstalled())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QTemporaryDir dir;
    ui->pdfFile = dir.filePath(QStringLiteral("worksheet.pdf"));
    // One accepted page setup that picks A4, then one accepted print dialog that writes the PDF.
    ui->pageSetupAnswers.enqueue(true);
    ui->onPageSetup = [](QPrinter *printer) { printer->setPageSize(QPageSize(QPageSize::A4)); };
    ui->printAnswers.enqueue(true);
    // A picture so the picture layout can be taken, strongly red so the page shows colour.
    Globals::ClipArt = solidPicture(QColor(200, 40, 40), QSize(120, 90));

    bool ran = false;
    // Runs inside the editor's modal loop, which FilePrintCloze_Action opens and does not leave
    // until the editor closes.
    QTimer::singleShot(0, [&ran] {
        LayoutEditorWindow *w = LayoutEditorWindow::instance();
        QVERIFY(w->isVisible());
        clickStyleRow(w, 1);
        // With the picture present, a click on well 1 takes the picture layout.
        QTest::mouseClick(w->LayoutSelect(1), Qt::LeftButton);
        QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
        Globals::PrintData->TitleText = QStringLiteral("Goldilocks Revisited");
        Globals::PrintData->AuthorText = QStringLiteral("Ms Rivera");
        // A real click on the Print button's widget; the print, with its page setup, runs to the
        // end before the click returns.
        QTest::mouseClick(w->Toolbar21->widgetForAction(w->Toolbar21->TB2Print), Qt::LeftButton);
        ran = true;
        // The editor stays open after printing.
        QVERIFY(LayoutEditorWindow::exists() && w->isVisible());
        // Cancel closes the editor, letting FilePrintCloze_Action return.
        w->CancelBtn->click();
    });
    app()->FilePrintCloze_Action();
    QVERIFY(ran);
    QVERIFY(!LayoutEditorWindow::exists());

    // One page setup, since resetState left no stored setup, and one print dialog, given the full
    // page.
    QCOMPARE(ui->pageSetups.size(), 1);
    QCOMPARE(ui->prints.size(), 1);
    QVERIFY(ui->prints.first().fullPage);
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(QFileInfo(ui->pdfFile).size() > 0);
    QCOMPARE(pdfInfo(ui->pdfFile, QStringLiteral("Pages")), QStringLiteral("1"));
    // The A4 chosen in page setup reached the PDF; the size line is shown if it did not.
    QVERIFY2(pdfInfo(ui->pdfFile, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")),
             qPrintable(pdfInfo(ui->pdfFile, QStringLiteral("Page size"))));
    const QString text = pdfText(ui->pdfFile);
    QVERIFY2(text.contains(QStringLiteral("Goldilocks Revisited")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Author: Ms Rivera")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Worksheet 2")));
    QVERIFY(text.contains(QStringLiteral("three bears lived")));
    QVERIFY(text.contains(QStringLiteral("____")));
    // The default instructions of Style Two.
    QVERIFY(text.contains(QStringLiteral("most appropriate word in the gaps")));
}

void TestLayoutEditor::cancelledPrintDialogPrintsNothing()
{
    QTemporaryDir dir;
    ui->pdfFile = dir.filePath(QStringLiteral("never.pdf"));
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    w->SelectStyleRow(5);
    // A stored setup, so no page setup is asked for.
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()), QString());
    ui->printAnswers.enqueue(false);
    // A copy, to check that a cancelled print leaves the body words untouched.
    const QVector<QString> body = Printing::BodyTextWords;
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    QCOMPARE(ui->prints.size(), 1);
    QVERIFY(ui->pageSetups.isEmpty());
    // No file: the printer is pointed at pdfFile only on an accepted dialog.
    QVERIFY(!QFileInfo::exists(ui->pdfFile));
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(Printing::BodyTextWords, body);
    QCOMPARE(Printing::StyleCode, int64_t(5));
    QCOMPARE(Printing::MarginSize, 25.0);
}

void TestLayoutEditor::pageSetupComesFirstUntilOneIsStored()
{
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    auto print = [w] { emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print); };

    // Cancelled page setup: the print dialog all the same, and page setup again next time.
    ui->pageSetupAnswers.enqueue(false);
    ui->printAnswers.enqueue(false);
    print();
    QCOMPARE(ui->pageSetups.size(), 1);
    QCOMPARE(ui->prints.size(), 1);
    QVERIFY(Printing::PrintSetupString.isEmpty());

    // Accepted: stored, and the print dialog gets the paper chosen.
    ui->onPageSetup = [](QPrinter *printer) {
        printer->setPageSize(QPageSize(QPageSize::A5));
        printer->setPageOrientation(QPageLayout::Landscape);
    };
    ui->pageSetupAnswers.enqueue(true);
    ui->printAnswers.enqueue(false);
    print();
    QCOMPARE(ui->pageSetups.size(), 2);
    QCOMPARE(ui->prints.size(), 2);
    QVERIFY(!Printing::PrintSetupString.isEmpty());
    QCOMPARE(ui->prints.last().layout.pageSize().id(), QPageSize::A5);
    QCOMPARE(ui->prints.last().layout.orientation(), QPageLayout::Landscape);

    // From now on only the print dialog.
    ui->printAnswers.enqueue(false);
    print();
    QCOMPARE(ui->pageSetups.size(), 2);
    QCOMPARE(ui->prints.size(), 3);
    QVERIFY(ui->prints.last().fullPage);
}

// A page setup saved in the preferences reaches the printer after a restart (no page
// setup of this run), and the printed sheet has its paper and orientation.
void TestLayoutEditor::storedPageSetupReachesThePrinter()
{
    // No page setup object from this run, only the stored string, as after a restart.
    Printing::PrintSetup.reset();
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)), QString());
    QTemporaryDir dir;
    ui->pdfFile = dir.filePath(QStringLiteral("a5.pdf"));
    ui->printAnswers.enqueue(true);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    // The stored string is enough: no page-setup step.
    QVERIFY(ui->pageSetups.isEmpty());
    QCOMPARE(ui->prints.size(), 1);
    QCOMPARE(ui->prints.first().layout.pageSize().id(), QPageSize::A5);
    QCOMPARE(ui->prints.first().layout.orientation(), QPageLayout::Landscape);
    QVERIFY(ui->prints.first().fullPage);
    QVERIFY(ui->messages.isEmpty());
    if (!popplerInstalled())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    const QString size = pdfInfo(ui->pdfFile, QStringLiteral("Page size"));
    // A5 is about 420 x 595 points; on its side the width comes first, 595, with a height in the
    // four hundreds.
    QVERIFY2(size.startsWith(QStringLiteral("595 x 4")) && size.contains(QStringLiteral("(A5)")), qPrintable(size));
}

// A printer that cannot be opened: the job stops and says so; the editor stays open.
void TestLayoutEditor::printFailureIsReported()
{
    QTemporaryDir dir;
    // A folder that does not exist, so the printer cannot open its file.
    ui->pdfFile = dir.filePath(QStringLiteral("no such folder/worksheet.pdf"));
    // Any non-empty stored setup skips page setup.
    Printing::PrintSetupString = QStringLiteral("x");
    ui->printAnswers.enqueue(true);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text, Printing::PrintResultMessage(Printing::PrintResult::DeviceFailed));
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::Stop);
    QVERIFY(LayoutEditorWindow::exists());
    // No busy cursor is left behind by the failed job.
    QVERIFY(!QApplication::overrideCursor());
}

// Printing to a file on a full disk: the job fails with its message and leaves
// nothing behind, neither a new file (it used to leave an empty or cut-short PDF
// where the teacher would find it later) nor a damaged copy of the file that was
// there. The disk is a small tmpfs of its own, which only root may mount.
void TestLayoutEditor::printToFileOntoFullDisk_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("unnamed");
    // Four cases per kind of job file: a new or an existing target, with no room at all or room
    // for part of the PDF, 8192 bytes.
    for (const bool unnamed : {true, false}) {
        const char *kind = unnamed ? "unnamed" : "hidden";
        QTest::addRow("%s, new file, no room", kind) << false << qint64(0) << unnamed;
        QTest::addRow("%s, new file, room for a part", kind) << false << qint64(8192) << unnamed;
        QTest::addRow("%s, existing file, no room", kind) << true << qint64(0) << unnamed;
        QTest::addRow("%s, existing file, room for a part", kind) << true << qint64(8192) << unnamed;
    }
}

void TestLayoutEditor::printToFileOntoFullDisk()
{
    QFETCH(bool, existing);
    QFETCH(qint64, room);
    QFETCH(bool, unnamed);
    // The guard turns unnamed files back on when the test returns, by whatever path it returns.
    PrintOutputFile::SetUnnamedFiles(unnamed);
    const auto restore = qScopeGuard([] { PrintOutputFile::SetUnnamedFiles(true); });
    // A 1 MiB disk of its own; where it cannot be mounted the test is skipped with the reason.
    SmallDisk disk(1024 * 1024);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    ui->pdfFile = disk.filePath(QStringLiteral("worksheet.pdf"));
    // About 2 KB of old content, 50 copies of one line, to compare byte for byte afterwards.
    const QByteArray old = QByteArray("%PDF-1.4 the worksheet printed last week\n").repeated(50);
    if (existing) {
        QFile file(ui->pdfFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    // Opening has chosen a style, so the print has a worksheet to draw.
    QVERIFY(!Printing::StyleName.isEmpty());
    // Filled after the old file is written, leaving only `room` bytes free for the job.
    QVERIFY(disk.fill(room));

    ui->printAnswers.enqueue(true);
    // A marker no directory listing matches, so a job that shows no message fails the comparison
    // below.
    QStringList whenTold{QStringLiteral("<no message>")};
    ui->onMessage = [&disk, &whenTold] { whenTold = disk.entries(); };
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    // Afterwards only the old file, or nothing, is on the disk.
    QCOMPARE(disk.entries(), existing ? QStringList{QStringLiteral("worksheet.pdf")} : QStringList());
    // Nothing of the job is left while the user reads the message either.
    QCOMPARE(whenTold, disk.entries());
    if (existing) {
        QFile file(ui->pdfFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().text, Printing::PrintResultMessage(Printing::PrintResult::DeviceFailed));
    QCOMPARE(ui->messages.first().styleCode, MessageStyle::Stop);
    QVERIFY(LayoutEditorWindow::exists());
    QVERIFY(!QApplication::overrideCursor());
}

// The program killed while it prints to a file (the power cut, the session ended, the
// task manager's Kill) leaves nothing of the job in the folder, not even a hidden
// file: the chosen file is there as it was, or not at all. A second copy of this test
// program prints a long worksheet and is killed part way.
// Where the file system cannot make a file without a name, the job's file is hidden.
void TestLayoutEditor::printToFileKilledLeavesNothing_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("unnamed");
    for (const bool unnamed : {true, false}) {
        for (const bool existing : {false, true}) {
            // Killed 30, 150, 400 or 900 ms after the child says it prints, early and later in the
            // job, for each kind of file and each starting state: 16 rows.
            for (const int ms : {30, 150, 400, 900}) {
                QTest::addRow("%s, %s, killed after %d ms", unnamed ? "unnamed" : "hidden",
                              existing ? "existing file" : "new file", ms)
                    << existing << ms << unnamed;
            }
        }
    }
}

void TestLayoutEditor::printToFileKilledLeavesNothing()
{
    QFETCH(bool, existing);
    QFETCH(int, afterMs);
    QFETCH(bool, unnamed);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("worksheet.pdf"));
    const QByteArray old("%PDF-1.4 the worksheet printed last week\n");
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This variable makes main run PrintLongWorksheet instead of the tests; the next one makes the
    // child use hidden files.
    env.insert(QStringLiteral("LAYOUT_TEST_PRINT_TO"), target);
    if (!unnamed)
        env.insert(QStringLiteral("LAYOUT_TEST_HIDDEN_FILES"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The child is this same test program.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // The child says when its print dialog was accepted; the job runs from there.
    QByteArray said;
    // Read until the child says "printing" or stops; each wait gives up after 100 ms and the loop
    // tries again.
    while (!said.contains("printing\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        said += child.readAllStandardOutput();
    }
    QVERIFY2(said.contains("printing\n"), said.constData());
    // The job runs for the row's time before the kill.
    QThread::msleep(afterMs);
    said += child.readAllStandardOutput();
    // A child that has already printed, or ended, could not be caught part way, so the test fails
    // rather than pass without a kill.
    QVERIFY2(child.state() == QProcess::Running && !said.contains("printed"),
             "the print ended before it could be killed: give it a longer worksheet");
    child.kill(); // SIGKILL: nothing of the program runs after it
    QVERIFY(child.waitForFinished());
    // Hidden and system entries are listed too, so a hidden job file would show.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!unnamed) {
        // At most the job's hidden file.
        QVERIFY2(left.size() <= int(existing) + 1, qPrintable(left.join(QLatin1Char(' '))));
        left.removeIf([](const QString &name) { return name.startsWith(QLatin1String(".worksheet.")); });
    }
    QCOMPARE(left, existing ? QStringList{QStringLiteral("worksheet.pdf")} : QStringList());
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old file keeps its exact bytes.
        QCOMPARE(file.readAll(), old);
    }
}

// The child of printToFileKilledLeavesNothing: prints a worksheet of some 1,400 pages
// (a few seconds) to `target`, saying "printing" when the print dialog has been accepted.
int PrintLongWorksheet(const QString &target)
{
    // The same start as a test, then a passage of 7000 copies, many pages of work for the printer.
    resetState();
    QString text;
    for (int i = 0; i < 7000; ++i)
        text += QString::fromLatin1(kPassage) + QStringLiteral("\n\n");
    freshMainWindow(text);
    // A stored setup, so the child goes straight to the print dialog.
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    ui->pdfFile = target;
    ui->printAnswers.enqueue(true);
    // The parent waits for this line before it times the kill.
    ui->onPrint = [] {
        std::fputs("printing\n", stdout);
        std::fflush(stdout);
    };
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    // Reached only if the child is not killed; "printed" tells the parent the job ended too soon.
    std::fputs(ui->messages.isEmpty() ? "printed\n" : "failed\n", stdout);
    std::fflush(stdout);
    // Returns 0 either way; the parent reads the outcome from the child's output and the folder.
    return 0;
}

// A good print to a file that exists replaces it whole with the new worksheet, keeps
// the file's permissions and leaves nothing else in the folder.
// Names as long as the file system takes (255 bytes) are printed over too: the job's
// hidden name beside such a file is cut to fit.
void TestLayoutEditor::printToFileReplacesTheFileWhole_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<QString>("name");
    // 251 letters and ".pdf": 255 bytes, the longest name the file system takes.
    const QString longest = QString(251, QLatin1Char('w')) + QStringLiteral(".pdf");
    const QString chinese = QString(82, QChar(0x5B66)) + QStringLiteral(".pdf"); // 246 + 4 bytes
    for (const bool unnamed : {true, false}) {
        const char *kind = unnamed ? "unnamed" : "hidden";
        QTest::addRow("%s, existing file", kind) << true << unnamed << QStringLiteral("worksheet.pdf");
        QTest::addRow("%s, new file", kind) << false << unnamed << QStringLiteral("worksheet.pdf");
        QTest::addRow("%s, existing file, 255 letters", kind) << true << unnamed << longest;
        QTest::addRow("%s, new file, 255 letters", kind) << false << unnamed << longest;
        QTest::addRow("%s, existing file, 250 bytes of Chinese", kind) << true << unnamed << chinese;
        // A 255-byte name with no suffix.
        QTest::addRow("%s, existing file, 255 letters without a suffix", kind)
            << true << unnamed << QString(255, QLatin1Char('w'));
    }
}

void TestLayoutEditor::printToFileReplacesTheFileWhole()
{
    QFETCH(bool, existing);
    QFETCH(bool, unnamed);
    QFETCH(QString, name);
    PrintOutputFile::SetUnnamedFiles(unnamed);
    const auto restore = qScopeGuard([] { PrintOutputFile::SetUnnamedFiles(true); });
    QTemporaryDir dir;
    // Every row's name fits within 255 bytes in the file system's encoding.
    QVERIFY(QFile::encodeName(name).size() <= 255);
    ui->pdfFile = dir.filePath(name);
    QFile::Permissions permissions;
    if (existing) {
        {
            QFile file(ui->pdfFile);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an older worksheet, much shorter") > 0);
        }
        // Owner read and write plus group read, set so their survival after the print can be seen.
        permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(ui->pdfFile, permissions));
    } else {
        // What any new file of the user gets.
        QFile file(dir.filePath(QStringLiteral("other")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The permissions a new file gets here; the probe is removed so the folder holds only the
        // print.
        permissions = file.permissions();
        file.remove();
    }
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    Globals::PrintData->TitleText = QStringLiteral("Porridge Week");
    ui->printAnswers.enqueue(true);
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    QVERIFY(ui->messages.isEmpty());
    // Only the target's name in the folder, hidden entries included: the job left nothing beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
    const QFile::Permissions ownerGroupOther(0x7077);
    // Only the bits inside the mask are compared.
    QCOMPARE(QFileInfo(ui->pdfFile).permissions() & ownerGroupOther, permissions & ownerGroupOther);
    QFile file(ui->pdfFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF header at the start and the end-of-file marker last, whitespace aside.
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    if (!popplerInstalled())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QCOMPARE(pdfInfo(ui->pdfFile, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(pdfText(ui->pdfFile).contains(QStringLiteral("Porridge Week")));
}

// Printing to a link prints to the file it names, as printing in place did; the link
// stays a link.
void TestLayoutEditor::printToFileThroughALink()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("worksheet.pdf"));
    const QString link = dir.filePath(QStringLiteral("latest.pdf"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older worksheet") > 0);
    }
    // latest.pdf is a link to worksheet.pdf, and the print goes to the link's path.
    QVERIFY(QFile::link(file, link));
    ui->pdfFile = link;
    Printing::PrintSetupString = PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), QString());
    ui->printAnswers.enqueue(true);
    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    emit w->Toolbar21->Pressed(w->Toolbar21, w->Toolbar21->TB2Print);
    QVERIFY(ui->messages.isEmpty());
    // The link is still a link and still leads to the file, which now holds a whole PDF.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    QVERIFY(PrintOutputFile::IsWholePdf(file));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("latest.pdf"), QStringLiteral("worksheet.pdf")}));
}

// When the chosen file cannot be replaced at the last step (here a folder has taken
// its name; a mount point, a file marked immutable or another user's file in a shared
// folder do the same), the job fails and leaves nothing of its own: no hidden name in
// the folder, and no unnamed file held open, with its disk space, after the job.
void TestLayoutEditor::printToFileNotReplacedLeavesNothing_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("unnamed") << true;
    QTest::newRow("hidden") << false;
}

void TestLayoutEditor::printToFileNotReplacedLeavesNothing()
{
    QFETCH(bool, unnamed);
    PrintOutputFile::SetUnnamedFiles(unnamed);
    const auto restore = qScopeGuard([] { PrintOutputFile::SetUnnamedFiles(true); });
    // /proc/self/fd holds one entry per open descriptor of this process, so the same list before
    // and after shows no file was left open.
    const auto openFiles = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("worksheet.pdf"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older worksheet") > 0);
    }
    const QStringList openBefore = openFiles();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        // The output file is prepared for the printer's file before painting; isReady says it
        // could be.
        PrintOutputFile output(printer);
        QVERIFY(output.isReady());
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("Goldilocks"));
        QVERIFY(painter.end());
        // The target is removed and a folder, with an entry of its own, takes its name, so the
        // last step cannot put the print there.
        QVERIFY(QFile::remove(target));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("worksheet.pdf/kept")));
        // commit() reports that the print could not be put in place.
        QVERIFY(!output.commit());
    }
    // Only the folder that took the name remains; no hidden name of the job.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("worksheet.pdf")});
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(openFiles(), openBefore);
}

// What a print to a file must hold before it replaces the old file: a PDF as Qt
// writes it, whole. A disk that filled up part way loses the end or a piece before it.
void TestLayoutEditor::wholePdfCheck_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("whole");
    // The rows damage a PDF Qt wrote: all of it gone, a third off the end, the last 6 bytes, 2
    // bytes, or 4096 bytes taken out a third of the way in; or a short text holding only the end
    // keywords.
    QTest::newRow("as written") << "none" << true;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("end missing") << "end" << false;
    QTest::newRow("last line missing") << "eof" << false;
    QTest::newRow("two bytes short") << "two" << false;
    QTest::newRow("a piece missing before the table") << "middle" << false;
    QTest::newRow("not a PDF") << "text" << false;
}

void TestLayoutEditor::wholePdfCheck()
{
    QFETCH(QString, cut);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("Goldilocks"));
        QVERIFY(painter.end());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    if (cut == QLatin1String("empty"))
        bytes.clear();
    else if (cut == QLatin1String("end"))
        bytes.chop(bytes.size() / 3);
    else if (cut == QLatin1String("eof"))
        bytes.chop(6);
    else if (cut == QLatin1String("two"))
        bytes.chop(2);
    else if (cut == QLatin1String("middle"))
        bytes.remove(bytes.size() / 3, 4096);
    else if (cut == QLatin1String("text"))
        bytes = "startxref\n0\n%%EOF\n";
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Only the untouched file counts as whole.
    QCOMPARE(PrintOutputFile::IsWholePdf(path), whole);
}

// ---- word arrays ----------------------------------------------------------------------------

void TestLayoutEditor::separateWordList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    // Tabs and line ends separate entries; runs of them add no empty entries, and blanks stay
    // inside entries, so " a " keeps both its blanks.
    QTest::newRow("tab, joined words, tab, word, line end")
        << "\tbig bad\twolf\n" << QStringList{"big bad", "wolf"};
    QTest::newRow("runs of separators add nothing") << "one\t\ttwo\n\n\tthree\n" << QStringList{"one", "two", "three"};
    QTest::newRow("last word without a separator") << "hen\tduck" << QStringList{"hen", "duck"};
    QTest::newRow("one word") << "porridge" << QStringList{"porridge"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("separators only") << "\t\n\t" << QStringList{};
    QTest::newRow("blanks belong to words") << " a \t b " << QStringList{" a ", " b "};
}

void TestLayoutEditor::separateWordList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    // Entry 0 and two leftovers from before; the call must replace them all.
    Printing::LastTextWords = {QString(), QStringLiteral("left over"), QStringLiteral("from before")};
    LayoutEditorWindow::SeparateWordList(text);
    // Entry 0 stays empty; the words start at entry 1.
    QVERIFY(Printing::LastTextWords.first().isEmpty());
    const QVector<QString> rest = Printing::LastTextWords.mid(1);
    QCOMPARE(QStringList(rest.begin(), rest.end()), entries);
}

void TestLayoutEditor::separateWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    // Each blank separates, so two blanks leave an empty entry between; one line end becomes an
    // entry "\n" of its own, two still give one "\n" entry, three give "\n", an empty entry and
    // "\n".
    QTest::newRow("one blank") << "big bear" << QStringList{"big", "bear"};
    QTest::newRow("two blanks") << "big  bear" << QStringList{"big", "", "bear"};
    QTest::newRow("line end") << "big\nbear" << QStringList{"big", "\n", "bear"};
    QTest::newRow("two line ends") << "big\n\nbear" << QStringList{"big", "\n", "bear"};
    QTest::newRow("three line ends") << "big\n\n\nbear" << QStringList{"big", "\n", "", "\n", "bear"};
    // A last line end gives "\n" and an empty entry after it; a leading blank gives an empty entry
    // before the word.
    QTest::newRow("trailing line end") << "bear\n" << QStringList{"bear", "\n", ""};
    QTest::newRow("leading blank") << " bear" << QStringList{"", "bear"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestLayoutEditor::separateWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    // A leftover that must be gone after the call.
    Printing::BodyTextWords = {QString(), QStringLiteral("stale")};
    LayoutEditorWindow::SeparateWords(text);
    QVERIFY(Printing::BodyTextWords.first().isEmpty());
    const QVector<QString> rest = Printing::BodyTextWords.mid(1);
    QCOMPARE(QStringList(rest.begin(), rest.end()), entries);
}

// ---- status strip ---------------------------------------------------------------------------

void TestLayoutEditor::stripTakesTheAppearanceAtOpening_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The editor's strip takes the text background in the dark appearance and the primary
// content background in the light one (on this desktop both are the palette's base
// colour); its texts stay legible in both. A change of appearance while it is open
// leaves it as it was.
void TestLayoutEditor::stripTakesTheAppearanceAtOpening()
{
    QFETCH(bool, dark);
    // The application palette is changed for the test and restored below, while the editor is
    // still open.
    const QPalette original = QGuiApplication::palette();
    QPalette palette = original;
    // Base and Text dark or light; the strip must take Base.
    palette.setColor(QPalette::Base, dark ? QColor(28, 28, 30) : QColor(Qt::white));
    palette.setColor(QPalette::Text, dark ? QColor(235, 235, 235) : QColor(Qt::black));
    palette.setColor(QPalette::Window, dark ? QColor(40, 40, 42) : QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, dark ? QColor(235, 235, 235) : QColor(Qt::black));
    QApplication::setPalette(palette);
    // ui->dark tells the services which appearance to report.
    ui->dark = dark;

    LayoutEditorWindow *w = LayoutEditorWindow::instance();
    const QColor fill = w->Rectangle1->palette().color(QPalette::Window);
    QCOMPARE(fill, palette.color(QPalette::Base));
    for (QLabel *label : {w->StaticText1, w->FileNameEditField}) {
        const QColor text = label->palette().color(QPalette::WindowText);
        // Lightness more than 120 apart from the fill keeps the labels' text legible on the strip
        // in both appearances.
        QVERIFY2(std::abs(text.lightness() - fill.lightness()) > 120, qPrintable(label->objectName()));
    }
    // Appearance and palette change while the editor is open; the strip keeps the colour it took
    // at opening.
    ui->dark = !dark;
    QApplication::setPalette(original);
    QCOMPARE(w->Rectangle1->palette().color(QPalette::Window), fill);
    closeEditor();
}

int main(int argc, char **argv)
{
    // Test mode makes QStandardPaths return test locations, so what the program writes stays out
    // of the user's own settings and folders.
    QStandardPaths::setTestModeEnabled(true);
    // Built before App and so destroyed after it; ui points at it for the whole run.
    PrintingUi services;
    ui = &services;
    App application(argc, argv);
    // The passage objects exist before any test or the child path uses them.
    Globals::CreatePassageObjects();
    // Set only in the child started by printToFileKilledLeavesNothing; the child prints and exits
    // without running the tests.
    if (qEnvironmentVariableIsSet("LAYOUT_TEST_PRINT_TO")) {
        PrintOutputFile::SetUnnamedFiles(!qEnvironmentVariableIsSet("LAYOUT_TEST_HIDDEN_FILES"));
        return PrintLongWorksheet(qEnvironmentVariable("LAYOUT_TEST_PRINT_TO"));
    }
    TestLayoutEditor test;
    const int result = QTest::qExec(&test, argc, argv);
    // The editor and main window are deleted while App still exists.
    if (LayoutEditorWindow::exists())
        delete LayoutEditorWindow::instance();
    delete MainWindow::maybeInstance();
    return result;
}

#include "test_layout_editor.moc"
