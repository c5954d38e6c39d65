/*
 * Serves the view a flat table of one column. setRows replaces the whole list inside a model
 * reset, and data hands each row back clipped by ShownRow and centred. The heading is column 0's
 * horizontal header, and setHeading tells the view to repaint only that section.
 */
#include "editing/WordListModel.h"

#include "core/TextFiles.h"

WordListModel::WordListModel(QObject *parent) : QAbstractTableModel(parent) {}

QString WordListModel::ShownRow(const QString &row)
{
    return TextFiles::LeftWhole(row, kLongestShownRow);
}

void WordListModel::setRows(QStringList rows)
{
    // Between the begin and end of the reset the view drops its indexes, so it never asks for a
    // row that the moved-in list lacks.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void WordListModel::setHeading(const QString &heading)
{
    m_heading = heading;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would mean children of a row; rows have none, which keeps the table flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size() || index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ShownRow(m_rows.at(index.row()));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0) {
        if (role == Qt::DisplayRole)
            return m_heading;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    return QVariant();
}

Qt::ItemFlags WordListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
