#pragma once

#include "core/Figure.h"
#include "core/PrintRow.h"
#include "reports/ReportValues.h"

#include <vector>

namespace pu::ratio {

// What a ratio report reads (mix_en, mix_ch; mix_en_vm, mix_ch_vm with the volume-ratio
// working): the cursor newPrint and the named values beside it, with the figures the run
// keeps of the last report (x, aa, bb, cc).
struct RatioReportFeed
{
    std::vector<core::PrintRow> newPrint;
    // How each side's total equivalent weight shows, the verdict of a new ratio (none for the
    // original ratio) and, for the volume ratio, its working.
    reports::ReportValues values;
    core::Figure x;  // paint : curing agent = 1 : x by weight
    core::Figure aa; // volume ratio only: the paint side's volume
    core::Figure bb; // the curing agent side's volume
    core::Figure cc; // aa / bb
};

} // namespace pu::ratio
