#include "editing/ListEditorWindow.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"
#include "app/SingleInstance.h"
#include "app/Toolbar3.h"
#include "app/UiServices.h"
#include "core/Globals.h"
#include "core/WordListFiles.h"
#include "editing/ColorGroups.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

SingleInstance<ListEditorWindow> theListEditor;

// The content area as designed, and the window's size limits, in points.
constexpr int kDesignWidth = 360;
constexpr int kDesignHeight = 438;
constexpr int kStripHeight = 22;

QString DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString FilterOf(const FileTypes::FileTypePtr &type)
{
    return type ? FileTypes::DialogFilter(type->Name) : QString();
}

} // namespace

// The rows' cell editor: rows 20 high, and every key that changes the text being
// typed tells the window, so the list counts as changed from the first letter on.
//
// The editor is a framed field. Qt's own is frameless under the Fusion style, and
// paints the background colour over the row's selection highlight: a new, empty row
// open for typing then looks like no row at all.
class ListCellDelegate : public QStyledItemDelegate
{
public:
    ListCellDelegate(ListEditorWindow *window, QObject *parent)
        : QStyledItemDelegate(parent), m_window(window)
    {
        // An editor closed by the view (Return, Escape, a click elsewhere) is done with.
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget *editor) {
            if (m_editor == editor)
                m_editor.clear();
        });
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setFrame(true);
            m_editor = line;
            QObject::connect(line, &QLineEdit::textEdited, m_window,
                             [window = m_window] { window->WordListBox_CellTextChange(); });
        }
        return editor;
    }

    // The frame needs a little more height than a row has: the field stands over the
    // middle of its row, as high as its text needs, and stays within the list.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        QRect field = editor->geometry();
        const int height = std::max(field.height(), editor->minimumSizeHint().height());
        field.setTop(field.center().y() - height / 2);
        field.setHeight(height);
        if (const QWidget *list = editor->parentWidget()) {
            field.moveTop(std::min(field.top(), list->height() - height));
            field.moveTop(std::max(field.top(), 0));
        }
        editor->setGeometry(field);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(20, option.fontMetrics.height() + 4));
        return size;
    }

    // Hands the text of an open cell editor to its row and closes the editor.
    void commitOpenEditor()
    {
        if (QLineEdit *editor = m_editor.data()) {
            m_editor.clear();
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

private:
    ListEditorWindow *m_window;
    mutable QPointer<QLineEdit> m_editor;
};

// ---- the single instance --------------------------------------------------------------

ListEditorWindow *ListEditorWindow::instance()
{
    return theListEditor.getOrCreate([] { (new ListEditorWindow)->Event_Open(); });
}

ListEditorWindow *ListEditorWindow::maybeInstance()
{
    return theListEditor.get();
}

bool ListEditorWindow::exists()
{
    return theListEditor.exists();
}

ListEditorWindow::ListEditorWindow()
{
    theListEditor.claim(this);
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

ListEditorWindow::~ListEditorWindow()
{
    if (!m_closed)
        Event_Close();
    theListEditor.release(this);
}

// ---- building ---------------------------------------------------------------------------

void ListEditorWindow::Layout()
{
    setWindowTitle(AppTexts::kTitleListEd());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

void ListEditorWindow::CreateControls()
{
    Toolbar31 = new Toolbar3(this);
    addToolBar(Toolbar31);
    connect(Toolbar31, &ToolbarBase::Pressed, this, &ListEditorWindow::Toolbar31_Pressed);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("ListEditorContent"));
    m_content->setMinimumSize(350, kDesignHeight);
    m_content->setMaximumSize(480, 768);
    m_content->resize(kDesignWidth, kDesignHeight);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);

    WordListBox = new QListWidget(m_content);
    WordListBox->setObjectName(QStringLiteral("WordListBox"));
    WordListBox->setFrameShape(QFrame::StyledPanel);
    WordListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    WordListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    WordListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WordListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WordListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    WordListBox->setDragDropMode(QAbstractItemView::NoDragDrop);
    WordListBox->setSortingEnabled(false);
    WordListBox->setUniformItemSizes(true);
    WordListBox->setToolTip(QStringLiteral("Double-Click to Edit"));
    m_delegate = new ListCellDelegate(this, WordListBox);
    WordListBox->setItemDelegate(m_delegate);
    WordListBox_Open();
    connect(WordListBox, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const QRect cell = WordListBox->visualRect(index);
        const QPoint at = WordListBox->viewport()->mapFromGlobal(QCursor::pos());
        WordListBox_CellClick(index.row(), index.column(), at.x() - cell.left(), at.y() - cell.top());
    });
    connect(WordListBox, &QAbstractItemView::doubleClicked, this, [this] { WordListBox_DoubleClick(); });
    // The strip and Delete Word follow the selection, also when the arrow keys move it.
    connect(WordListBox, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_closed) {
            UpdateStats();
            EnableToolbar();
        }
    });

    Rectangle1 = new QFrame(m_content);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFrameShape(QFrame::Box);
    Rectangle1->setLineWidth(1);
    Rectangle1->setAutoFillBackground(true);
    Rectangle1_Open();

    // The strip's texts take a font of 12 in the window's own units, one per pixel,
    // so they fit their 16-high fields on every screen.
    auto makeLabel = [this](const char *name, const QString &text, Qt::Alignment alignment) {
        auto *label = new QLabel(m_content);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(alignment | Qt::AlignVCenter);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
        return label;
    };
    StaticText2 = makeLabel("StaticText2", AppTexts::kMsgTextEdit2(), Qt::AlignRight);
    SelectedEditField = makeLabel("SelectedEditField", QStringLiteral("0"), Qt::AlignLeft);
    StaticText3 = makeLabel("StaticText3", AppTexts::kWords(), Qt::AlignRight);
    TotalWordsEditField = makeLabel("TotalWordsEditField", QStringLiteral("00000"), Qt::AlignLeft);

    Rectangle2 = new QFrame(m_content);
    Rectangle2->setObjectName(QStringLiteral("Rectangle2"));
    Rectangle2->setFrameShape(QFrame::Box);
    Rectangle2->setLineWidth(1);
    Rectangle2->setAutoFillBackground(true);
    {
        QPalette palette = Rectangle2->palette();
        palette.setColor(QPalette::Window, QColor(9, 9, 9));
        Rectangle2->setPalette(palette);
    }

    // The window narrows no further than the strip's captions allow.
    m_content->setMinimumWidth(std::max(350, kDesignWidth - 138 + StaticText2->sizeHint().width() + 2));
    PlaceControls();
    resize(kDesignWidth, kDesignHeight + Toolbar31->sizeHint().height());
    // The window keeps to the list's limits (the toolbar above it): wider or taller,
    // the list and its strip would end short of the window's edges.
    setMaximumSize(m_content->maximumWidth(), m_content->maximumHeight() + Toolbar31->sizeHint().height());
}

