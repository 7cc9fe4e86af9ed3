#pragma once

#include "core/Figure.h"

#include <vector>

namespace pu::calc {

// A blend scaled to a batch: every quantity times the one exact factor target / total, each
// rounded to the quantity's 4 decimals (halves away from 0), and what the rounding left over
// put on the largest component (the first of equal largest ones), so that the quantities add
// up to the target exactly. Components without quantity stay at 0.
class BlendScale
{
public:
    enum class Outcome {
        Done,
        NoQuantity, // the quantities add up to 0 or less: there is nothing to scale
        NoTarget,   // the target is 0 or less
        TooLarge,   // a scaled quantity would not fit the quantity column "99,999.9999"
    };
    struct Scaled
    {
        Outcome outcome = Outcome::Done;
        std::vector<core::Figure> quantities; // in the order given; empty unless Done
    };

    static core::Figure total(const std::vector<core::Figure>& quantities);
    // The target is taken at 4 decimals, as the quantity field holds it.
    static Scaled to(const std::vector<core::Figure>& quantities, const core::Figure& target);
};

} // namespace pu::calc
