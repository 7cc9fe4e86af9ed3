#pragma once

#include <QString>

namespace pu::calc::ui {

// What a calculator screen gives back on undo and redo: its calculation's state (the rows,
// the totals, the current item; the entry boxes show the current row) and the product name
// that Load and Clear change.
template <class Calculation>
struct CalculatorState
{
    typename Calculation::State calculation;
    QString productName;

    bool operator==(const CalculatorState&) const = default;
};

} // namespace pu::calc::ui
