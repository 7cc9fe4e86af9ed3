#pragma once

#include "GridCursor.h"

#include "core/ComponentRow.h"
#include "core/GridColumns.h"

#include <QAbstractTableModel>

#include <vector>

namespace pu::calc {

// The working cursor of a mixture table (`temp` of a mixture screen, `temp1` or `temp2` of
// the ratio workspace): one row per component, shown as the grid's columns (description,
// quantity, the kind's figures, the Delete column). MixtureCalculation keeps its rules.
class MixtureCursor : public GridCursor<core::ComponentRow>
{
    Q_OBJECT
public:
    explicit MixtureCursor(ProductKind kind,
                           core::GridColumns::MixtureGrid grid = core::GridColumns::MixtureGrid::Screen,
                           QObject* parent = nullptr);

    core::GridColumns::MixtureGrid grid() const { return m_grid; }

    // The grid's columns.
    int descColumn() const { return 0; }
    int quantityColumn() const { return 1; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const core::ComponentRow& row, int column) const override;
    QString plainText(const core::ComponentRow& row, int column) const override;
    Qt::Alignment alignment(int column) const override;
    // The mode of the last commit and the quantity switch show in no cell.
    bool sameCells(const core::ComponentRow& a, const core::ComponentRow& b) const override;

    core::GridColumns::MixtureGrid m_grid;
    std::vector<core::FigureColumn> m_columns; // after the quantity
};

} // namespace pu::calc
