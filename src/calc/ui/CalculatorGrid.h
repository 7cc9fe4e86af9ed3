#pragma once

#include <QTableView>

namespace pu::store::ui {
class RowButtonDelegate;
} // namespace pu::store::ui

namespace pu::calc::ui {

// The grid of a calculator screen over its cursor: read-only, the figures in a fixed-width
// font so that their masks line up, every column stretched, and a Delete button drawn in
// `deleteColumn` on each row whose cell there has a caption. A grid of any length costs no
// widget per row.
class CalculatorGrid : public QTableView
{
    Q_OBJECT

public:
    CalculatorGrid(const char* objectName, QWidget* parent);

    void setRows(QAbstractItemModel* model, int deleteColumn);
    int deleteColumn() const { return m_deleteColumn; }
    // Where the Delete button of `row` is, in the viewport's coordinates (empty when the row
    // has none).
    QRect deleteButton(int row) const;

signals:
    void deleteClicked(int row);

private:
    store::ui::RowButtonDelegate* m_buttons = nullptr;
    int m_deleteColumn = -1;
};

} // namespace pu::calc::ui
