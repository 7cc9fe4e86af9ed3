/*
 * Puts a new ratio to one shared 1 % test and pairs the result with the text for a weight or a
 * volume ratio.
 */
#include "RatioCheck.h"

#include "RatioTexts.h"

namespace pu::ratio {

using core::Figure;

bool RatioCheck::withinOnePercent(const Figure& wanted, const std::optional<Figure>& reached)
{
    // Also keeps 0 from being the divisor below, where the quotient is dereferenced unchecked.
    if (!reached || wanted <= Figure())
        return false;
    Figure d = wanted - *reached;
    if (d.sign() < 0)
        d = -d;
    // Both ends pass: wanted 2 accepts 1.98 to 2.02.
    return *d.dividedBy(wanted) <= Figure::fromRatio(1, 100);
}

reports::Verdict RatioCheck::equivalentBalance(const Figure& wanted, const std::optional<Figure>& reached)
{
    const bool passed = withinOnePercent(wanted, reached);
    return {passed, passed ? RatioTexts::balanced() : RatioTexts::notBalanced()};
}

reports::Verdict RatioCheck::accuracy(const Figure& wanted, const Figure& reached)
{
    const bool passed = withinOnePercent(wanted, reached);
    return {passed, passed ? RatioTexts::accurate() : RatioTexts::inaccurate()};
}

} // namespace pu::ratio
