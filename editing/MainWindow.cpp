#include "editing/MainWindow.h"

#include "app/App.h"
#include "app/DocumentPicture.h"
#include "app/GlobalsUi.h"
#include "app/MainMenuBar.h"
#include "app/SingleInstance.h"
#include "app/StartupRules.h"
#include "app/Toolbar1.h"
#include "app/UiServices.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/JpegCodec.h"
#include "core/PictureFiles.h"
#include "core/ResourceFolder.h"
#include "core/TextFiles.h"
#include "editing/ClozePassageView.h"
#include "editing/ColorGroups.h"
#include "editing/CustomLists.h"
#include "editing/DeferredDrop.h"
#include "editing/MainWindowLinks.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/RemoveNthWindow.h"
#include "editing/RemoveSelectedWindow.h"
#include "editing/TextEditorWindow.h"
#include "editing/WordListModel.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

namespace {

SingleInstance<MainWindow> theWindow;

// The content area the controls are laid out in, in points.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;

bool IsClozeExtension(const QString &extension)
{
    return extension.compare(QLatin1String("clztext"), Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String("clz"), Qt::CaseInsensitive) == 0;
}

bool IsPictureExtension(const QString &extension)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
                                         QStringLiteral("jfif"), QStringLiteral("png")};
    return pictures.contains(extension, Qt::CaseInsensitive);
}

// The text after the last full stop of the file's name, without the full stop.
QString NameExtension(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The word list's rows: drawn as the style draws them, but without the focus frame
// around the current row (the list shows no focus ring).
class WordListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

// ---- the single instance --------------------------------------------------------------

MainWindow *MainWindow::instance()
{
    return theWindow.getOrCreate([] { (new MainWindow)->Event_Open(); });
}

QSize MainWindow::DesignSize()
{
    return QSize(kDesignWidth, kDesignHeight);
}

bool MainWindow::exists()
{
    return theWindow.exists();
}

MainWindow *MainWindow::maybeInstance()
{
    return theWindow.get();
}

MainWindow::MainWindow()
{
    theWindow.claim(this);
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

MainWindow::~MainWindow()
{
    if (m_browser)
        delete m_browser;
    theWindow.release(this);
}

// ---- building ---------------------------------------------------------------------------

void MainWindow::Layout()
{
    setWindowTitle(AppTexts::kTitleMain());
    setMenuBar(MainMenuBar::instance());
    setUnifiedTitleAndToolBarOnMac(true);
}

void MainWindow::CreateControls()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MainWindowContent"));
    m_content->setMinimumSize(kDesignWidth, kDesignHeight);
    m_content->setMaximumSize(3200, 1800);
    m_content->resize(kDesignWidth, kDesignHeight);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);

    Canvas1 = new PictureCanvas(m_content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));

    Rectangle1 = new QFrame(m_content);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    MakeWhiteBox(Rectangle1);
    Rectangle1_Open();

    // The strip is laid out in the window's own units, one per pixel, and its value
    // labels (16 high) take a font of size 12 in those units; a 12-point font would
    // be taller than its label on most screens and lose its descenders.
    auto makeLabel = [this](const char *name, const QString &text, Qt::Alignment alignment, int size) {
        auto *label = new QLabel(m_content);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(alignment | Qt::AlignVCenter);
        if (size > 0) {
            QFont font = label->font();
            font.setPixelSize(size);
            label->setFont(font);
        }
        return label;
    };
    StaticText1 = makeLabel("StaticText1", AppTexts::kFilename(), Qt::AlignRight, 0);
    StaticText2 = makeLabel("StaticText2", AppTexts::kMsgTextEdit2(), Qt::AlignRight, 0);
    SelectedEditField = makeLabel("SelectedEditField", QStringLiteral("0"), Qt::AlignLeft, 12);
    StaticText3 = makeLabel("StaticText3", AppTexts::kWords(), Qt::AlignRight, 0);
    TotalWordsEditField = makeLabel("TotalWordsEditField", QStringLiteral("0"), Qt::AlignLeft, 12);

    Rectangle2 = new QFrame(m_content);
    Rectangle2->setObjectName(QStringLiteral("Rectangle2"));
    Rectangle2->setFrameShape(QFrame::Box);
    Rectangle2->setLineWidth(1);
    Rectangle2->setAutoFillBackground(true);
    {
        QPalette palette = Rectangle2->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, QColor(9, 9, 9));
        Rectangle2->setPalette(palette);
    }

    FileNameEditField = makeLabel("FileNameEditField", QStringLiteral("Untitled"), Qt::AlignLeft, 12);

    ClozePassageEditField = new ClozePassageView(m_content);
    ClozePassageEditField->setObjectName(QStringLiteral("ClozePassageEditField"));
    ClozePassageEditField->installEventFilter(this);
    connect(ClozePassageEditField, &QPlainTextEdit::selectionChanged, this,
            &MainWindow::ClozePassageEditField_SelChange);

    WordListBox = new QTableView(m_content);
    WordListBox->setObjectName(QStringLiteral("WordListBox"));
    m_wordModel = new WordListModel(this);
    m_wordModel->setHeading(AppTexts::kWordList());
    WordListBox->setModel(m_wordModel);
    WordListBox->setSortingEnabled(false);
    WordListBox->setShowGrid(true);
    WordListBox->setGridStyle(Qt::DotLine);
    WordListBox->setWordWrap(false);
    WordListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    WordListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    WordListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WordListBox->setDragEnabled(false);
    WordListBox->setDragDropMode(QAbstractItemView::NoDragDrop);
    WordListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WordListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    WordListBox->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    WordListBox->verticalHeader()->setVisible(false);
    WordListBox->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    WordListBox->verticalHeader()->setMinimumSectionSize(1);
    UpdateWordListRowHeight();
    WordListBox->setItemDelegate(new WordListDelegate(WordListBox));
    WordListBox->installEventFilter(this);
    WordListBox->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    WordListBox->horizontalHeader()->setSectionsClickable(false);
    WordListBox->horizontalHeader()->setSectionsMovable(false);
    WordListBox->horizontalHeader()->setHighlightSections(false);
    WordListBox_Open();
    connect(WordListBox, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const QRect cell = WordListBox->visualRect(index);
        const QPoint at = WordListBox->viewport()->mapFromGlobal(QCursor::pos());
        WordListBox_CellClick(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1,
                              at.x() - cell.x(), at.y() - cell.y());
    });

    setTabOrder(ClozePassageEditField, WordListBox);

    TimerShowSplash = new QTimer(this);
    TimerShowSplash->setObjectName(QStringLiteral("TimerShowSplash"));
    TimerShowSplash->setSingleShot(true);
    TimerShowSplash->setInterval(1000);
    connect(TimerShowSplash, &QTimer::timeout, this, &MainWindow::TimerShowSplash_Action);
    TimerShowSplash->start();

    TimerHideSplash = new QTimer(this);
    TimerHideSplash->setObjectName(QStringLiteral("TimerHideSplash"));
    TimerHideSplash->setSingleShot(true);
    TimerHideSplash->setInterval(8000);
    connect(TimerHideSplash, &QTimer::timeout, this, &MainWindow::TimerHideSplash_Action);
    TimerHideSplash->start();

    Toolbar12 = new Toolbar1(this);
    addToolBar(Qt::TopToolBarArea, Toolbar12);
    connect(Toolbar12, &ToolbarBase::Pressed, this, &MainWindow::Toolbar12_Pressed);

    PlaceControls();
}

