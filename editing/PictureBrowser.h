#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QMimeData;
class QListView;
class QPushButton;
class QTimer;

// Thumbnails of the picture files (JPEG, PNG) of one folder and its sub-folders.
// Listing is cheap (names only); a thumbnail is decoded at reduced size only when the
// view first asks for it, a few at a time from an idle timer, so a folder of a few
// hundred photos opens at once and scrolls freely. Dragging an item carries the
// file's address, as a file dragged from the desktop would.
class PictureThumbnailModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PictureThumbnailModel(QObject *parent = nullptr);

    static constexpr int kThumbnailSize = 128;
    static constexpr int kMaxFiles = 5000;

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    QString filePath(int row) const;
    // Thumbnails decoded so far.
    int loadedCount() const { return int(m_thumbnails.size()); }
    // Decodes the pending thumbnails now (tests and the idle timer use this).
    // Stops after `budgetMs` milliseconds; returns true when nothing is left pending.
    bool loadPending(int budgetMs);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    QString m_folder;
    QStringList m_files;
    QHash<int, QIcon> m_thumbnails;
    mutable QList<int> m_pending;
    mutable QSet<int> m_queued;
    QTimer *m_idle = nullptr;
};

// The floating picture browser over the user's Pictures folder, shown and hidden by
// the Photos buttons of the main window and of the layout editor. Drag a thumbnail onto
// the window, or double-click it, to make the picture the document picture; its Open
// Picture File button takes a picture from any other folder through the picture
// chooser. While it is shown it has an entry in the Window menu, unless it belongs to
// a modal window (the layout editor): the Window menu cannot be reached then, and the
// browser closes with its window.
class PictureBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBrowser(QWidget *parent = nullptr, bool windowsMenuEntry = true);
    ~PictureBrowser() override;

    // The user's Pictures folder (Home when there is none).
    static QString defaultFolder();
    void setFolder(const QString &folder);
    // Lists the folder afresh and shows the window.
    void ShowBrowser();

    PictureThumbnailModel *model() const { return m_model; }
    QListView *view() const { return m_view; }

    // What a double-click does: the picture becomes the document picture, as if its
    // file were dropped on the window that owns the browser (the main window unless
    // a handler is set).
    void UsePicture(int row);
    void SetUseHandler(std::function<void(const QMimeData *)> handler) { m_use = std::move(handler); }

    // What the Open Picture File button does: the picture chooser, for a picture in
    // any folder (Downloads, a USB stick). A picture it takes is announced by
    // PictureChosen, so the window that owns the browser can show it.
    void ChoosePicture();
    QPushButton *OpenFileButton() const { return m_openFile; }

signals:
    void PictureChosen();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetWindowsMenuEntry(bool present);
    // The line under the thumbnails: the folder and its number of pictures, or that it
    // has none, on one line, with a folder too long for it shortened in the middle.
    QString StatusText(const QString &folder) const;
    void ShowStatus();
    bool m_wantsEntry = true;
    bool m_hasEntry = false;
    std::function<void(const QMimeData *)> m_use;
    PictureThumbnailModel *m_model = nullptr;
    QListView *m_view = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_openFile = nullptr;
    QString m_folder;
};
