#pragma once

#include "ratio/RatioReportFeed.h"

#include "reports/ReportInput.h"

namespace pu::ratio::ui {

// What the ratio screens' report previews are given: the cursor newPrint and the values a
// ratio report reads.
class RatioReports
{
public:
    static reports::ReportInput input(const RatioReportFeed& feed);
};

} // namespace pu::ratio::ui
