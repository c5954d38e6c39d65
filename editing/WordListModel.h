#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The rows of the main window's word list: one row per candidate word, in candidate
// order, a gap's row reading "{n} word". Rebuilt as a whole by every redraw; the view
// asks only for the rows it shows. Shown as plain text, never sorted.
class WordListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit WordListModel(QObject *parent = nullptr);

    // A row holds no more than this many characters for the view: far more than the
    // list is wide, so the view still cuts the row short with its ellipsis, and a
    // word of a whole text file in one run is not measured afresh at every repaint.
    static constexpr qsizetype kLongestShownRow = 1000;
    // The text the list shows for a row: the row, or its first kLongestShownRow
    // characters (never half a character).
    static QString ShownRow(const QString &row);

    // Replaces every row.
    void setRows(QStringList rows);
    void setHeading(const QString &heading);
    const QStringList &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_rows;
    QString m_heading;
};
