/*
 * Turns component rows into the text, headers and alignment of a mixture grid. The product kind
 * sets the number of columns, and the figure columns fetched once in the constructor supply their
 * cell formats and headers. Display text, plain text and headers share one column order, so a
 * change to that order has to reach all three.
 */
#include "MixtureCursor.h"

#include "store/SaveName.h"

namespace pu::calc {

using core::ComponentRow;
using core::FigureColumn;
using core::GridColumns;

MixtureCursor::MixtureCursor(ProductKind kind, GridColumns::MixtureGrid grid, QObject* parent)
    : GridCursor(kind, parent), m_grid(grid), m_columns(kind.mixtureColumns(grid))
{ }

int MixtureCursor::columnCount(const QModelIndex& parent) const
{
    // The 3 stands for description, quantity and Delete: a resin has 3 + 3 = 6 columns, a curing
    // agent 2 + 3 = 5. A valid parent gets 0 because table rows have no children.
    return parent.isValid() ? 0 : m_kind.modeCount() + 3;
}

QString MixtureCursor::cellText(const ComponentRow& r, int column) const
{
    if (column == descColumn())
        return store::SaveName::trimmed(r.desc);
    if (column == quantityColumn())
        return GridColumns::quantityCell().text(r.quantity);
    if (column == deleteColumn())
        return tr("Delete");
    // Must be a figure column here: column 2 reads m_columns[0], which is mode 1.
    const FigureColumn& figure = m_columns[static_cast<size_t>(column - 2)];
    return figure.cell.text(figureOf(r, figure.field), r.initsw, r.infsw);
}

Qt::Alignment MixtureCursor::alignment(int column) const
{
    return column == descColumn() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
}

bool MixtureCursor::sameCells(const ComponentRow& a, const ComponentRow& b) const
{
    // The two switches are compared because the figure cells' text is built from them too.
    return a.desc == b.desc && a.quantity == b.quantity && a.ohvalue == b.ohvalue && a.oh == b.oh && a.ohew == b.ohew
        && a.nco == b.nco && a.ncoew == b.ncoew && a.infsw == b.infsw && a.initsw == b.initsw && a.appmode == b.appmode;
}

QString MixtureCursor::plainText(const ComponentRow& r, int column) const
{
    if (column == descColumn())
        return store::SaveName::trimmed(r.desc);
    if (column == quantityColumn())
        return GridColumns::quantityCell().plainText(r.quantity);
    if (column == deleteColumn())
        return {};
    const FigureColumn& figure = m_columns[static_cast<size_t>(column - 2)];
    return figure.cell.plainText(figureOf(r, figure.field), r.initsw, r.infsw);
}

QVariant MixtureCursor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == descColumn())
        return tr("Description");
    if (section == quantityColumn())
        return tr("Quantity");
    if (section == deleteColumn())
        return QString();
    // The figures' headers are English in both languages.
    return m_columns[static_cast<size_t>(section - 2)].header;
}

} // namespace pu::calc
