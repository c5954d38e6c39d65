/*
 * Lists the picture files of a folder tree into a thumbnail model and shows them in a floating
 * tool window. setFolder resets the model with a sorted list of names. When the view asks data()
 * for an icon, the row is queued and a zero-interval timer starts; loadPending then decodes queued
 * rows, newest first, within a time budget, and signals each finished row. The window turns a
 * double-click into a one-address drop for the use handler, or for the main window's drop handler.
 * It keeps its status line fitted to its width and its Window menu entry in step with its own
 * showing and hiding.
 */
#include "editing/PictureBrowser.h"

#include "app/GlobalsUi.h"
#include "core/PictureFiles.h"
#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QBoxLayout>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// These are name patterns only, built once. Whether a file really holds a picture is decided
// later, when MakeThumbnail reads it.
const QStringList &PictureFilters()
{
    static const QStringList filters = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"),
                                        QStringLiteral("*.jfif"), QStringLiteral("*.png")};
    return filters;
}

// A square thumbnail of the picture, decoded at reduced size. Only what the program
// reads as a picture gets one, by the same rules (a JPEG or PNG told by its bytes, from
// a regular file, within the document's size limit): another format named ".jpg" may
// decode to far more than its header says (a GIF's canvas), and a pipe would block.
QIcon MakeThumbnail(const QString &file)
{
    const int side = PictureThumbnailModel::kThumbnailSize;
    // Whatever size comes back is centred in the square tile. A 128×96 result, for example, is
    // drawn at x 0, y 16, and the transparent fill shows above and below it.
    const QImage image = PictureFiles::Read(file, QSize(side, side)).picture;
    QPixmap tile(side, side);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    if (image.isNull()) {
        painter.setPen(Qt::gray);
        // A file that did not decode as a picture gets a framed question mark instead, so it still
        // has a tile.
        painter.drawRect(0, 0, side - 1, side - 1);
        painter.drawText(tile.rect(), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        painter.drawImage((side - image.width()) / 2, (side - image.height()) / 2, image);
    }
    painter.end();
    return QIcon(tile);
}

// The label rounds a text's width up by a pixel or two from what the font metrics
// measure; the line under the thumbnails leaves that much room.
constexpr int kStatusSlack = 2;

QIcon PendingTile()
{
    // Built once on the first call and shared by every row still waiting for its thumbnail.
    static const QIcon tile = [] {
        const int side = PictureThumbnailModel::kThumbnailSize;
        QPixmap pixmap(side, side);
        pixmap.fill(QColor(0xEE, 0xEE, 0xEE));
        return QIcon(pixmap);
    }();
    return tile;
}

} // namespace

// ---- model ----------------------------------------------------------------------------

PictureThumbnailModel::PictureThumbnailModel(QObject *parent) : QAbstractListModel(parent)
{
    m_idle = new QTimer(this);
    m_idle->setInterval(0);
    // The zero interval runs the decoder whenever the event loop is free, about 15 ms of work at a
    // time, so painting and scrolling go on in between. The timer stops once nothing is pending.
    connect(m_idle, &QTimer::timeout, this, [this] {
        if (loadPending(15))
            m_idle->stop();
    });
}

void PictureThumbnailModel::setFolder(const QString &folder)
{
    // The reset brackets the change so that views never read rows while the lists change. The
    // pending and queued rows are cleared too: they are row numbers, and in the new list they
    // would name other files.
    beginResetModel();
    m_folder = folder;
    m_files.clear();
    m_thumbnails.clear();
    m_pending.clear();
    m_queued.clear();
    // An empty name or a path that is not a folder leaves the model with no rows.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        QDirIterator it(folder, PictureFilters(), QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // Listing stops at kMaxFiles names in the iterator's order; sorting comes afterwards. The
        // rows kept are therefore the first 5000 found, not the first 5000 by name.
        while (it.hasNext() && m_files.size() < kMaxFiles)
            m_files.append(it.next());
        // Rows are indices into this sorted list, and the thumbnail and pending sets are keyed by
        // them. The list must not change without a model reset.
        std::sort(m_files.begin(), m_files.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }
    endResetModel();
}