// The list follows all four edges; the strip stretches along the bottom edge and the
// texts in it keep their distance from the right and bottom edges.
void ListEditorWindow::PlaceControls()
{
    const int w = m_content->width();
    const int h = m_content->height();
    const int right = w - kDesignWidth;   // how far the right edge has moved
    const int bottom = h - kDesignHeight; // how far the bottom edge has moved
    WordListBox->setGeometry(0, 0, w, 417 + bottom);
    Rectangle1->setGeometry(-1, 417 + bottom, w + 2, kStripHeight);
    // "Selected Words:" keeps its right edge; a longer caption grows to the left.
    const int labelWidth = std::max(132, StaticText2->sizeHint().width());
    StaticText2->setGeometry(138 + right - labelWidth, 419 + bottom, labelWidth, 16);
    SelectedEditField->setGeometry(144 + right, 419 + bottom, 40, 16);
    StaticText3->setGeometry(196 + right, 419 + bottom, 71, 16);
    TotalWordsEditField->setGeometry(272 + right, 419 + bottom, 45, 16);
    Rectangle2->setGeometry(340 + right, 418 + bottom, 20, 20);
}

void ListEditorWindow::Rectangle1_Open()
{
    // Filled once, when the window opens.
    QPalette palette = Rectangle1->palette();
    palette.setColor(QPalette::Window, StripColour(ColorGroupTB(), ColorGroupTB1()));
    Rectangle1->setPalette(palette);
}

void ListEditorWindow::WordListBox_Open()
{
    // Rows are 20 high (ListCellDelegate::sizeHint), taller only when the font needs it.
}

