#include "MixtureCursor.h"

#include "store/SaveName.h"

namespace pu::calc {

using core::ComponentRow;
using core::FigureColumn;
using core::GridColumns;

MixtureCursor::MixtureCursor(ProductKind kind, GridColumns::MixtureGrid grid, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind), m_grid(grid), m_columns(kind.mixtureColumns(grid))
{ }

void MixtureCursor::setRows(std::vector<ComponentRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void MixtureCursor::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!m_rows.empty())
        emit dataChanged(index(0, deleteColumn()), index(size() - 1, deleteColumn()));
}

int MixtureCursor::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

int MixtureCursor::columnCount(const QModelIndex& parent) const
{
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
    const FigureColumn& figure = m_columns[static_cast<size_t>(column - 2)];
    return figure.cell.text(figureOf(r, figure.field), r.initsw, r.infsw);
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

QVariant MixtureCursor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(row(index.row()), index.column());
    if (role == GridColumns::PlainTextRole)
        return plainText(row(index.row()), index.column());
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == descColumn())
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(index.column() == deleteColumn() ? Qt::AlignCenter
                                                                    : Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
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

Qt::ItemFlags MixtureCursor::flags(const QModelIndex& index) const
{
    // Selectable for a copy to the clipboard; never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace pu::calc
