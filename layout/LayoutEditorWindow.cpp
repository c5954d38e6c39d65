#include "layout/LayoutEditorWindow.h"

#include "app/App.h"
#include "app/DocumentPicture.h"
#include "app/GlobalsUi.h"
#include "app/PageSetupText.h"
#include "app/SingleInstance.h"
#include "app/ToolbarLE2.h"
#include "app/UiServices.h"
#include "core/Globals.h"
#include "core/PictureFiles.h"
#include "editing/ColorGroups.h"
#include "editing/DeferredDrop.h"
#include "editing/MainWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "layout/DefaultWorksheetTexts.h"
#include "layout/PrintOutputFile.h"
#include "printing/PrintGraphics.h"
#include "printing/Printing.h"
#include "printing/dialogs/ChangeFormatWindow.h"
#include "printing/dialogs/PrintInfoWindow.h"
#include "printing/dialogs/ReadabilityNthWindow.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

SingleInstance<LayoutEditorWindow> theWindow;

// The message of a picture layout under a style that prints without pictures (Jumble),
// given by the layout wells (the style list takes the same words from the text table).
const char kJumbleLayoutMessage[] = "Only the non-image layout can be used with the Jumble worksheet.";

// The drops the window takes: pictures, and files of cloze documents, JPEG and PNG.
bool IsWantedFile(const QString &file)
{
    static const QStringList extensions = {QStringLiteral("clztext"), QStringLiteral("clz"), QStringLiteral("jpg"),
                                           QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"),
                                           QStringLiteral("png")};
    return extensions.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

// The style list's rows: the style icon in column 0, and no focus frame (the list
// shows no focus ring).
class StyleListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != 0)
            return;
        // The icon stands in a 30-point square at the top-left of the cell, moved down
        // by a twelfth of its height as the style's icon is drawn.
        const QImage icon = Pictures::StyleIconPict();
        if (icon.isNull())
            return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF square(option.rect.left() + 3, option.rect.top() + 1, 30, 30);
        const double scale = square.width() / 36.0;
        painter->drawImage(QRectF(square.left(), square.top() + 3 * scale, icon.width() * scale,
                                  icon.height() * scale),
                           icon);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

// ---- the layout wells and the sample canvas ---------------------------------------------

LayoutEditorWindow::LayoutSelectWell::LayoutSelectWell(int index, LayoutEditorWindow *window, QWidget *parent)
    : QWidget(parent), m_index(index), m_window(window)
{
    setObjectName(QStringLiteral("LayoutSelect%1").arg(index));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void LayoutEditorWindow::LayoutSelectWell::SetImage(const QImage &image)
{
    m_image = image;
    update();
}

void LayoutEditorWindow::LayoutSelectWell::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = m_image.size();
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
                        size.height());
    painter.drawImage(target, m_image);
}

void LayoutEditorWindow::LayoutSelectWell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LayoutEditorWindow::LayoutSelectWell::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_window->LayoutSelect_MouseUp(m_index);
}

LayoutEditorWindow::SampleCanvasWidget::SampleCanvasWidget(LayoutEditorWindow *window, QWidget *parent)
    : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("SampleCanvas"));
    setFocusPolicy(Qt::NoFocus);
}

void LayoutEditorWindow::SampleCanvasWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_window->SampleCanvas_Paint(painter, width(), height());
}

// ---- the single instance ------------------------------------------------------------------

LayoutEditorWindow *LayoutEditorWindow::instance()
{
    return theWindow.getOrCreate([] { (new LayoutEditorWindow)->Event_Opening(); });
}

bool LayoutEditorWindow::exists()
{
    return theWindow.exists();
}