bool ListEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        PlaceControls();
    return QMainWindow::eventFilter(watched, event);
}

// ---- window events ----------------------------------------------------------------------

void ListEditorWindow::Event_Open()
{
    Globals::UpdateWindowsMenu(true, this);
    ListModified = false;
    Globals::EditingCustomList = true;
    // File > Export > Custom List becomes available.
    App::EnableMenuItems();
    ToolbarTheme(Globals::toolbarthemetype);
    EnableToolbar();
}

void ListEditorWindow::Event_Close()
{
    m_closed = true;
    theListEditor.release(this); // the next New Custom List builds a fresh, empty editor
    Globals::UpdateWindowsMenu(false, this);
    Globals::EditingCustomList = false;
    App::EnableMenuItems();
}

bool ListEditorWindow::Event_CancelClose()
{
    CommitCellEditor();
    return !AskToSaveChanges();
}

void ListEditorWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void ListEditorWindow::ShowWindow()
{
    // A minimised editor comes back as it was: what follows (a load and its question
    // about unsaved rows) must happen in sight.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// ---- rows and strip -------------------------------------------------------------------

QStringList ListEditorWindow::Rows() const
{
    QStringList rows;
    rows.reserve(WordListBox->count());
    for (int r = 0; r < WordListBox->count(); ++r)
        rows << WordListBox->item(r)->text();
    return rows;
}

int ListEditorWindow::SelectedRow() const
{
    const QList<QListWidgetItem *> selected = WordListBox->selectedItems();
    return selected.isEmpty() ? -1 : WordListBox->row(selected.constFirst());
}

void ListEditorWindow::UpdateStats()
{
    TotalWordsEditField->setText(QString::number(WordListBox->count()));
    const int row = SelectedRow();
    SelectedEditField->setText(row < 0 ? QString() : QString::number(row + 1));
}

void ListEditorWindow::EnableToolbar()
{
    Toolbar31->ToolItem1->setEnabled(ListModified);
    // Delete Word removes the selected row: without one it has nothing to do.
    Toolbar31->ToolItem4->setEnabled(SelectedRow() >= 0);
    Toolbar31->update();
}

void ListEditorWindow::ToolbarTheme(int64_t theme)
{
    if (theme == 0) {
        ToolbarBase::setItemIcon(Toolbar31->ToolItem1, Pictures::icons8save32());
        ToolbarBase::setItemIcon(Toolbar31->ToolItem2, Pictures::icons8plus_32());
        ToolbarBase::setItemIcon(Toolbar31->ToolItem4, Pictures::icons8Minus_32());
    } else if (theme == 1) {
        ToolbarBase::setItemIcon(Toolbar31->ToolItem1, Pictures::icons8save32_OS11());
        ToolbarBase::setItemIcon(Toolbar31->ToolItem2, Pictures::icons8plus_32_OS11());
        ToolbarBase::setItemIcon(Toolbar31->ToolItem4, Pictures::icons8Minus_32_OS11());
    }
}

// ---- handlers -----------------------------------------------------------------------------

void ListEditorWindow::Toolbar31_Pressed(ToolbarBase *toolbar, QAction *item)
{
    Q_UNUSED(toolbar)
    if (!item)
        return;
    const QString caption = item->text();
    auto is = [&caption](const QString &entry) { return caption.compare(entry, Qt::CaseInsensitive) == 0; };
    if (is(AppTexts::kFileSave2()))
        SaveListFile(); // also without a selected row: the whole list is saved
    else if (is(AppTexts::kAddWord()))
        AddWord();
    else if (is(AppTexts::kAddWord1()))
        DeleteWord();
}

void ListEditorWindow::AddWord()
{
    CommitCellEditor();
    // A last row still empty (Add Word pressed twice) is the one to type in: a second
    // empty row would stay behind as an empty word of the list.
    QListWidgetItem *row = WordListBox->count() > 0 ? WordListBox->item(WordListBox->count() - 1) : nullptr;
    if (!row || !row->text().isEmpty()) {
        row = new QListWidgetItem;
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        WordListBox->addItem(row);
    }
    WordListBox->setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
    WordListBox->scrollToItem(row);
    WordListBox->editItem(row);
    UpdateStats();
    ListModified = true;
    EnableToolbar();
}

void ListEditorWindow::DeleteWord()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CommitCellEditor();
    delete WordListBox->takeItem(row);
    const int last = WordListBox->count() - 1;
    if (last >= 0) {
        WordListBox->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
    } else {
        WordListBox->clearSelection();
        WordListBox->setCurrentRow(-1);
    }
    UpdateStats();
    ListModified = true;
    EnableToolbar();
}

