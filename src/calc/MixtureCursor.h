#pragma once

#include "ProductKind.h"

#include "core/ComponentRow.h"
#include "core/GridColumns.h"

#include <QAbstractTableModel>

#include <vector>

namespace pu::calc {

// The working cursor of a mixture table (`temp` of a mixture screen, `temp1` or `temp2` of
// the ratio workspace): one row per component, shown as the grid's columns (description,
// quantity, the kind's figures, the Delete column). MixtureCalculation keeps its rules.
class MixtureCursor : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit MixtureCursor(ProductKind kind,
                           core::GridColumns::MixtureGrid grid = core::GridColumns::MixtureGrid::Screen,
                           QObject* parent = nullptr);

    const ProductKind& kind() const { return m_kind; }
    core::GridColumns::MixtureGrid grid() const { return m_grid; }
    const std::vector<core::ComponentRow>& rows() const { return m_rows; }
    const core::ComponentRow& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    int size() const { return static_cast<int>(m_rows.size()); }

    void setRows(std::vector<core::ComponentRow> rows);

    // The grid's columns.
    int descColumn() const { return 0; }
    int quantityColumn() const { return 1; }
    int deleteColumn() const { return m_kind.modeCount() + 2; }
    // Asks views to redraw texts after the language changed.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString cellText(const core::ComponentRow& row, int column) const;
    QString plainText(const core::ComponentRow& row, int column) const;

    ProductKind m_kind;
    core::GridColumns::MixtureGrid m_grid;
    std::vector<core::FigureColumn> m_columns; // after the quantity
    std::vector<core::ComponentRow> m_rows;
};

} // namespace pu::calc