void LayoutEditorWindow::ShowModal()
{
    LayoutEditorWindow *w = instance();
    if (w->isVisible()) {
        w->raise();
        w->activateWindow();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->FitToScreen();
    w->show();
    w->raise();
    w->activateWindow();
    // The window manager frames the window once it is shown: keep the frame on screen.
    QPointer<LayoutEditorWindow> guard(w);
    QTimer::singleShot(150, w, [guard] {
        if (guard)
            guard->FitToScreen();
    });

    QEventLoop loop;
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void LayoutEditorWindow::CloseWindow()
{
    if (LayoutEditorWindow *w = theWindow.get())
        w->close();
}

LayoutEditorWindow::LayoutEditorWindow()
{
    theWindow.claim(this);
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

LayoutEditorWindow::~LayoutEditorWindow()
{
    if (theWindow.release(this)) {
        // However the window ended, the application no longer sees it open.
        if (App *app = App::instance())
            app->LayoutWindowVisible = false;
    }
}

// ---- building -----------------------------------------------------------------------------

void LayoutEditorWindow::Layout()
{
    setWindowTitle(AppTexts::kTitleLayoutEd());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

void LayoutEditorWindow::CreateControls()
{
    // The content keeps its design size; on a small screen it scrolls.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("LayoutEditorScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("LayoutEditorContent"));
    m_content->setFixedSize(kDesignWidth, kDesignHeight);
    m_scroll->setWidget(m_content);
    setCentralWidget(m_scroll);

    // In the order of the design: a later control lies above an earlier one.
    CreateStatusStrip();
    CreateStyleList();
    CreateSampleCanvas();
    CreateLayoutWell(0, 20);
    CreateLayoutWell(1, 130);
    CreateDescription();
    CreateToolbar();
    CreatePictureWell();
    CreateLayoutWell(2, 240);
    CreateCancelButton();

    m_content->installEventFilter(this);
    FitToScreen();
}

void LayoutEditorWindow::CreateStatusStrip()
{
    Rectangle1 = new QFrame(m_content);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    MakeWhiteBox(Rectangle1);
    // One point past the window's left, right and bottom edges: only its top line
    // shows, across the whole window.
    Rectangle1->setGeometry(-1, 747, kDesignWidth + 2, 22);
    Rectangle1_Open();

    // The strip's labels take a font of size 12 in the window's own units, so they
    // fit the 21 visible points of the strip on any screen.
    auto makeLabel = [this](const char *name, const QString &text, Qt::Alignment alignment) {
        auto *label = new QLabel(m_content);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
        return label;
    };
    StaticText1 = makeLabel("StaticText1", AppTexts::kFilename(), Qt::AlignRight);
    StaticText1->setGeometry(24, 749, 143, 16);
    FileNameEditField = makeLabel("FileNameEditField", AppTexts::kFilename(), Qt::AlignLeft);
    // As wide as the strip allows: a long file name is shortened in the middle.
    FileNameEditField->setGeometry(182, 749, kDesignWidth - 182 - 24, 16);
}

void LayoutEditorWindow::CreateStyleList()
{
    const QVector<QStringList> rows = StyleRows();
    WorkSheetTypeListBox = new QTableWidget(int(rows.size()), 3, m_content);
    QTableWidget *list = WorkSheetTypeListBox;
    list->setObjectName(QStringLiteral("WorkSheetTypeListBox"));
    list->setGeometry(739, 20, 265, 430);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(kStyleRowHeight);
    list->horizontalHeader()->setMinimumSectionSize(0);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->horizontalHeader()->resizeSection(0, kStyleIconColumnWidth);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    list->horizontalHeader()->resizeSection(2, 0);
    list->setColumnHidden(2, true); // the description, shown below the list instead
    list->horizontalHeader()->setSectionsMovable(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->setSortingEnabled(false);
    list->setTabKeyNavigation(false);
    list->setItemDelegate(new StyleListDelegate(list));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).value(c));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            list->setItem(r, c, item);
        }
    }
    list->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { WorkSheetTypeListBox_Change(); });
}

void LayoutEditorWindow::CreateSampleCanvas()
{
    SampleCanvas = new SampleCanvasWidget(this, m_content);
    SampleCanvas->setGeometry(117, 20, 610, 710);
}

void LayoutEditorWindow::CreateLayoutWell(int index, int top)
{
    auto *well = new LayoutSelectWell(index, this, m_content);
    well->setGeometry(20, top, 85, 98);
    m_wells[index] = well;
    // The well of the picture at the right is never offered.
    if (index == 2) {
        well->setVisible(false);
        well->setEnabled(false);
    }
}

