#pragma once

#include "TotalCell.h"

namespace pu::reports {

// The total boxes of a mixture screen as they stand when Report is pressed. A resin
// mixture fills tquantity, tohvalue, toh and tohew; a curing agent mixture tquantity, tnco
// and tncoew.
struct TotalBoxes
{
    TotalCell tquantity;
    TotalCell tohvalue;
    TotalCell toh;
    TotalCell tohew;
    TotalCell tnco;
    TotalCell tncoew;

    bool operator==(const TotalBoxes&) const = default;
};

} // namespace pu::reports
