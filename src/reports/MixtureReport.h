#pragma once

#include "ComponentTable.h"
#include "ReportInput.h"
#include "ReportTexts.h"

#include <QString>

namespace pu::reports {

// The report of a resin mixture (OH) or a curing agent mixture (NCO): the components as
// the mixture grid shows them and the "Total Mixing" line as the total boxes show it, the
// total equivalent weight as the screen showed it.
class MixtureReport
{
public:
    static QString html(core::Product product, const ReportTexts& texts, const ReportInput& input);
};

} // namespace pu::reports
