#pragma once

#include "core/Product.h"

#include "ReportInput.h"
#include "ReportTexts.h"

#include <QString>

namespace pu::reports {

// The report of one PU resin (OH) or one PU curing agent (NCO) at its solid contents: the
// rows of the calculator's grid, in its columns and masks.
class SolidContentReport
{
public:
    static QString html(core::Product product, const ReportTexts& texts, const ReportInput& input);
};

} // namespace pu::reports
