#pragma once

#include "core/Figure.h"

namespace pu::store {

// The totals row (cc = 1) of a saved mixture, as the screen showed the totals when it was
// saved. t03 keeps ohvalue (0 when the total was blank); t04 keeps nco (0 when blank), ncoew
// (0 when blank or "INF") and infsw (true exactly when the total NCO(EW) showed "INF").
struct SavedMixtureTotals
{
    core::Figure ohvalue;
    core::Figure nco;
    core::Figure ncoew;
    bool infsw = false;

    bool operator==(const SavedMixtureTotals&) const = default;
};

} // namespace pu::store
