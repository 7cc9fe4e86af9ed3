#pragma once

#include "ReportInput.h"
#include "ReportTexts.h"

#include <QString>

namespace pu::reports {

// The report of one PU resin (OH) or one PU curing agent (NCO) at its solid contents: the
// rows of the calculator's grid, in its columns and masks.
class SolidContentReport
{
public:
    enum class Figures { Oh, Nco };

    static QString html(Figures figures, const ReportTexts& texts, const ReportInput& input);
};

} // namespace pu::reports
