#pragma once

#include "TextTable.h"

#include <QAbstractTableModel>
#include <QFont>

class QTableView;

namespace pu::ratio::ui {

// A TextTable behind a grid: each cell's text shows as it is and goes to a spreadsheet as it
// is (GridColumns::PlainTextRole); read-only.
class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TextTableModel(QObject* parent);

    void setTable(TextTable table);
    // Every column of `view` as wide as its header and cells as they are now (the user may
    // widen one), `stretch` taking the room left (none: -1).
    static void fitColumns(QTableView& view, int stretch);
    const TextTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TextTable m_table;
    QFont m_strong;
};

} // namespace pu::ratio::ui
