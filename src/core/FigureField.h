#pragma once

#include <type_traits>

namespace pu::core {

// The figures a row of a working cursor holds. A solid-content row has no quantity.
enum class FigureField { Quantity, OhValue, Oh, OhEw, Nco, NcoEw };

// The field of a SolidContentRow or a ComponentRow (const or not).
template <class Row>
auto& figureOf(Row& row, FigureField field)
{
    switch (field) {
    case FigureField::Quantity:
        if constexpr (requires { row.quantity; })
            return row.quantity;
        else
            break;
    case FigureField::OhValue: return row.ohvalue;
    case FigureField::Oh: return row.oh;
    case FigureField::OhEw: return row.ohew;
    case FigureField::Nco: return row.nco;
    case FigureField::NcoEw: return row.ncoew;
    }
    return row.ncoew; // not reached: every field is handled above
}

} // namespace pu::core
