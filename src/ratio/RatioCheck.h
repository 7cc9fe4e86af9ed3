#pragma once

#include "core/Figure.h"
#include "reports/Verdict.h"

#include <optional>

namespace pu::ratio {

// The check of a new ratio's report, the same for the weight and the volume ratio: the ratio
// the report reaches is within 1 % of the one wanted, |wanted - reached| / wanted <= 0.01.
class RatioCheck
{
public:
    // False when nothing was wanted (wanted not above 0) or no ratio was reached.
    static bool withinOnePercent(const core::Figure& wanted, const std::optional<core::Figure>& reached);

    // The verdict of a new weight ratio: "Equivalent balance", or "Equivalent not balance".
    static reports::Verdict equivalentBalance(const core::Figure& wanted, const std::optional<core::Figure>& reached);
    // The verdict of a new volume ratio: "Accuracy verified.", or "Inaccurate,please re-check".
    static reports::Verdict accuracy(const core::Figure& wanted, const core::Figure& reached);
};

} // namespace pu::ratio
