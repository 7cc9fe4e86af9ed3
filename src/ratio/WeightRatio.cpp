/*
 * Turns what the workspace hands over into the opening ratio, the thinner for a wanted ratio and
 * the data of two reports. The methods are static and keep nothing between calls, so the caller
 * carries the original ratio and the thinner from one step to the next. Rows and the factor x come
 * from NewPrint, and a ratio here is 1 / x, so a larger x means a smaller ratio.
 */
#include "WeightRatio.h"

#include "RatioCheck.h"
#include "RatioTexts.h"

namespace pu::ratio {

using core::Figure;
using core::PrintRow;
using core::Product;

namespace {

void showWeightsAsTheWorkspace(RatioReportFeed& feed, const HandOver& handOver)
{
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
}

} // namespace

WeightRatio::Opening WeightRatio::open(const HandOver& handOver)
{
    Opening o;
    o.print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    if (handOver.computable())
        o.originalRatio = shownRatio(o.print.weightFactor);
    return o;
}

Figure WeightRatio::shownRatio(const Figure& x) { return Figure(1).dividedBy(x).value_or(Figure()).rounded(4); }

NewRatioEntry WeightRatio::enterNewRatio(const Opening& opening, const HandOver& handOver, const Figure& wanted)
{
    // Without an original ratio 0 stands in, and a wanted ratio above 0 then gets a thinner of 0.
    return {thinnerFor(opening.originalRatio.value_or(Figure()), wanted, handOver), wanted > Figure()};
}

Thinner WeightRatio::thinnerFor(const Figure& originalRatio, const Figure& wanted, const HandOver& handOver)
{
    if (wanted > originalRatio) {
        // With an original ratio of 4, a wanted 5 and 100 of paint, (5 / 4 - 1) x 100 = 25.
        const std::optional<Figure> share = wanted.dividedBy(originalRatio);
        const Figure t = share ? (*share - 1) * handOver.paintQuantity.numberOrZero() : Figure();
        return {Product::Resin, t.rounded(4)};
    }
    // Keeps the divisor below above 0, so that the quotient can be dereferenced.
    if (wanted <= Figure())
        return {Product::CuringAgent, Figure()};
    // With an original ratio of 4, a wanted 3.2 and 25 of curing agent, (4 / 3.2 - 1) x 25 = 6.25;
    // equal ratios give 0.
    const Figure t = (*originalRatio.dividedBy(wanted) - 1) * handOver.curingAgentQuantity.numberOrZero();
    return {Product::CuringAgent, t.rounded(4)};
}

RatioReportFeed WeightRatio::originalReport(const HandOver& handOver)
{
    RatioReportFeed feed;
    OriginalPrint print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    feed.newPrint = std::move(print.rows);
    feed.weightFactor = print.weightFactor;
    showWeightsAsTheWorkspace(feed, handOver);
    return feed;
}

RatioReportFeed WeightRatio::newRatioReport(const HandOver& handOver, const Figure& wanted, const Figure& originalRatio,
                                            const Figure& thinner)
{
    NewRatioPrint print = NewPrint::forNewRatio(handOver.print, wanted, originalRatio, thinner);
    const QString p1 = NewPrint::formula(handOver.er, print.paintOhValue, print.curingAgentNco);
    const QString p2 = RatioTexts::names(NewPrint::sideName(print.rows, PrintRow::paintSide),
                                         NewPrint::sideName(print.rows, PrintRow::curingAgentSide));
    // Taken from the totals that include the thinner, and not rounded before the verdict.
    const Figure x = NewPrint::factor(handOver.er, print.paintOhValue, print.curingAgentNco);
    for (PrintRow& r : print.rows) {
        r.p1 = p1;
        r.p2 = p2;
        r.x = x;
    }
    RatioReportFeed feed;
    feed.newPrint = std::move(print.rows);
    feed.weightFactor = x;
    showWeightsAsTheWorkspace(feed, handOver);
    feed.values.verdict = RatioCheck::equivalentBalance(wanted, Figure(1).dividedBy(x));
    return feed;
}

bool WeightRatio::balanced(const Figure& wanted, const Figure& x)
{
    return RatioCheck::withinOnePercent(wanted, Figure(1).dividedBy(x));
}

} // namespace pu::ratio
