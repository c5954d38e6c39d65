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