void LayoutEditorWindow::CreateDescription()
{
    StyleDescImageWell = new QFrame(m_content);
    StyleDescImageWell->setObjectName(QStringLiteral("StyleDescImageWell"));
    StyleDescImageWell->setFrameShape(QFrame::StyledPanel);
    StyleDescImageWell->setFrameShadow(QFrame::Sunken);
    StyleDescImageWell->setGeometry(739, 660, 265, 70);

    StyleDescriptionStaticText = new QLabel(m_content);
    StyleDescriptionStaticText->setObjectName(QStringLiteral("StyleDescriptionStaticText"));
    StyleDescriptionStaticText->setTextFormat(Qt::PlainText);
    StyleDescriptionStaticText->setWordWrap(true);
    StyleDescriptionStaticText->setAlignment(Qt::AlignCenter);
    StyleDescriptionStaticText->setTextInteractionFlags(Qt::NoTextInteraction);
    StyleDescriptionStaticText->setGeometry(759, 670, 225, 49);
    StyleDescriptionStaticText_Open();
}

void LayoutEditorWindow::CreateToolbar()
{
    Toolbar21 = new ToolbarLE2(this);
    addToolBar(Qt::TopToolBarArea, Toolbar21);
    connect(Toolbar21, &ToolbarBase::Pressed, this, &LayoutEditorWindow::Toolbar21_Pressed);
}

void LayoutEditorWindow::CreatePictureWell()
{
    Canvas1 = new PictureCanvas(m_content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(739, 462, 265, 186);
}

void LayoutEditorWindow::CreateCancelButton()
{
    CancelBtn = new QPushButton(AppTexts::kCancel(), m_content);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    CancelBtn->setDefault(false);
    CancelBtn->setGeometry(20, 702, 85, 28); // its foot level with the sample page's
    connect(CancelBtn, &QPushButton::clicked, this, &LayoutEditorWindow::CancelBtn_Pressed);
    // Escape presses Cancel.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CancelBtn, &QPushButton::click);
}

LayoutEditorWindow::LayoutSelectWell *LayoutEditorWindow::LayoutSelect(int index) const
{
    return index >= 0 && index < 3 ? m_wells[index] : nullptr;
}

// ---- window size --------------------------------------------------------------------------

QSize LayoutEditorWindow::FittedWindowSize(const QSize &design, const QRect &available, const QMargins &frame)
{
    if (!available.isValid())
        return design;
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    // Never smaller than a window that still shows its toolbar and some content.
    return QSize(std::max(320, std::min(design.width(), width)), std::max(240, std::min(design.height(), height)));
}

void LayoutEditorWindow::FitToScreen()
{
    QWidget *front = MainWindow::maybeInstance();
    QScreen *screen = front && front->screen() ? front->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();

    // The frame is known once the window is shown; before that the main window's tells.
    QMargins frame;
    const QWidget *framed = isVisible() ? static_cast<const QWidget *>(this) : front;
    if (framed && framed->isVisible()) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }

    const int toolbar = Toolbar21 ? Toolbar21->sizeHint().height() : 0;
    const QSize design(kDesignWidth, kDesignHeight + toolbar);
    const QSize size = FittedWindowSize(design, available, frame);
    setFixedSize(size);

    if (!available.isValid())
        return;
    // Centred over the window in front, kept inside the available area.
    const QRect around = front && front->isVisible() ? front->frameGeometry() : available;
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    int x = around.center().x() - outer.width() / 2;
    int y = around.center().y() - outer.height() / 2;
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    move(x, y);
}

LayoutEditorWindow::Sizes LayoutEditorWindow::SizeRule(int windowWidth, int canvasLeft, int canvasHeight)
{
    Sizes s;
    // Height x 0.772, cut toward zero, in whole numbers so 710 gives exactly 548.
    s.canvasWidth = int(int64_t(canvasHeight) * 772 / 1000);
    s.listLeft = canvasLeft + s.canvasWidth + 11;
    s.listWidth = windowWidth - s.listLeft - 11;
    s.labelLeft = s.listLeft + 8;
    s.labelWidth = s.listWidth - 8;
    return s;
}