bool ListEditorWindow::WordListBox_CellClick(int row, int column, int x, int y)
{
    Q_UNUSED(column)
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (row >= 0 && row < WordListBox->count())
        WordListBox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    UpdateStats();
    EnableToolbar();
    return false;
}

void ListEditorWindow::WordListBox_DoubleClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return; // no row to edit
    WordListBox->editItem(WordListBox->item(row));
    ListModified = true;
    EnableToolbar();
}

void ListEditorWindow::WordListBox_CellTextChange()
{
    if (ListModified)
        return;
    ListModified = true;
    EnableToolbar();
}

void ListEditorWindow::CommitCellEditor()
{
    if (m_delegate)
        m_delegate->commitOpenEditor();
}

// ---- file operations ----------------------------------------------------------------------

bool ListEditorWindow::AskToSaveChanges()
{
    if (!ListModified)
        return true;
    switch (UiServices::current().message(this, QStringLiteral("Save text first ?"),
                                          MessageStyle::YesNoCancel + MessageStyle::Question)) {
    case UiServices::Yes:
        // Only a list that was really written may be let go.
        return SaveListFile();
    case UiServices::No:
        return true;
    default:
        return false;
    }
}

bool ListEditorWindow::SaveListFile()
{
    return WriteRows(QStringLiteral("New list.lst"), FileTypes::ApplicationList(), WordListFiles::SaveList);
}

bool ListEditorWindow::ExportList()
{
    return WriteRows(QStringLiteral("New list.txt"), FileTypes::Text(), WordListFiles::ExportText);
}

bool ListEditorWindow::WriteRows(const QString &suggestedName, const FileTypes::FileTypePtr &type,
                                 CoreResult (*write)(const QString &, const QStringList &))
{
    CommitCellEditor();
    UiServices &ui = UiServices::current();
    const QString file = ui.saveFile(this, AppTexts::kFileSaveTitle(), AppTexts::kFileSave8(), DesktopFolder(),
                                     suggestedName, FilterOf(type));
    if (file.isEmpty())
        return false;
    // A list the file cannot hold (a word too long for its record, too many words) is
    // refused before the file is touched, with a message saying why; the list stays
    // as it is, still marked as changed.
    const CoreResult result = write(file, Rows());
    if (result.status == CoreResult::Refused) {
        ui.message(this, result.message, result.styleCode);
        return false;
    }
    if (!result.ok()) {
        ui.message(this, AppTexts::kFileSaveProb(), MessageStyle::OkOnly);
        return false;
    }
    ListModified = false;
    EnableToolbar();
    return true;
}

bool ListEditorWindow::LoadCustomList(const QString &file)
{
    return ReplaceRows(WordListFiles::LoadList(file));
}

bool ListEditorWindow::ImportCustomList(const QString &file)
{
    return ReplaceRows(WordListFiles::ImportText(file));
}

bool ListEditorWindow::ReplaceRows(const WordListFiles::ReadResult &read)
{
    UiServices &ui = UiServices::current();
    // A file that cannot be read replaces nothing.
    if (read.status == CoreResult::OpenFailed) {
        ui.message(this, read.message, read.styleCode);
        return false;
    }
    CommitCellEditor();
    if (!AskToSaveChanges())
        return false;
    // The unsaved changes were saved or given up: the rows are now the file's.
    WordListBox->clear();
    for (const QString &word : read.words) {
        auto *row = new QListWidgetItem(word);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        WordListBox->addItem(row);
    }
    WordListBox->clearSelection();
    WordListBox->setCurrentRow(-1);
    WordListBox->scrollToTop();
    ListModified = false;
    UpdateStats();
    EnableToolbar();
    if (!read.message.isEmpty())
        ui.message(this, read.message, read.styleCode);
    return true;
}
