#pragma once

#include "calc/ProductKind.h"
#include "core/TotalBoxes.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace pu::calc::ui {

class CalculatorGrid;

// The total boxes of a mixture under the grid, each under the column of its figure:
// "Total Mixing:" under the description, then Tquantity and the kind's totals (Tohvalue,
// Toh, Tohew or Tnco, Tncoew). Read-only; a number right-aligned in its box's mask, "INF"
// centred, blank empty.
class TotalsRow : public QWidget
{
    Q_OBJECT

public:
    TotalsRow(const ProductKind& kind, core::GridColumns::MixtureGrid grid, CalculatorGrid& view, QWidget* parent);

    void setTotals(const core::TotalBoxes& totals);
    void retranslate();
    // The row as a copy of the grid ends with it: the label under the description, then
    // each box's plain text (FigureCell::plainText) under its column.
    QStringList plainCells() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Box
    {
        core::FigureField field;
        core::FigureCell cell;
        QLineEdit* edit;
    };
    // Puts every box under its grid column.
    void place();

    CalculatorGrid& m_view;
    QLabel* m_label;
    std::vector<Box> m_boxes; // in the grid's column order, from column 1
    core::TotalBoxes m_totals;
};

} // namespace pu::calc::ui