void LayoutEditorWindow::SetSizes()
{
    const Sizes s = SizeRule(m_content->width(), SampleCanvas->x(), SampleCanvas->height());
    SampleCanvas->setGeometry(SampleCanvas->x(), SampleCanvas->y(), s.canvasWidth, SampleCanvas->height());
    auto place = [](QWidget *w, int left, int width) { w->setGeometry(left, w->y(), width, w->height()); };
    place(WorkSheetTypeListBox, s.listLeft, s.listWidth);
    place(Canvas1, s.listLeft, s.listWidth);
    place(StyleDescImageWell, s.listLeft, s.listWidth);
    place(StyleDescriptionStaticText, s.labelLeft, s.labelWidth);
}

void LayoutEditorWindow::SaveSizeInfo()
{
    fieldHeight = SampleCanvas->height();
}

// ---- status strip -------------------------------------------------------------------------

void LayoutEditorWindow::Rectangle1_Open()
{
    SetStripColour(ColorGroupText());
}

// The description label opens after the strip, so in the light appearance the strip
// keeps the content background rather than the text colour it got first.
void LayoutEditorWindow::StyleDescriptionStaticText_Open()
{
    SetStripColour(ColorGroupTB1());
}

// The strip takes the colour of the appearance once, when the window opens: the text
// background in the dark appearance, `light` in the light one.
void LayoutEditorWindow::SetStripColour(const ColorGroup &light)
{
    QPalette palette = Rectangle1->palette();
    palette.setColor(QPalette::Window, StripColour(ColorGroupTB(), light));
    Rectangle1->setPalette(palette);
    Rectangle1->update();
}

void LayoutEditorWindow::ShowFileName(const QString &name)
{
    const QFontMetrics metrics(FileNameEditField->font());
    FileNameEditField->setText(metrics.elidedText(name, Qt::ElideMiddle, FileNameEditField->width()));
}

// ---- window events ------------------------------------------------------------------------

void LayoutEditorWindow::Event_Opening()
{
    // 1. Drops of cloze documents, JPEG and PNG files, and pictures.
    setAcceptDrops(true);
    // 2-3.
    SaveSizeInfo();
    ToolbarTheme(Globals::toolbarthemetype);
    // 4-6.
    SelectStyleRow(-1);
    StyleDescriptionStaticText->setText(AppTexts::kGraphicMsg());
    MissingWords = true;
    // 7-8.
    SetSizes();
    if (App *app = App::instance())
        app->LayoutWindowVisible = true;
    // 9. The main window's file name, "Untitled" included.
    const MainWindow *main = MainWindow::maybeInstance();
    if (main && main->FileNameEditField)
        ShowFileName(main->FileNameEditField->text());
    else
        ShowFileName(QString());
    // 10-12. Every opening starts at the first style without a picture.
    if (!Globals::ClozeData)
        Globals::CreatePassageObjects();
    DrawLayoutSelect(0);
    SelectStyleRow(Printing::Style::StyleOne);
    DrawSample();
    // 13.
    StartupFinished = true;
}

void LayoutEditorWindow::Event_Resized()
{
    if (!StartupFinished)
        return;
    SetSizes();
    SaveSizeInfo();
}

void LayoutEditorWindow::Event_Closing()
{
    if (App *app = App::instance())
        app->LayoutWindowVisible = false;
}

void LayoutEditorWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        Event_Closing();
        if (m_browser)
            m_browser->close();
    }
    event->accept();
}

bool LayoutEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == WorkSheetTypeListBox && event->type() == QEvent::Leave)
        WorkSheetTypeListBox_MouseExit();
    else if (watched == m_content && event->type() == QEvent::Resize)
        Event_Resized();
    return QMainWindow::eventFilter(watched, event);
}

void LayoutEditorWindow::CancelBtn_Pressed()
{
    close();
}

// ---- style list ---------------------------------------------------------------------------

QVector<QStringList> LayoutEditorWindow::StyleRows()
{
    QVector<QStringList> rows;
    for (const QString &line : AppTexts::kStyleListbox().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList cells = line.split(QLatin1Char('\t'));
        while (cells.size() < 3)
            cells.append(QString());
        rows.append(cells);
    }
    return rows;
}

