#pragma once

#include "GridCursor.h"

#include "core/GridColumns.h"
#include "core/SolidContentRow.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace pu::calc {

// The working cursor `temp` of a single-product calculator: one row per solid content, shown
// as the grid's columns (solid content, the kind's figures, the Delete column).
// Invariants kept by the operations of SolidContentCalculation: a row at 100 % is always
// there; no two rows share a solid content.
class SolidContentCursor : public GridCursor<core::SolidContentRow>
{
    Q_OBJECT
public:
    explicit SolidContentCursor(ProductKind kind, QObject* parent = nullptr);

    // The row whose solid content equals `sc` (50 and 50.00 are the same), or -1.
    int indexOf(const core::Figure& sc) const;

    void removeRow(int index);

    // The solid-content list: "100.00%", "50.00%", ... in the rows' order.
    QStringList scEntries() const;
    static QString scEntry(const core::Figure& sc);

    // The grid's columns.
    int scColumn() const { return 0; }
    // Whether a row carries a Delete button: every row but the 100 % row.
    bool deletable(int index) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const core::SolidContentRow& row, int column) const override;
    QString plainText(const core::SolidContentRow& row, int column) const override;

    std::vector<core::FigureColumn> m_columns; // after the solid content
};

} // namespace pu::calc
