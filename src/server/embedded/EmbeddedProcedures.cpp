/*
 * Computes the procedures as pure functions, with no state and no access to the store. puOh() and
 * puNco() copy what was given and overwrite just the fields derived from the one the mode names,
 * while mixcc() and pper() are built from quotients. Rounding is the last step of a result.
 */
#include "EmbeddedProcedures.h"

#include "core/Equivalents.h"

namespace pu::server {

using core::Equivalents;
using core::Figure;

namespace {
// The exact quotient, or 0 where the divisor is 0.
Figure orZero(const std::optional<Figure>& value) { return value.value_or(Figure()); }
// For final results only: 2 / 3 becomes 0.6667. Intermediate values go through orZero() and stay
// unrounded.
Figure answer(const std::optional<Figure>& value) { return orZero(value).rounded(4); }
} // namespace

std::optional<OhFigures> EmbeddedProcedures::puOh(int mode, const OhFigures& given)
{
    OhFigures out = given;
    switch (mode) {
    case 1:
        out.oh = Equivalents::ohPercentFromOhValue(given.ohvalue).rounded(4);
        out.ohew = answer(Equivalents::ohEwFromOhValue(given.ohvalue));
        return out;
    case 2:
        out.ohvalue = Equivalents::ohValueFromOhPercent(given.oh).rounded(4);
        // Derived from the given OH %, not from the ohvalue just rounded, so no rounding error is
        // carried over.
        out.ohew = answer(Equivalents::ohEwFromOhPercent(given.oh));
        return out;
    case 3:
        out.ohvalue = answer(Equivalents::ohValueFromOhEw(given.ohew));
        out.oh = answer(Equivalents::ohPercentFromOhEw(given.ohew));
        return out;
    default: return std::nullopt;
    }
}

std::optional<NcoFigures> EmbeddedProcedures::puNco(int mode, const NcoFigures& given)
{
    NcoFigures out = given;
    switch (mode) {
    case 1: out.ncoew = answer(Equivalents::ncoEwFromNcoPercent(given.nco)); return out;
    case 2: out.nco = answer(Equivalents::ncoPercentFromNcoEw(given.ncoew)); return out;
    default: return std::nullopt;
    }
}

Figure EmbeddedProcedures::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    return answer(newRatio.dividedBy(originalRatio));
}

PperFigures EmbeddedProcedures::pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                     const Figure& curingGravity)
{
    // cc from the exact aa and bb, so it is rounded once.
    const Figure aa = orZero(quantity.dividedBy(paintGravity));
    // With quantity 100, paint gravity 1.25, ratio 0.2 and curing gravity 1, aa is 80, bb is 20
    // and cc is 4. A ratio of 0 makes bb 0, and cc then answers 0 as well.
    const Figure bb = orZero((quantity * ratio).dividedBy(curingGravity));
    return {aa.rounded(4), bb.rounded(4), answer(aa.dividedBy(bb))};
}

} // namespace pu::server
