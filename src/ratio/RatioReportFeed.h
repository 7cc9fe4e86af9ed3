#pragma once

#include "Volumes.h"

#include "core/Figure.h"
#include "core/PrintRow.h"
#include "reports/ReportValues.h"

#include <vector>

namespace pu::ratio {

// What a ratio report reads (mix_en, mix_ch; mix_en_vm, mix_ch_vm with the volume-ratio
// working): the cursor newPrint and the named values beside it, with the figures the run
// keeps of the last report.
struct RatioReportFeed
{
    std::vector<core::PrintRow> newPrint;
    // How each side's total equivalent weight shows, the verdict of a new ratio (none for the
    // original ratio) and, for the volume ratio, its working.
    reports::ReportValues values;
    core::Figure weightFactor; // x: paint : curing agent = 1 : x by weight
    Volumes volumes;           // the volume ratio's; 0 for the weight ratio
};

} // namespace pu::ratio
