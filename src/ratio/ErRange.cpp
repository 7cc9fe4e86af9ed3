/*
 * Tabulates the mixing ratios over a window of ER. The window is checked first, and a refused one
 * yields a refusal and no points. For a valid one, over() builds the blends' totals and the paint
 * quantity once and varies only x from point to point, while at() reruns the opening calculation
 * for a single ER. Both must give equal points, so a change to a formula or a rounding in one
 * belongs in the other too.
 */
#include "ErRange.h"

#include "NewPrint.h"
#include "WeightRatio.h"

namespace pu::ratio {

using core::Figure;

namespace {

// (end - start) / step, rounded down, as an exact integer.
mpz_class stepsIn(const ErRange::Window& w)
{
    // Exact fractions keep the last point: (1.20 - 0.90) / 0.05 is exactly 6, so 7 points, where a
    // binary floating-point quotient could land just below 6 and lose one. The step must not be 0.
    const mpq_class span = (w.end - w.start).exact() / w.step.exact();
    mpz_class steps;
    mpz_fdiv_q(steps.get_mpz_t(), span.get_num_mpz_t(), span.get_den_mpz_t());
    return steps;
}

} // namespace

ErRange::Window ErRange::opening()
{
    return {Figure::fromRatio(90, 100), Figure::fromRatio(120, 100), Figure::fromRatio(5, 100)};
}

std::optional<ErRange::Refusal> ErRange::check(const Window& w)
{
    if (w.start <= Figure())
        return Refusal::StartNotPositive;
    if (w.end < w.start)
        return Refusal::EndBeforeStart;
    if (w.step <= Figure())
        return Refusal::StepNotPositive;
    // Comes after the step check because stepsIn() divides by the step. The comparison is made on
    // the big integer, so a huge window is refused before count() narrows the number to a long.
    if (stepsIn(w) + 1 > maxPoints)
        return Refusal::TooManyPoints;
    return std::nullopt;
}

long long ErRange::count(const Window& w) { return check(w) ? 0 : stepsIn(w).get_si() + 1; }

ErRange::Result ErRange::over(const HandOver& handOver, const Window& w, const std::optional<Gravities>& gravities)
{
    Result result;
    result.refusal = check(w);
    if (result.refusal)
        return result;
    // The blends' totals do not change with ER: newPrint is built once, and each point takes x
    // from them as newPrint would hold it at its ER.
    const OriginalPrint print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    const Figure paintQuantity = gravities ? VolumeRatio::open(handOver, *gravities).paintQuantity : Figure();
    const bool computable = handOver.computable();
    const long long n = count(w);
    result.points.reserve(size_t(n));
    for (long long k = 0; k < n; ++k) {
        Point p;
        p.er = w.start + w.step * Figure(int(k));
        p.x = NewPrint::factor(p.er, print.paintOhValue, print.curingAgentNco);
        // Without both total equivalent weights the ratio is 0 and the volume ratio stays empty,
        // though x and perHundred are still filled.
        p.weightRatio = computable ? WeightRatio::shownRatio(p.x) : Figure();
        p.perHundred = (p.x * 100).rounded(4);
        if (gravities && computable)
            p.volumeRatio = VolumeRatio::volumes(paintQuantity, p.x, *gravities).ratio;
        result.points.push_back(std::move(p));
    }
    return result;
}

ErRange::Point ErRange::at(const HandOver& handOver, const Figure& er, const std::optional<Gravities>& gravities)
{
    HandOver atEr = handOver;
    atEr.er = er;
    const WeightRatio::Opening weight = WeightRatio::open(atEr);
    Point p;
    p.er = er;
    p.x = weight.print.weightFactor;
    p.weightRatio = weight.originalRatio.value_or(Figure());
    p.perHundred = (p.x * 100).rounded(4);
    if (gravities)
        p.volumeRatio = VolumeRatio::open(atEr, *gravities).originalRatio;
    return p;
}

} // namespace pu::ratio