// Follows the pins of the controls: positions are kept from the edges named for
// each control, so the passage view grows in both directions, the word list in
// height, and the well and the strip's mark stay in the bottom-right corner.
void MainWindow::PlaceControls()
{
    const int w = m_content->width();
    const int h = m_content->height();
    const int fromBottom = h - kDesignHeight;
    const int fromRight = w - kDesignWidth;
    Canvas1->setGeometry(760 + fromRight, 584 + fromBottom, 264, 164);
    Rectangle1->setGeometry(-1, 747 + fromBottom, w + 2, 22);
    StaticText1->setGeometry(19, 748 + fromBottom, 140, 18);
    StaticText2->setGeometry(309, 748 + fromBottom, 193, 18);
    SelectedEditField->setGeometry(508, 749 + fromBottom, 40, 16);
    StaticText3->setGeometry(553, 748 + fromBottom, 128, 18);
    TotalWordsEditField->setGeometry(686, 749 + fromBottom, 45, 16);
    Rectangle2->setGeometry(1004 + fromRight, 748 + fromBottom, 20, 20);
    FileNameEditField->setGeometry(163, 749 + fromBottom, 183, 16);
    ClozePassageEditField->setGeometry(0, 0, 748 + fromRight, 747 + fromBottom);
    WordListBox->setGeometry(760 + fromRight, 0, 264, 575 + fromBottom);
}

// ---- window events ----------------------------------------------------------------------

