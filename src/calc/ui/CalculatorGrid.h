#pragma once

#include <QPointer>
#include <QTableView>

class QAction;

namespace pu::store::ui {
class RowButtonDelegate;
} // namespace pu::store::ui

namespace pu::calc::ui {

class TotalsRow;

// The grid of a calculator screen over its cursor: read-only, the figures in a fixed-width
// font so that their masks line up, every column stretched, and a Delete button drawn in
// `deleteColumn` on each row whose cell there has a caption. A grid of any length costs no
// widget per row.
// Its rows go to the clipboard for a spreadsheet (Ctrl+C, or "Copy" in its context menu): a
// header row, then the selected rows (every row when none is selected) in the cursor's plain
// texts (GridColumns::PlainTextRole), tab-separated, the Delete column left out; the whole
// grid ends with its totals row, if it has one. "Select all" (Ctrl+A) selects every row; the
// context menu and the tool tip say so. The selection stays across the cursor's changes. The grid takes the focus only
// from a click on a cell, never from a Delete button nor from the keyboard, so the entry boxes keep theirs.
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
    // The totals that a copy of the whole grid ends with (TotalsRow gives itself).
    void setTotalsRow(TotalsRow* totals);

    // The text a copy puts on the clipboard.
    QString copyText() const;
    void copy() const;

signals:
    void deleteClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    store::ui::RowButtonDelegate* m_buttons = nullptr;
    int m_deleteColumn = -1;
    QPointer<TotalsRow> m_totals;
    QAction* m_copy = nullptr;
    QAction* m_selectAll = nullptr;
};

} // namespace pu::calc::ui
