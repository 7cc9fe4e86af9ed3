/*
 * Turns the solid-content rows into table cells. A column number selects the solid content, the
 * Delete caption or, less one, an entry of m_columns, which names a figure and holds its cell
 * format. cellText and plainText choose the column in the same way, and headerData and columnCount
 * assume the same layout, so a change of layout concerns all four.
 */
#include "SolidContentCursor.h"

namespace pu::calc {

using core::Figure;
using core::FigureColumn;
using core::GridColumns;
using core::SolidContentRow;

SolidContentCursor::SolidContentCursor(ProductKind kind, QObject* parent)
    : GridCursor(kind, parent), m_columns(kind.solidContentColumns())
{ }

int SolidContentCursor::indexOf(const Figure& sc) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].sc == sc)
            return static_cast<int>(i);
    }
    return -1;
}

// The index must be an existing row. The 100 % row is not refused here; deletable() is the test
// for it.
void SolidContentCursor::removeRow(int index)
{
    // The begin and end calls must enclose the erase, so that attached views and persistent
    // indexes follow the change.
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
}

QString SolidContentCursor::scEntry(const Figure& sc) { return sc.toText(2) + u'%'; }

QStringList SolidContentCursor::scEntries() const
{
    QStringList out;
    for (const SolidContentRow& r : m_rows)
        out << scEntry(r.sc);
    return out;
}

bool SolidContentCursor::deletable(int index) const { return row(index).sc != Figure(100); }

int SolidContentCursor::columnCount(const QModelIndex& parent) const
{
    // A cell has no children, hence 0 for a valid parent. Otherwise the resin's 3 figures give 5
    // columns and the curing agent's 2 give 4.
    return parent.isValid() ? 0 : m_kind.modeCount() + 2;
}

QString SolidContentCursor::cellText(const SolidContentRow& r, int column) const
{
    if (column == scColumn())
        return GridColumns::solidContentCell(m_kind.product()).text(r.sc);
    if (column == deleteColumn())
        return r.sc == Figure(100) ? QString() : tr("Delete");
    // A row in its initial state shows its zeros blank (the 0 % row excepted).
    const FigureColumn& figure = m_columns[static_cast<size_t>(column - 1)];
    return figure.cell.text(figureOf(r, figure.field), r.initsw && !r.sc.isZero(), r.infsw);
}

QString SolidContentCursor::plainText(const SolidContentRow& r, int column) const
{
    if (column == scColumn())
        return GridColumns::solidContentCell(m_kind.product()).plainText(r.sc);
    // The caption belongs to the button and is no data, so the plain text is empty on every row.
    if (column == deleteColumn())
        return {};
    const FigureColumn& figure = m_columns[static_cast<size_t>(column - 1)];
    return figure.cell.plainText(figureOf(r, figure.field), r.initsw && !r.sc.isZero(), r.infsw);
}

QVariant SolidContentCursor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == scColumn())
        return tr("Solid Content(RESC%)");
    if (section == deleteColumn())
        return QString();
    // The figures' headers are English in both languages.
    return m_columns[static_cast<size_t>(section - 1)].header;
}

} // namespace pu::calc
