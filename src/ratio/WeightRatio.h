#pragma once

#include "HandOver.h"
#include "NewPrint.h"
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
    // The screen as it opens: newPrint by perprocess and the ratio ev = 1 / x shown as
    // paint : curing agent = ev : 1. ev is std::nullopt (the box shows nothing, a new ratio
    // cannot be entered) in the not-computable case; it is 0 when x is 0.
    struct Opening
    {
        Perprocessed perprocessed;
        std::optional<core::Figure> ev;
        bool newRatioEnabled = false;
    };
    static Opening open(const HandOver& handOver);

    // Leaving the new-ratio box: the thinner for `newer` (paint side when newer > ev, with
    // (newer / ev - 1) x the paint's total quantity; else curing agent side with
    // (ev / newer - 1) x the curing agent's). A new ratio of 0 or less is none: thinner 0.
    static Thinner thinnerFor(const core::Figure& ev, const core::Figure& newer, const HandOver& handOver);
    // The new ratio's report (R2) is open to the user while a new ratio above 0 is entered.
    static bool newRatioReportEnabled(const core::Figure& newer) { return newer > core::Figure(); }

    // The report of the original ratio (R1): newPrint by perprocess, no verdict.
    static RatioReportFeed originalReport(const HandOver& handOver);
    // The report of a new ratio (R2), with `thinner` (the suggested quantity as shown) added
    // to the side the new ratio calls for, both sides' totals from the rows, p1, p2 and x from
    // them, and the verdict of |newer - 1 / x| / newer <= 0.01. An x of 0 leaves no ratio to
    // test: the verdict is "Equivalent not balance".
    static RatioReportFeed newRatioReport(const HandOver& handOver, const core::Figure& newer, const core::Figure& ev,
                                          const core::Figure& thinner);

    // newer within 1 % of 1 / x.
    static bool balanced(const core::Figure& newer, const core::Figure& x);
};

} // namespace pu::ratio
