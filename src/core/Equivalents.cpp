/*
 * Converts between OH value, OH percentage, NCO percentage and equivalent weights in exact
 * arithmetic. A conversion to or from an equivalent weight divides a constant by the given figure,
 * so the same formula serves both directions and a zero input gives no value.
 */
#include "Equivalents.h"

namespace pu::core {

namespace {
const Figure kOhValuePerOh = 56100; // mg KOH per equivalent
const Figure kOhMass = 1700;        // 17 g OH per equivalent, as a percentage
const Figure kNcoMass = 4200;       // 42 g NCO per equivalent, as a percentage
} // namespace

Figure Equivalents::ohPercentFromOhValue(const Figure& ohValue)
{
    // The divisor is a nonzero constant, so the optional is set; an OH value of 56.1 gives 56.1 x
    // 1700 / 56100 = 1.7.
    return *(ohValue * kOhMass).dividedBy(kOhValuePerOh);
}

Figure Equivalents::ohValueFromOhPercent(const Figure& ohPercent)
{
    return *(ohPercent * kOhValuePerOh).dividedBy(kOhMass);
}

std::optional<Figure> Equivalents::ohEwFromOhValue(const Figure& ohValue) { return kOhValuePerOh.dividedBy(ohValue); }
std::optional<Figure> Equivalents::ohValueFromOhEw(const Figure& ohEw) { return kOhValuePerOh.dividedBy(ohEw); }
std::optional<Figure> Equivalents::ohEwFromOhPercent(const Figure& ohPercent) { return kOhMass.dividedBy(ohPercent); }
std::optional<Figure> Equivalents::ohPercentFromOhEw(const Figure& ohEw) { return kOhMass.dividedBy(ohEw); }
std::optional<Figure> Equivalents::ncoEwFromNcoPercent(const Figure& ncoPercent)
{
    return kNcoMass.dividedBy(ncoPercent);
}
std::optional<Figure> Equivalents::ncoPercentFromNcoEw(const Figure& ncoEw) { return kNcoMass.dividedBy(ncoEw); }

} // namespace pu::core
