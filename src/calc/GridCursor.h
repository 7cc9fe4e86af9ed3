#pragma once

#include "ProductKind.h"

#include "core/GridColumns.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <iterator>
#include <vector>

namespace pu::calc {

// What the working cursors of the calculators share: rows of one kind shown as a grid whose
// last column holds the Delete buttons. A cursor gives the texts of its cells, as the grid
// shows them (DisplayRole) and as they go to a spreadsheet (GridColumns::PlainTextRole), and
// its first columns' alignment; every cell is selectable, none editable.
template <class Row>
class GridCursor : public QAbstractTableModel
{
public:
    const ProductKind& kind() const { return m_kind; }
    const std::vector<Row>& rows() const { return m_rows; }
    const Row& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    int size() const { return static_cast<int>(m_rows.size()); }

    // The rows become `rows`. What stays is changed in place and what comes or goes is
    // inserted or removed as such, so that a view keeps its selection, its current cell and
    // its scroll position. dataChanged covers only the rows whose cells show something else
    // (one signal per run of such rows); a row that changed only in what no cell shows is
    // taken over silently.
    void setRows(std::vector<Row> rows)
    {
        const int oldSize = size();
        const int newSize = static_cast<int>(rows.size());
        int head = 0;
        while (head < oldSize && head < newSize && m_rows[at(head)] == rows[at(head)])
            ++head;
        int tail = 0;
        while (tail < oldSize - head && tail < newSize - head
               && m_rows[at(oldSize - 1 - tail)] == rows[at(newSize - 1 - tail)])
            ++tail;
        const int oldMiddle = oldSize - head - tail;
        const int newMiddle = newSize - head - tail;
        const int common = std::min(oldMiddle, newMiddle);
        if (oldMiddle > newMiddle) {
            beginRemoveRows({}, head + common, head + oldMiddle - 1);
            m_rows.erase(m_rows.begin() + head + common, m_rows.begin() + head + oldMiddle);
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, head + common, head + newMiddle - 1);
            m_rows.insert(m_rows.begin() + head + common, std::make_move_iterator(rows.begin() + head + common),
                          std::make_move_iterator(rows.begin() + head + newMiddle));
            endInsertRows();
        }
        int changedFrom = -1;
        for (int i = head; i <= head + common; ++i) {
            const bool changed = i < head + common && !sameCells(m_rows[at(i)], rows[at(i)]);
            if (i < head + common)
                m_rows[at(i)] = std::move(rows[at(i)]);
            if (changed && changedFrom < 0)
                changedFrom = i;
            if (!changed && changedFrom >= 0) {
                emit dataChanged(index(changedFrom, 0), index(i - 1, columnCount() - 1));
                changedFrom = -1;
            }
        }
    }

    // The last column, of the Delete buttons.
    int deleteColumn() const { return columnCount() - 1; }
    // Asks views to redraw texts after the language changed.
    void retranslate()
    {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (!m_rows.empty())
            emit dataChanged(index(0, deleteColumn()), index(size() - 1, deleteColumn()));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= size())
            return {};
        if (role == Qt::DisplayRole)
            return cellText(row(index.row()), index.column());
        if (role == core::GridColumns::PlainTextRole)
            return plainText(row(index.row()), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == deleteColumn() ? Qt::Alignment(Qt::AlignCenter)
                                                                        : alignment(index.column()));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Selectable for a copy to the clipboard; never editable.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

protected:
    GridCursor(ProductKind kind, QObject* parent) : QAbstractTableModel(parent), m_kind(kind) { }
    static size_t at(int index) { return static_cast<size_t>(index); }

    virtual QString cellText(const Row& row, int column) const = 0;
    virtual QString plainText(const Row& row, int column) const = 0;
    // Figures stand right-aligned; a cursor's text columns say otherwise.
    virtual Qt::Alignment alignment(int) const { return Qt::AlignRight | Qt::AlignVCenter; }
    // Whether two rows show the same cells; a cursor whose rows carry fields no cell shows
    // says which those are.
    virtual bool sameCells(const Row& a, const Row& b) const { return a == b; }

    ProductKind m_kind;
    std::vector<Row> m_rows;
};

} // namespace pu::calc
