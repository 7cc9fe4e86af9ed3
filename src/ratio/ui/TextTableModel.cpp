/*
 * Serves a TextTable to a Qt view, read-only. setTable() replaces the whole content at once, and
 * the count and data methods read from that one stored table. fitColumns() measures the cells
 * present, so it belongs after setTable().
 */
#include "TextTableModel.h"

#include "core/GridColumns.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace pu::ratio::ui {

TextTableModel::TextTableModel(QObject* parent) : QAbstractTableModel(parent), m_strong(QStringLiteral("monospace"))
{
    m_strong.setBold(true);
}

void TextTableModel::fitColumns(QTableView& view, int stretch)
{
    QHeaderView* header = view.horizontalHeader();
    // The cells of a column are figures of one width or short names: the first rows tell it.
    header->setResizeContentsPrecision(32);
    // Making all columns interactive first also undoes a stretch set by an earlier call. The
    // stretch comes last, and an index outside the columns, such as -1, sets none.
    header->setSectionResizeMode(QHeaderView::Interactive);
    view.resizeColumnsToContents();
    if (stretch >= 0 && stretch < header->count())
        header->setSectionResizeMode(stretch, QHeaderView::Stretch);
}

void TextTableModel::setTable(TextTable table)
{
    // The reset tells attached views to drop their indexes and read the counts again, so the table
    // may change only between these two calls.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.headers.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TextTable::Row& row = m_table.rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case core::GridColumns::PlainTextRole:
        // A row may have fewer cells than there are headers; the rest show as blank.
        return index.column() < row.cells.size() ? row.cells[index.column()] : QString();
    case Qt::TextAlignmentRole: {
        // Columns beyond the end of rightAligned are left-aligned.
        const bool right
            = size_t(index.column()) < m_table.rightAligned.size() && m_table.rightAligned[size_t(index.column())];
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole: return row.strong ? QVariant(m_strong) : QVariant();
    default: return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_table.headers.size())
        return m_table.headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace pu::ratio::ui
