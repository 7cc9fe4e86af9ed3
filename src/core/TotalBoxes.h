#pragma once

#include "core/FigureField.h"
#include "core/TotalCell.h"

#include <utility>

namespace pu::core {

// The total boxes of a blend as they stand on its screen. A resin blend fills tquantity,
// tohvalue, toh and tohew; a curing agent blend tquantity, tnco and tncoew.
struct TotalBoxes
{
    TotalCell tquantity;
    TotalCell tohvalue;
    TotalCell toh;
    TotalCell tohew;
    TotalCell tnco;
    TotalCell tncoew;

    // The box of that figure.
    const TotalCell& of(FigureField field) const;
    TotalCell& of(FigureField field) { return const_cast<TotalCell&>(std::as_const(*this).of(field)); }

    bool operator==(const TotalBoxes&) const = default;
};

inline const TotalCell& TotalBoxes::of(FigureField field) const
{
    switch (field) {
    case FigureField::Quantity: return tquantity;
    case FigureField::OhValue: return tohvalue;
    case FigureField::Oh: return toh;
    case FigureField::OhEw: return tohew;
    case FigureField::Nco: return tnco;
    case FigureField::NcoEw: break;
    }
    return tncoew;
}

} // namespace pu::core