int LayoutEditorWindow::SelectedStyleRow() const
{
    const QModelIndexList rows = WorkSheetTypeListBox->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void LayoutEditorWindow::SelectStyleRow(int row)
{
    if (row < 0 || row >= WorkSheetTypeListBox->rowCount())
        WorkSheetTypeListBox->clearSelection();
    else
        WorkSheetTypeListBox->selectRow(row);
}

void LayoutEditorWindow::WorkSheetTypeListBox_Change()
{
    const int row = SelectedStyleRow();
    if (row < 0)
        return;
    // The rows are the styles in code order: what a row offers follows from its code,
    // whatever the style is called in the user's language.
    const Printing::StyleTraits &style = Printing::Traits(row);
    UiServices &ui = UiServices::current();
    if (Printing::DrawLayoutCode > 0 && !style.picturesAllowed) {
        ui.message(this, AppTexts::kPrintMsg1(), MessageStyle::Question);
        DrawLayoutSelect(0);
    }
    StyleDescriptionStaticText->setText(WorkSheetTypeListBox->item(row, 2)->text());
    MissingWords = style.gapFormats;
    Printing::StyleCode = row;
    if (style.readabilityCopy)
        ReadabilityNthWindow::ShowModalWithin(this);
    SampleCanvas->update();
    // The style's own title, heading and instructions; the author typed in the Info
    // dialog stays (the opening starts without one).
    const QString author = StartupFinished && Globals::PrintData ? Globals::PrintData->AuthorText : QString();
    DrawSample();
    if (!author.isEmpty() && Globals::PrintData)
        Globals::PrintData->AuthorText = author;
}

void LayoutEditorWindow::WorkSheetTypeListBox_MouseExit()
{
    StyleDescriptionStaticText->setText(AppTexts::kGraphicMsg());
}

void LayoutEditorWindow::TakeStyleName()
{
    const int row = SelectedStyleRow();
    if (row >= 0)
        Printing::StyleName = WorkSheetTypeListBox->item(row, 1)->text();
    Printing::MarginSize = 25;
}

void LayoutEditorWindow::DrawSample()
{
    TakeStyleName();
    LoadPrintData(Printing::StyleName);
}

void LayoutEditorWindow::LoadPrintData(const QString &)
{
    // The style comes from the printing state, the language from the user's locale.
    const QString language = Globals::FindLocale();
    Globals::SamplePrintData = std::make_shared<PrintDataClass>();
    Globals::PrintData = std::make_shared<PrintDataClass>();
    DefaultWorksheetTexts::Fill(*Globals::SamplePrintData, language, Printing::StyleCode);
    DefaultWorksheetTexts::Fill(*Globals::PrintData, language, Printing::StyleCode);
}

// ---- sample page --------------------------------------------------------------------------

QString LayoutEditorWindow::SamplePictureName()
{
    return Pictures::previewName(Globals::FindLocale(), int(std::clamp<int64_t>(Printing::DrawLayoutCode, -1, 99)),
                                 int(std::clamp<int64_t>(Printing::StyleCode, -1, 99)));
}

void LayoutEditorWindow::SampleCanvas_Paint(QPainter &painter, int width, int height) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString name = SamplePictureName();
    if (!name.isEmpty()) {
        const QImage page = Pictures::byName(name);
        // Every preview is drawn from the size of the first French one.
        const QImage reference = Pictures::PreviewFrench1();
        if (!page.isNull() && !reference.isNull())
            painter.drawImage(QRectF(0, 0, width, height), page,
                              QRectF(0, 0, reference.width(), reference.height()));
    }
    // The page frame of the border setting, in the black a worksheet prints in.
    painter.setBrush(Qt::NoBrush);
    if (Globals::printborder) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRoundedRect(QRectF(10, 10, width - 20, height - 20), 10, 10);
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    }
}

// ---- picture layouts ----------------------------------------------------------------------

void LayoutEditorWindow::LayoutSelect_MouseUp(int index)
{
    if (index > 0 && !Printing::Traits(Printing::StyleCode).picturesAllowed) {
        UiServices::current().message(this, QString::fromLatin1(kJumbleLayoutMessage),
                                      MessageStyle::Question);
    } else if (!Globals::ClipArt.isNull()) {
        Printing::LeftImage = Globals::ClipArt;
        DrawLayoutSelect(index);
    } else if (index == 0) {
        DrawLayoutSelect(0);
    } else if (index == 1) {
        Globals::MessageOK(QStringLiteral("Cloze Alert"), QStringLiteral("You need to load an Image for this option"),
                           QString());
    }
    SampleCanvas->update();
}

