#pragma once

#include "ProductKind.h"

#include "core/ComponentRow.h"
#include "core/GridColumns.h"
#include "core/TotalBoxes.h"
#include "store/SavedMixtureTotals.h"

#include <gmpxx.h>

#include <utility>
#include <vector>

namespace pu::calc {

// totprocess: the total boxes of a blend and the totals row that a save writes from them.
class TotalProcess
{
public:
    // Q and S over the rows with a quantity other than 0, exactly.
    static std::pair<mpq_class, mpq_class> sums(const ProductKind& kind, const std::vector<core::ComponentRow>& rows);
    // Over the rows with a quantity other than 0 (Q their quantity, S the sum of the blend
    // figure times the quantity, K their number): no rows at all, every box blank; else the
    // total quantity Q, and the figures blank when Q is 0 or any row is not calculated yet
    // (initsw, whatever its quantity); with K 1 that row's own figures; else the blend figure
    // S / Q rounded to 4 decimals and the others from it, rounded to 4 decimals. A blend
    // figure of 0 shows 0 in every figure and "INF" as the equivalent weight.
    static core::TotalBoxes of(const ProductKind& kind, const std::vector<core::ComponentRow>& rows);
    // Every number fits its total box's mask: the quantity and the percentages
    // "99,999.9999", an equivalent weight "99,999,999,999.9999" (on a workspace page the
    // weighted one "99,999,999.9999").
    static bool shown(const ProductKind& kind, const core::TotalBoxes& totals, core::GridColumns::MixtureGrid grid);
    // The totals row of t03 and t04 as the boxes show the totals: the OH value and the NCO %
    // (0 when blank), the NCO(EW) (0 when blank or "INF") and infsw exactly when the NCO(EW)
    // shows "INF". A resin blend's boxes give no NCO figures, so its infsw is false.
    static store::SavedMixtureTotals saved(const core::TotalBoxes& totals);
};

} // namespace pu::calc
