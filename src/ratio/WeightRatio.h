#pragma once

#include "HandOver.h"
#include "NewPrint.h"
#include "NewRatioEntry.h"
#include "RatioReportFeed.h"
#include "SuggestedThinner.h"

#include "core/Figure.h"

#include <optional>

namespace pu::ratio {

// The weight ratio of PU paint to PU curing agent that ER calls for, the thinner for a wanted
// new ratio, and the reports of both ratios with the equivalent-balance check.
class WeightRatio
{
public:
    // The screen as it opens: newPrint for the original ratio and that ratio, 1 / x, shown as
    // paint : curing agent = originalRatio : 1. originalRatio is std::nullopt (the box shows
    // nothing, a new ratio cannot be entered) in the not-computable case; it is 0 when x is 0.
    struct Opening
    {
        OriginalPrint print;
        std::optional<core::Figure> originalRatio; // ev
    };
    static Opening open(const HandOver& handOver);
    // The ratio the screen shows for x: 1 / x rounded, 0 when x is 0.
    static core::Figure shownRatio(const core::Figure& x);

    // Leaving the new-ratio box with `wanted` (newer): the thinner for it and the new ratio's
    // report (R2) enabled while a new ratio above 0 is entered.
    static NewRatioEntry enterNewRatio(const Opening& opening, const HandOver& handOver, const core::Figure& wanted);
    // The thinner for `wanted`: paint side when wanted > originalRatio, (wanted / originalRatio
    // - 1) x the paint's total quantity; else curing agent side, (originalRatio / wanted - 1) x
    // the curing agent's. A new ratio of 0 or less is none: thinner 0.
    static Thinner thinnerFor(const core::Figure& originalRatio, const core::Figure& wanted, const HandOver& handOver);

    // The report of the original ratio (R1): newPrint for the original ratio, no verdict.
    static RatioReportFeed originalReport(const HandOver& handOver);
    // The report of a new ratio (R2), with `thinner` (the suggested quantity as shown) added
    // to the side the new ratio calls for, both sides' totals from the rows, p1, p2 and x from
    // them, and the verdict of |wanted - 1 / x| / wanted <= 0.01. An x of 0 leaves no ratio to
    // test: the verdict is "Equivalent not balance".
    static RatioReportFeed newRatioReport(const HandOver& handOver, const core::Figure& wanted,
                                          const core::Figure& originalRatio, const core::Figure& thinner);

    // `wanted` within 1 % of 1 / x.
    static bool balanced(const core::Figure& wanted, const core::Figure& x);
};

} // namespace pu::ratio