void LayoutEditorWindow::DrawLayoutSelect(int64_t code)
{
    switch (code) {
    case 0:
        m_wells[0]->SetImage(Pictures::LayoutSelNoImagePict());
        m_wells[1]->SetImage(Pictures::LayoutLeftImagePict());
        break;
    case 1:
        m_wells[0]->SetImage(Pictures::LayoutNoImagePict());
        m_wells[1]->SetImage(Pictures::LayoutSelLeftImagePict());
        break;
    case 2:
        m_wells[0]->SetImage(Pictures::LayoutNoImagePict());
        m_wells[1]->SetImage(Pictures::LayoutLeftImagePict());
        break;
    default:
        break;
    }
    Printing::DrawLayoutCode = code;
}

// ---- toolbar ------------------------------------------------------------------------------

void LayoutEditorWindow::ToolbarTheme(int64_t theme)
{
    if (theme != 0 && theme != 1)
        return;
    const bool classic = theme == 0;
    ToolbarBase::setItemIcon(Toolbar21->TB2Format, classic ? Pictures::New32() : Pictures::New32_OS11());
    ToolbarBase::setItemIcon(Toolbar21->TB2Photos, classic ? Pictures::icon32x32() : Pictures::icon32_OS111());
    ToolbarBase::setItemIcon(Toolbar21->TB2Info, classic ? Pictures::Help32() : Pictures::Help32_OS11());
    ToolbarBase::setItemIcon(Toolbar21->TB2Print, classic ? Pictures::icons8print32() : Pictures::icons8print32_OS11());
}

void LayoutEditorWindow::Toolbar21_Pressed(ToolbarBase *, QAction *item)
{
    if (!item)
        return;
    const QString caption = item->text();
    auto is = [&caption](const QString &text) { return caption.compare(text, Qt::CaseInsensitive) == 0; };
    if (is(AppTexts::kTBFormat()))
        RunFormat();
    else if (is(AppTexts::kLoadGraphic1()))
        RunPhotos();
    else if (is(AppTexts::kTBPrint()))
        RunPrint();
    else if (is(AppTexts::kTBinfo()))
        RunInfo();
}

void LayoutEditorWindow::RunFormat()
{
    ChangeFormatWindow::ShowModalWithin(this);
    // The formats changed; the worksheet texts typed in Info stay as they are.
    TakeStyleName();
}

void LayoutEditorWindow::RunPhotos()
{
    // Our own picture browser is always available; a press shows it when it is hidden
    // (also after its own close box closed it) and hides it when shown. It belongs to
    // this window, so the modal editor does not block it.
    if (!m_browser) {
        // The editor is modal: the Window menu cannot be reached while it is open, so
        // its browser adds no entry there (the main window's browser has the one).
        m_browser = new PictureBrowser(this, /*windowsMenuEntry=*/false);
        m_browser->SetUseHandler([this](const QMimeData *data) { Event_DropObject(data); });
        // A picture from the chooser is shown at once in this window's well too.
        connect(m_browser, &PictureBrowser::PictureChosen, Canvas1, qOverload<>(&QWidget::update));
        // Over the sample page, clear of the picture well that its pictures go to.
        m_browser->move(SampleCanvas->mapToGlobal(QPoint(24, 24)));
    }
    ++Phototoggle;
    if (!m_browser->isVisible())
        m_browser->ShowBrowser();
    else
        m_browser->hide();
    Canvas1->update();
}

void LayoutEditorWindow::ApplyPageSetup(QPrinter &printer)
{
    bool applied = false;
    if (!Printing::PrintSetupString.isEmpty())
        applied = PageSetupText::apply(Printing::PrintSetupString, printer);
    if (!applied && Printing::PrintSetup)
        PageSetupText::applyLayout(*Printing::PrintSetup, printer);
    printer.setFullPage(true);
}