QString PictureThumbnailModel::filePath(int row) const
{
    // A row outside the list gives an empty path. UsePicture and mimeData take an empty path to
    // mean "nothing".
    return row >= 0 && row < m_files.size() ? m_files.at(row) : QString();
}

bool PictureThumbnailModel::loadPending(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_pending.isEmpty()) {
        // The newest request first: what the user scrolled to last is on screen now.
        const int row = m_pending.takeLast();
        // Rows that fell out of range or were already decoded are skipped without decoding
        // anything.
        m_queued.remove(row);
        if (row < 0 || row >= m_files.size() || m_thumbnails.contains(row))
            continue;
        m_thumbnails.insert(row, MakeThumbnail(m_files.at(row)));
        const QModelIndex at = index(row);
        // Only the icon of this one row changed; the view asks data() again and now finds the
        // thumbnail.
        emit dataChanged(at, at, {Qt::DecorationRole});
        // The budget is checked after each decode, so every call decodes at least one pending row.
        // With a 15 ms budget and decodes of 10 ms, for example, two are done per call.
        if (clock.elapsed() >= budgetMs)
            break;
    }
    return m_pending.isEmpty();
}

int PictureThumbnailModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_files.size());
}

QVariant PictureThumbnailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_files.size())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(m_files.at(row)).fileName();
    // data() is const but records requests in the mutable pending lists and starts the timer. The
    // queued set stops a row that the view asks for repeatedly from being queued twice before it
    // is decoded.
    case Qt::DecorationRole: {
        const auto found = m_thumbnails.constFind(row);
        if (found != m_thumbnails.constEnd())
            return *found;
        if (!m_queued.contains(row)) {
            m_queued.insert(row);
            m_pending.append(row);
            if (!m_idle->isActive())
                m_idle->start();
        }
        // A blank tile of the thumbnail's size until the picture is decoded, so the
        // grid has its final shape from the start.
        return PendingTile();
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags PictureThumbnailModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The drag flag, together with the view's drag-only mode, lets a thumbnail be dragged out of
    // the window.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList PictureThumbnailModel::mimeTypes() const
{
    // This is the type that QMimeData::setUrls fills in mimeData below.
    return {QStringLiteral("text/uri-list")};
}

// Each selected row that names a file adds one local-file address. When no row names a file, no
// data object is made and null is returned.
QMimeData *PictureThumbnailModel::mimeData(const QModelIndexList &indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex &index : indexes) {
        const QString file = filePath(index.row());
        if (!file.isEmpty())
            urls.append(QUrl::fromLocalFile(file));
    }
    if (urls.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions PictureThumbnailModel::supportedDragActions() const
{
    // Only a copy is offered, so a drop never moves or deletes the picture file.
    return Qt::CopyAction;
}

// ---- window ------------------------------------------------------------------------------

PictureBrowser::PictureBrowser(QWidget *parent, bool windowsMenuEntry)
    : QWidget(parent, Qt::Tool), m_wantsEntry(windowsMenuEntry)
{
    setWindowTitle(AppTexts::kTitlePictureBrowser());
    resize(460, 560);
    m_model = new PictureThumbnailModel(this);
    m_view = new QListView(this);
    m_view->setViewMode(QListView::IconMode);
    m_view->setIconSize(QSize(PictureThumbnailModel::kThumbnailSize, PictureThumbnailModel::kThumbnailSize));
    // The grid cell is the thumbnail plus 16 pixels across and 28 down, room for the elided file
    // name: 144×156.
    m_view->setGridSize(QSize(PictureThumbnailModel::kThumbnailSize + 16, PictureThumbnailModel::kThumbnailSize + 28));
    m_view->setUniformItemSizes(true);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    // With uniform sizes and batched layout the view places items 200 at a time, so a folder of up
    // to 5000 files does not hold up the first paint.
    m_view->setLayoutMode(QListView::Batched);
    m_view->setBatchSize(200);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideMiddle);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setDragEnabled(true);
    m_view->setDragDropMode(QAbstractItemView::DragOnly);
    m_view->setDefaultDropAction(Qt::CopyAction);
    m_view->setModel(m_model);
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    // The line takes the room the button leaves and fits its text to it.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // At its narrowest the window still says what the line is about.
    m_status->setText(AppTexts::kNoPictures().arg(QChar(0x2026)));
    // The minimum width is measured on this short text, whose folder is a single character, plus
    // the two pixels of slack. setFolder replaces the text later.
    m_status->setMinimumWidth(m_status->sizeHint().width() + kStatusSlack);
    // The window watches the label's resizes so that ShowStatus can fit the line to its new width.
    m_status->installEventFilter(this);
    m_openFile = new QPushButton(AppTexts::kOpenPictureFile(), this);
    m_openFile->setToolTip(AppTexts::kOpenPictureFile1());
    m_openFile->setAutoDefault(false);
    connect(m_openFile, &QPushButton::clicked, this, &PictureBrowser::ChoosePicture);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_openFile);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { UsePicture(index.row()); });
    // Only the folder is remembered here; the files are listed when ShowBrowser first shows the
    // window.
    m_folder = defaultFolder();
}