void MainWindow::Event_Open()
{
    // 1. Drops of cloze documents, JPEG and PNG files and pictures.
    setAcceptDrops(true);
    // 2.
    SaveSizeInfo();
    // 3. The Window menu's fixed first entry.
    if (QAction *entry = MainMenuBar::instance()->WindowsCurrent(0)) {
        entry->setText(QStringLiteral("Main Cloze Window"));
        entry->setEnabled(true);
    }
    if (App::instance())
        App::EnableMenuItems();
    // 4.
    StartupFinished = true;
    // 5. The icon set by the operating-system version.
    Globals::toolbarthemetype =
        StartupRules::CompareVersions(UiServices::current().osVersion(), QStringLiteral("12.0.0")) >= 0 ? 1 : 0;
    // 6.
    Toolbar12->iPhoto->setEnabled(true);
    // 7.
    ToolbarTheme(Globals::toolbarthemetype);
    // 8. TimerShowSplash is a one-shot timer counting since the controls were created.
}

void MainWindow::Event_Activate()
{
    SetStripColour();
    Canvas1->update();
    Toolbar12->update();
    StaticText1->update();
    StaticText2->update();
    StaticText3->update();
}

void MainWindow::Event_Resized()
{
    if (StartupFinished)
        SaveSizeInfo();
}

bool MainWindow::Event_CancelClose()
{
    App *app = App::instance();
    if (!app)
        return false;
    QString question;
    if (!app->ClozeFile.isEmpty() && app->ClozeModified)
        question = QStringLiteral("Save file ") + QFileInfo(app->ClozeFile).fileName() + QStringLiteral(" first ?");
    else if (app->ClozeModified)
        question = QStringLiteral("Save this Cloze first ?");
    else
        return false;

    switch (UiServices::current().message(this, question,
                                          MessageStyle::YesNoCancel + MessageStyle::Question)) {
    case UiServices::Yes:
        // The window closes only when the document was written: a cancelled save
        // dialog or a failed write keeps it open with the changes still unsaved.
        return !app->SaveClozeFile();
    case UiServices::No:
        return false;
    default:
        return true;
    }
}