void LayoutEditorWindow::RunPrint()
{
    // The page setup comes first while none is stored; printing goes on whether or not
    // it was accepted.
    if (Printing::PrintSetupString.isEmpty()) {
        if (App *app = App::instance())
            app->GetPageSetup();
    }
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageSetup(printer);
    if (!UiServices::current().printDialog(this, &printer))
        return;
    printer.setFullPage(true);

    if (!Globals::ClozeData)
        Globals::CreatePassageObjects();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Printing::PrintResult result = Printing::PrintResult::DeviceFailed;
    {
        // A print to a file replaces the file only once the whole worksheet is in it:
        // a full disk or a job stopped half way leaves the old file, or none, and
        // nothing of the job is left by the time the user is told.
        PrintOutputFile output(printer);
        if (output.isReady()) {
            PrintGraphics g(&printer);
            Printing::BuildClozeForPrint(g, *Globals::ClozeData);
            result = Printing::PrintCloze(g);
            g.End();
        }
        if (result == Printing::PrintResult::Printed && !output.commit())
            result = Printing::PrintResult::DeviceFailed;
    }
    QApplication::restoreOverrideCursor();
    if (result != Printing::PrintResult::Printed && result != Printing::PrintResult::NothingToPrint)
        UiServices::current().message(this, Printing::PrintResultMessage(result),
                                      result == Printing::PrintResult::DeviceFailed ? MessageStyle::Stop
                                                                                    : MessageStyle::Caution);
}

void LayoutEditorWindow::RunInfo()
{
    PrintInfoWindow::ShowModalWithin(this, MissingWords);
    // The border may have changed: the sample shows it at once.
    SampleCanvas->update();
}

// ---- picture well and drops ---------------------------------------------------------------

bool LayoutEditorWindow::TakeDroppedPicture(const QMimeData *data, DocumentPicture::Display display)
{
    // The old picture stays; a picture that was offered and refused says why.
    const PictureFiles::ReadResult read = DeferredDrop::ReadPicture(data, this);
    if (read.picture.isNull()) {
        Canvas1->update();
        return false;
    }

    DocumentPicture::Set(read.picture, DocumentPicture::Worksheet::LeftAndRight, DocumentPicture::Change::Edit,
                         display);
    Canvas1->update();
    return true;
}

bool LayoutEditorWindow::Event_DropObject(const QMimeData *data)
{
    return TakeDroppedPicture(data, DocumentPicture::Display::CloseWindow);
}

bool LayoutEditorWindow::Canvas1_DropObject(const QMimeData *data)
{
    // On the well, the main toolbar's picture button and the picture window follow only
    // while the main window shows a passage.
    const MainWindow *main = MainWindow::maybeInstance();
    const bool passageShown = main && main->ClozePassageEditField
        && !main->ClozePassageEditField->toPlainText().isEmpty();
    using DocumentPicture::Display;
    return TakeDroppedPicture(data, passageShown ? Display::CloseWindow : Display::Unchanged);
}

void LayoutEditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QString file = DeferredDrop::FirstLocalFile(data);
    if (data->hasImage() || (!file.isEmpty() && IsWantedFile(file)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutEditorWindow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    const QPoint at = Canvas1->mapFrom(this, event->position().toPoint());
    const bool onWell = Canvas1->rect().contains(at);
    // Taken in once the drag has ended: the message about a file that is no picture
    // must not keep the program the drag came from waiting.
    DeferredDrop::TakeAfterDrag(this, event->mimeData(), [this, onWell](const QMimeData *data) {
        if (onWell)
            Canvas1_DropObject(data);
        else
            Event_DropObject(data);
    });
}

// ---- word arrays --------------------------------------------------------------------------

void LayoutEditorWindow::SeparateWordList(const QString &text)
{
    QVector<QString> &words = Printing::LastTextWords;
    words = QVector<QString>(1);
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (!current.isEmpty())
                words.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last word counts too, though no separator follows it.
    if (!current.isEmpty())
        words.append(current);
}

void LayoutEditorWindow::SeparateWords(const QString &text)
{
    QVector<QString> &words = Printing::BodyTextWords;
    words = QVector<QString>(1);
    if (text.isEmpty())
        return;
    QString t = text;
    t.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral(" \n "));
    for (const QString &field : t.split(QLatin1Char(' ')))
        words.append(field);
}
