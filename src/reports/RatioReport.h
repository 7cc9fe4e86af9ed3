#pragma once

#include "ReportInput.h"
#include "ReportTexts.h"

#include <QString>

namespace pu::reports {

// The report of the ratio of PU paint to PU curing agent over newPrint: both blends with
// their sides' totals, then the weight-ratio working (p1, p2 and x of the rows) or the
// volume-ratio working, and the verdict of a new ratio.
class RatioReport
{
public:
    enum class Working { Weight, Volume };

    static QString html(Working working, const ReportTexts& texts, const ReportInput& input);
};

} // namespace pu::reports
