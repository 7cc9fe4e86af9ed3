#pragma once

#include "core/TotalBoxes.h"
#include "reports/ReportValues.h"

#include "core/ComponentRow.h"
#include "core/PrintRow.h"
#include "core/SolidContentRow.h"

#include <QDate>
#include <QString>

#include <vector>

namespace pu::reports {

// Everything a report may read. Each layout reads its own part and ignores the rest:
//   pu_oh_*, pu_nco_*   proname, solidRows
//   oh_*, nco_*         proname, componentRows, totals, values.equivalentWeightShown
//   mix_*               printRows (newPrint), values.verdict, paintWeightShown, curingAgentWeightShown
//   mix_*_vm            the same and values.volumeWorking
struct ReportInput
{
    QString proname; // the screen's description / product name box; blank is allowed
    std::vector<core::SolidContentRow> solidRows;
    std::vector<core::ComponentRow> componentRows;
    core::TotalBoxes totals;
    std::vector<core::PrintRow> printRows;
    ReportValues values;
    QDate date; // the date printed on the report
};

} // namespace pu::reports
