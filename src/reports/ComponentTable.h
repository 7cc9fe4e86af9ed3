#pragma once

#include "core/Product.h"

#include "ReportHtml.h"
#include "ReportTexts.h"
#include "core/TotalBoxes.h"

#include "core/ComponentRow.h"

#include <vector>

namespace pu::reports {

// The grid of a blend on a report page: one line per component, in the mixture grid's
// columns and masks, and the "Total Mixing" line in the total boxes' masks.
class ComponentTable
{
public:
    static void write(ReportHtml& page, core::Product product, const ReportTexts& texts,
                      const std::vector<core::ComponentRow>& rows, const core::TotalBoxes& totals);

    // The total equivalent weight as the screen showed it: blank, "INF", or the box's own
    // content where the screen showed a number.
    static core::TotalCell equivalentWeight(const core::TotalCell& box, core::TotalCell::Kind shown);
};

} // namespace pu::reports
