#include "WeightRatio.h"

#include "RatioCheck.h"
#include "RatioTexts.h"

namespace pu::ratio {

using core::Figure;
using core::PrintRow;
using core::Product;

namespace {

Figure inverse(const Figure& x) { return Figure(1).dividedBy(x).value_or(Figure()).rounded(4); }

} // namespace

WeightRatio::Opening WeightRatio::open(const HandOver& handOver)
{
    Opening o;
    o.perprocessed = NewPrint::perprocess(handOver.print, handOver.er);
    if (handOver.computable()) {
        o.ev = inverse(o.perprocessed.x);
        o.newRatioEnabled = true;
    }
    return o;
}

Thinner WeightRatio::thinnerFor(const Figure& ev, const Figure& newer, const HandOver& handOver)
{
    if (newer > ev) {
        const std::optional<Figure> share = newer.dividedBy(ev);
        const Figure t = share ? (*share - 1) * handOver.paintQuantity.numberOrZero() : Figure();
        return {Product::Resin, t.rounded(4)};
    }
    if (newer <= Figure())
        return {Product::CuringAgent, Figure()};
    const Figure t = (*ev.dividedBy(newer) - 1) * handOver.curingAgentQuantity.numberOrZero();
    return {Product::CuringAgent, t.rounded(4)};
}

RatioReportFeed WeightRatio::originalReport(const HandOver& handOver)
{
    RatioReportFeed feed;
    Perprocessed p = NewPrint::perprocess(handOver.print, handOver.er);
    feed.newPrint = std::move(p.rows);
    feed.x = p.x;
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
    return feed;
}

RatioReportFeed WeightRatio::newRatioReport(const HandOver& handOver, const Figure& newer, const Figure& ev,
                                            const Figure& thinner)
{
    ThinnedPrint t = NewPrint::thinned(handOver.print, newer, ev, thinner);
    const QString p1 = NewPrint::formula(handOver.er, t.oh, t.nco);
    const QString p2 = RatioTexts::names(NewPrint::sideName(t.rows, PrintRow::paintSide),
                                         NewPrint::sideName(t.rows, PrintRow::curingAgentSide));
    const Figure x = NewPrint::factor(handOver.er, t.oh, t.nco);
    for (PrintRow& r : t.rows) {
        r.p1 = p1;
        r.p2 = p2;
        r.x = x;
    }
    RatioReportFeed feed;
    feed.newPrint = std::move(t.rows);
    feed.x = x;
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
    feed.values.verdict = RatioCheck::equivalentBalance(newer, Figure(1).dividedBy(x));
    return feed;
}

bool WeightRatio::balanced(const Figure& newer, const Figure& x)
{
    return RatioCheck::withinOnePercent(newer, Figure(1).dividedBy(x));
}

} // namespace pu::ratio