void MainWindow::Event_Close()
{
    if (App::instance())
        QMetaObject::invokeMethod(App::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The other windows close first, each with its own question, so an editor's
    // text reaches the document before the close prompt below asks about it.
    if (App *app = App::instance(); app && !app->CloseOtherWindows(this)) {
        event->ignore();
        return;
    }
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    event->accept();
    if (m_browser)
        m_browser->close();
    Event_Close();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        PlaceControls();
    } else if (watched == ClozePassageEditField && event->type() == QEvent::FocusIn) {
        ClozePassageEditField_GotFocus();
    } else if (watched == WordListBox && event->type() == QEvent::FontChange) {
        UpdateWordListRowHeight();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SaveSizeInfo()
{
    fieldHeight = ClozePassageEditField->height();
}

// ---- status strip ---------------------------------------------------------------------

void MainWindow::Rectangle1_Open()
{
    SetStripColour();
}

void MainWindow::SetStripColour()
{
    QPalette palette = Rectangle1->palette();
    palette.setColor(QPalette::Window, StripColour(ColorGroupTB(), ColorGroupTB1()));
    Rectangle1->setPalette(palette);
    Rectangle1->update();
}

// ---- timers -------------------------------------------------------------------------------

void MainWindow::TimerShowSplash_Action()
{
    MainWindowLinks::ShowSplashWithin(this);
}

void MainWindow::TimerHideSplash_Action()
{
    MainWindowLinks::CloseSplashIfVisible();
    setFocus();
}

// ---- passage view, word list and counts -------------------------------------------------

void MainWindow::UpdateDisplay()
{
    DisplayTaggedWords();
    DisplayCloze();
    DisplayStatus();
}

void MainWindow::DisplayTaggedWords()
{
    QStringList rows;
    if (const ClozeDataClass *passage = Globals::ClozeData.get()) {
        // Never read past the arrays, whatever the counts claim.
        const int64_t n = std::min<int64_t>({passage->RemovedWordCount,
                                             int64_t(passage->TaggedWords.size()) - 1,
                                             int64_t(passage->WordStatus.size()) - 1});
        // The gaps are numbered for the rows only: the passage's SelectedWordCount is
        // written by the word operations and the readers, never by a redraw.
        int64_t gap = 0;
        rows.reserve(int(std::max<int64_t>(n, 0)));
        for (int64_t k = 1; k <= n; ++k) {
            const QString &word = passage->TaggedWords.at(k);
            if (passage->WordStatus.at(k)) {
                ++gap;
                rows.append(QLatin1Char('{') + QString::number(gap) + QStringLiteral("} ") + word);
            } else {
                rows.append(word);
            }
        }
    }
    m_wordModel->setRows(std::move(rows));
    WordListBox->clearSelection();
    WordListBox->verticalScrollBar()->setValue(0);
}

void MainWindow::DisplayCloze()
{
    QString text;
    if (const ClozeDataClass *passage = Globals::ClozeData.get()) {
        const int64_t n = std::min<int64_t>(passage->TotalWordCount, int64_t(passage->EditedWords.size()) - 1);
        qsizetype length = 0;
        for (int64_t i = 1; i <= n; ++i)
            length += passage->EditedWords.at(i).size();
        text.reserve(length);
        for (int64_t i = 1; i <= n; ++i)
            text += passage->EditedWords.at(i);
    }
    ClozePassageEditField->ShowPassage(text);
}

void MainWindow::DisplayStatus()
{
    const ClozeDataClass *passage = Globals::ClozeData.get();
    SelectedEditField->setText(QString::number(passage ? passage->SelectedWordCount : 0));
    TotalWordsEditField->setText(QString::number(passage ? passage->RemovedWordCount : 0));
}

int MainWindow::WordListRowHeight(const QFont &font)
{
    // 24 points as designed; a larger screen font gets rows tall enough for its
    // letters, so no row is clipped.
    return std::max(24, QFontMetrics(font).height() + 4);
}

void MainWindow::UpdateWordListRowHeight()
{
    WordListBox->verticalHeader()->setDefaultSectionSize(WordListRowHeight(WordListBox->font()));
}

void MainWindow::WordListBox_Open()
{
    // Rows are centred by the model.
}

bool MainWindow::WordListBox_CellClick(int row, int column, int x, int y)
{
    Q_UNUSED(column)
    Q_UNUSED(x)
    Q_UNUSED(y)
    // Only a click on an existing row picks a word: the heading and the empty area
    // below the last row change nothing.
    if (row < 0 || row >= m_wordModel->rowCount())
        return false;
    const int top = WordListBox->verticalScrollBar()->value();
    UpdateWordStatus(int64_t(row) + 1);
    // The redraw leaves the list at its top; show the same rows again and select the
    // first of them.
    WordListBox->doItemsLayout();
    WordListBox->verticalScrollBar()->setValue(top);
    if (top >= 0 && top < m_wordModel->rowCount())
        WordListBox->selectRow(top);
    return false;
}

void MainWindow::ClozePassageEditField_GotFocus()
{
    WordListBox->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ClozePassageEditField_SelChange()
{
    QTextCursor cursor = ClozePassageEditField->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        ClozePassageEditField->setTextCursor(cursor);
    }
}

// ---- word operations ----------------------------------------------------------------------

void MainWindow::AfterWordOperation()
{
    UpdateDisplay();
    if (App *app = App::instance()) {
        app->ClozeModified = true;
        App::EnableMenuItems();
    }
}

void MainWindow::UpdateWordStatus(int64_t k)
{
    if (!Globals::ClozeData || !ClozeOps::UpdateWordStatus(*Globals::ClozeData, k))
        return;
    AfterWordOperation();
}

void MainWindow::ResetWords()
{
    if (!Globals::ClozeData)
        return;
    ClozeOps::ResetWords(*Globals::ClozeData);
    AfterWordOperation();
}

void MainWindow::UpdateEditedWords()
{
    if (Globals::ClozeData)
        ClozeOps::UpdateEditedWords(*Globals::ClozeData);
}

void MainWindow::RemoveSpecificWord(const QString &word, bool caseSensitive)
{
    if (!Globals::ClozeData)
        return;
    // A word that makes no new gap (not in the passage, or a gap wherever it stands)
    // changes nothing, and says so instead of leaving the teacher guessing.
    if (ClozeOps::RemoveSpecificWord(*Globals::ClozeData, word, caseSensitive) == 0) {
        UpdateDisplay();
        UiServices::current().message(
            this, QStringLiteral("The passage has no word %1 left to remove.").arg(TextFiles::Quoted(word)),
            MessageStyle::Caution);
        return;
    }
    AfterWordOperation();
}

void MainWindow::RemoveNthWord(int64_t n)
{
    if (!Globals::ClozeData)
        return;
    ClozeOps::RemoveNthWord(*Globals::ClozeData, n);
    AfterWordOperation();
}

void MainWindow::RemoveListedWords(const QStringList &words)
{
    if (!Globals::ClozeData)
        return;
    ClozeOps::RemoveListedWords(*Globals::ClozeData, words);
    AfterWordOperation();
}

void MainWindow::EditList()
{
    CustomLists::EditList(this);
}

void MainWindow::UseList()
{
    CustomLists::UseList(this);
}

void MainWindow::ImportList()
{
    CustomLists::ImportList(this);
}

// ---- toolbar ------------------------------------------------------------------------------

void MainWindow::ToolbarTheme(int64_t theme)
{
    struct Pair { QAction *Toolbar1::*button; QImage (*classic)(); QImage (*newer)(); };
    static const Pair pairs[] = {
        {&Toolbar1::TBNew, &Pictures::New32, &Pictures::New32_OS11},
        {&Toolbar1::TBCloze, &Pictures::icons8open32, &Pictures::icons8open32_OS11},
        {&Toolbar1::TBText, &Pictures::icons8open32, &Pictures::icons8open32_OS11},
        {&Toolbar1::TBEdit, &Pictures::icons8task32, &Pictures::icons8task32_OS11},
        {&Toolbar1::TBSave, &Pictures::icons8save32, &Pictures::icons8save32_OS11},
        {&Toolbar1::TBPrint, &Pictures::icons8print32, &Pictures::icons8print32_OS11},
        {&Toolbar1::TBReset, &Pictures::icons8broom32, &Pictures::icons8broom32_OS11},
        {&Toolbar1::TBWord, &Pictures::RemoveWord32, &Pictures::RemoveWord32_OS11},
        {&Toolbar1::TBNth, &Pictures::RemoveNth32, &Pictures::RemoveNth32_OS11},
        {&Toolbar1::TBFormat, &Pictures::New32, &Pictures::New32_OS11},
        {&Toolbar1::iPhoto, &Pictures::icon32x32, &Pictures::icon32_OS111},
        {&Toolbar1::TBGraphic, &Pictures::icons8Graphic32, &Pictures::icons8Graphic32_OS11},
        {&Toolbar1::TBNoGraphic, &Pictures::icons8removeimage32, &Pictures::icons8removeimage32_OS11},
        {&Toolbar1::TBOptions, &Pictures::icons8teamwork32, &Pictures::icons8teamwork32_OS11},
        {&Toolbar1::TBHelp, &Pictures::Help32, &Pictures::Help32_OS11},
    };
    if (theme != 0 && theme != 1)
        return;
    for (const Pair &pair : pairs)
        ToolbarBase::setItemIcon(Toolbar12->*pair.button, theme == 0 ? pair.classic() : pair.newer());
}

void MainWindow::SetGraphicButton(bool enabled)
{
    PictureWindowShown(MainWindowLinks::PictureWindowShown());
    Toolbar12->TBGraphic->setEnabled(enabled);
    // The document picture has changed: a picture window left open shows the new one.
    MainWindowLinks::RedrawPictureWindow();
}

void MainWindow::PictureWindowShown(bool shown)
{
    Toolbar12->TBGraphic->setText(shown ? AppTexts::kGraphicOff() : AppTexts::kGraphicOn());
}

void MainWindow::Toolbar12_Pressed(ToolbarBase *toolbar, QAction *item)
{
    Q_UNUSED(toolbar)
    if (!item)
        return;
    const QString caption = item->text();
    auto is = [&caption](const QString &entry) {
        return caption.compare(entry, Qt::CaseInsensitive) == 0;
    };
    App *app = App::instance();
    UiServices &ui = UiServices::current();
    ClozeDataClass *passage = Globals::ClozeData.get();

    if (is(AppTexts::kNew1())) {
        const auto answer = ui.message(this,
            QStringLiteral("You are going to clear the current Cloze passage. To start a new one, click the EDIT "
                           "button and type a new passage or OPEN a TEXT file."),
            MessageStyle::OkCancel + MessageStyle::Information);
        if (answer == UiServices::OK && app)
            app->NewClozeFile();
    } else if (is(AppTexts::kTBOpenCloze())) {
        if (app)
            app->OpenClozeFile(false);
    } else if (is(AppTexts::kTBOpenText())) {
        if (app)
            app->OpenTextFile();
    } else if (is(AppTexts::kEdit())) {
        TextEditorWindow::instance()->ShowWindow();
    } else if (is(AppTexts::kFileSave2())) {
        if (app)
            app->SaveClozeFile();
    } else if (is(AppTexts::kTBPrint())) {
        if (!passage || passage->SelectedWordCount < 1)
            ui.message(this, AppTexts::kPrintMsg(), MessageStyle::OkOnly);
        else
            MainWindowLinks::ShowLayoutEditorModal();
    } else if (is(AppTexts::kTBReset())) {
        ResetWords();
    } else if (is(AppTexts::kTBRemove())) {
        RemoveSelectedWindow::ShowModalWithin(this);
    } else if (is(AppTexts::kTBRemoveNth())) {
        if (!passage || passage->TotalWordCount < 1)
            ui.message(this, AppTexts::kMsg11(), MessageStyle::OkOnly);
        else
            RemoveNthWindow::ShowModalWithin(this);
    } else if (is(AppTexts::kTBFormat())) {
        MainWindowLinks::ShowScreenFontDialogWithin(this);
    } else if (is(AppTexts::kLoadGraphic1())) {
        // Our own picture browser is always available; a press shows its panel when
        // it is hidden (also after its own close box closed it) and hides it when shown.
        ++Phototoggle;
        if (!Browser()->isVisible())
            Browser()->ShowBrowser();
        else
            Browser()->hide();
    } else if (is(AppTexts::kGraphicClear())) {
        DocumentPicture::Set(QImage(), DocumentPicture::Worksheet::LeftAndRight, DocumentPicture::Change::Edit,
                             DocumentPicture::Display::CloseWindow);
    } else if (is(AppTexts::kGraphicOff())) {
        Toolbar12->TBGraphic->setText(AppTexts::kGraphicOn());
        MainWindowLinks::ClosePictureWindow();
    } else if (is(AppTexts::kGraphicOn())) {
        Toolbar12->TBGraphic->setText(AppTexts::kGraphicOff());
        MainWindowLinks::ShowPictureWindow();
    } else if (is(AppTexts::kOptionsPlayer())) {
        PlayerOptionsWindow::ShowModalWithin(this);
    } else if (is(AppTexts::kTBHelp())) {
        // The same as the Help menu, which reports a missing manual or viewer.
        if (App *app = App::instance())
            app->HelpOblentaHelp_Action();
    }
    // As after a menu command, the menus and the toolbar's buttons follow the
    // document's state now: after a save there is nothing left to save.
    App::EnableMenuItems();
}

// ---- picture well and drops ---------------------------------------------------------------

void MainWindow::Canvas1_Paint()
{
    Canvas1->update();
}

void MainWindow::TakeDroppedPicture(const QImage &picture)
{
    DocumentPicture::Set(picture, DocumentPicture::Worksheet::LeftAndRight, DocumentPicture::Change::Edit,
                         DocumentPicture::Display::CloseWindow);
}

bool MainWindow::Event_DropObject(const QMimeData *data)
{
    const QString file = DeferredDrop::FirstLocalFile(data);
    if (!file.isEmpty() && IsClozeExtension(NameExtension(file)) && !DeferredDrop::CarriesPicture(data)) {
        App *app = App::instance();
        if (!app || !Globals::ClozeData)
            return false;
        // Exactly as a document handed over by the desktop: the save question
        // first, and only a document the reader accepted becomes the current file.
        app->Event_OpenDocument(file);
        Canvas1->update();
        return app->ClozeFile == file;
    }
    // A refused picture changes nothing, and the user learns why.
    const PictureFiles::ReadResult read = DeferredDrop::ReadPicture(data, this);
    if (!read.ok())
        return false;
    if (read.picture.isNull()) {
        Canvas1->update();
        return false;
    }
    TakeDroppedPicture(read.picture);
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    bool wanted = data->hasImage();
    const QString file = DeferredDrop::FirstLocalFile(data);
    if (!file.isEmpty()) {
        const QString extension = NameExtension(file);
        wanted = wanted || IsClozeExtension(extension) || IsPictureExtension(extension);
    }
    if (wanted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    // Taken in once the drag has ended: a dropped document's save question must not
    // keep the program the drag came from waiting.
    DeferredDrop::TakeAfterDrag(this, event->mimeData(), [this](const QMimeData *data) { Event_DropObject(data); });
}

// ---- picture browser ----------------------------------------------------------------------

PictureBrowser *MainWindow::Browser()
{
    if (!m_browser)
        m_browser = new PictureBrowser(this);
    return m_browser;
}
