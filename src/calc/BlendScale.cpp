/*
 * Scales a list of quantities to a target sum in one pass, then corrects the rounding on a single
 * entry. Nothing is returned in part: a refused outcome carries an empty list.
 */
#include "BlendScale.h"

#include "core/GridColumns.h"

#include <algorithm>

namespace pu::calc {

using core::Figure;

Figure BlendScale::total(const std::vector<Figure>& quantities)
{
    Figure sum;
    for (const Figure& q : quantities)
        sum = sum + q;
    return sum;
}

BlendScale::Scaled BlendScale::to(const std::vector<Figure>& quantities, const Figure& target)
{
    const Figure total = BlendScale::total(quantities);
    if (total.sign() <= 0)
        return {Outcome::NoQuantity, {}};
    // Rounded before the test, so a target of 0.00004 becomes 0 and is refused.
    const Figure wanted = target.rounded(4);
    if (wanted.sign() <= 0)
        return {Outcome::NoTarget, {}};
    // The total is above 0 here, so the division has a result and the list is not empty, which the
    // dereference of max_element's result below needs too.
    const Figure factor = *wanted.dividedBy(total);

    std::vector<Figure> scaled;
    scaled.reserve(quantities.size());
    Figure sum;
    for (const Figure& q : quantities) {
        // 1, 1 and 1 scaled to 100 give 33.3333 each, together 99.9999; the missing 0.0001 makes
        // the first 33.3334.
        scaled.push_back((q * factor).rounded(4));
        sum = sum + scaled.back();
    }
    // max_element gives the first of equal largest ones.
    const auto largest = std::max_element(scaled.begin(), scaled.end());
    *largest = *largest + (wanted - sum);

    // Checked after the correction, as that can still raise the largest quantity.
    const QString mask = core::GridColumns::quantityCell().mask;
    if (!std::all_of(scaled.begin(), scaled.end(), [&](const Figure& q) { return q.fitsMask(mask); }))
        return {Outcome::TooLarge, {}};
    return {Outcome::Done, std::move(scaled)};
}

} // namespace pu::calc
