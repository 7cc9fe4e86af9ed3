#pragma once

#include "reports/ReportInput.h"
#include "reports/ReportLayout.h"

using namespace pu::reports;

// Small inputs for every report layout: a worked example a formulator would recognise.
// Resin 100 parts of OH value 100 against curing agent 50 parts of NCO % 10 at ER 1.
class ReportFixtures
{
public:
    static ReportInput forLayout(ReportLayout layout);

    static ReportInput solidContentOh();
    static ReportInput solidContentNco();
    static ReportInput mixtureOh();
    static ReportInput mixtureNco();
    // newPrint of the original weight ratio (no verdict).
    static ReportInput originalRatio(bool chinese);
    // newPrint of the new ratio 2: thinner on the paint side, verdict set.
    static ReportInput newRatio(bool chinese);
    // The volume ratio's working for the new volume ratio 1.5.
    static ReportInput newVolumeRatio(bool chinese);
    // newRatio with `each` paint components and `each` curing agent components, numbered:
    // a report of many pages.
    static ReportInput largeNewRatio(int each, bool chinese);
};