PictureBrowser::~PictureBrowser()
{
    // Removes the Window menu entry if one is present, so the menu never keeps an entry for a
    // destroyed window.
    SetWindowsMenuEntry(false);
}

void PictureBrowser::SetWindowsMenuEntry(bool present)
{
    // Nothing happens when the state is unchanged. An entry is never added for a browser built
    // without windowsMenuEntry, though removing one is always passed on.
    if (present == m_hasEntry || (present && !m_wantsEntry))
        return;
    m_hasEntry = present;
    Globals::UpdateWindowsMenu(present, this);
}

// The window system hides and shows a floating window with its main window (when
// that is minimised); only the program's own showing and hiding change the entry.
void PictureBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        SetWindowsMenuEntry(true);
}

void PictureBrowser::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        SetWindowsMenuEntry(false);
}

QString PictureBrowser::defaultFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The Pictures location may be unknown or may not exist on disk; Home is used then.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void PictureBrowser::setFolder(const QString &folder)
{
    m_folder = folder;
    m_model->setFolder(folder);
    // Called after the reset, so the count in the line is the new folder's.
    ShowStatus();
}

QString PictureBrowser::StatusText(const QString &folder) const
{
    const int count = m_model->rowCount();
    // For a folder "C:\Pics" with 12 pictures, for example, the line reads "C:\Pics (12)"; with
    // none it reads the no-pictures message.
    return count == 0 ? AppTexts::kNoPictures().arg(folder)
                      : folder + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

void PictureBrowser::ShowStatus()
{
    // Native separators, so the path shows backslashes on Windows.
    const QString folder = QDir::toNativeSeparators(m_model->folder());
    const QString whole = StatusText(folder);
    const QFontMetrics metrics = m_status->fontMetrics();
    const int room = m_status->contentsRect().width() - kStatusSlack;
    QString shown = whole;
    if (metrics.horizontalAdvance(whole) > room) {
        // The folder gives way first, so the line still says what it is about.
        const int forFolder = room - metrics.horizontalAdvance(StatusText(QString()));
        shown = StatusText(metrics.elidedText(folder, Qt::ElideMiddle, std::max(forFolder, 0)));
        // If even the shortened form is too wide, the whole line is cut at its right end.
        if (metrics.horizontalAdvance(shown) > room)
            shown = metrics.elidedText(whole, Qt::ElideRight, room);
    }
    m_status->setText(shown);
    // The tooltip carries the full text only when the line was shortened; otherwise it is cleared.
    m_status->setToolTip(shown == whole ? QString() : whole);
}

bool PictureBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_status && event->type() == QEvent::Resize)
        ShowStatus();
    return QWidget::eventFilter(watched, event);
}

void PictureBrowser::ShowBrowser()
{
    // The folder is listed afresh on every showing, so files added or removed since the last
    // showing appear.
    setFolder(m_folder);
    show();
    raise();
}

void PictureBrowser::UsePicture(int row)
{
    const QString file = m_model->filePath(row);
    if (file.isEmpty())
        return;
    // The data lives on the stack for the duration of the call only.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    if (m_use)
        m_use(&data);
    else
        MainWindow::instance()->Event_DropObject(&data);
}

void PictureBrowser::ChoosePicture()
{
    // PictureChosen is emitted only when Globals::Loadgraphic reports that a picture was taken.
    if (Globals::Loadgraphic())
        emit PictureChosen();
}
