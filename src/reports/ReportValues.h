#pragma once

#include "reports/Verdict.h"
#include "reports/VolumeWorking.h"

#include "core/TotalCell.h"

#include <optional>

namespace pu::reports {

// The named values a report reads beside its rows. The equivalent weights' kinds tell how a
// screen showed a total equivalent weight (a number, blank or "INF"), which the report shows
// the same way.
struct ReportValues
{
    core::TotalCell::Kind equivalentWeightShown = core::TotalCell::Kind::Number;  // ccc: a mixture's
    core::TotalCell::Kind paintWeightShown = core::TotalCell::Kind::Number;       // ccc1: the paint side's
    core::TotalCell::Kind curingAgentWeightShown = core::TotalCell::Kind::Number; // ccc2: the curing agent's
    std::optional<Verdict> verdict; // chkok: a new ratio's check; none for the original ratio
    VolumeWorking volumeWorking;    // pstr1 to pstr9
};

} // namespace pu::reports
