#include "RatioCheck.h"

namespace pu::ratio {

using core::Figure;

bool RatioCheck::withinOnePercent(const Figure& wanted, const std::optional<Figure>& reached)
{
    if (!reached || wanted <= Figure())
        return false;
    Figure d = wanted - *reached;
    if (d.sign() < 0)
        d = -d;
    return *d.dividedBy(wanted) <= Figure::fromRatio(1, 100);
}

} // namespace pu::ratio
