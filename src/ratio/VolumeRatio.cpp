#include "VolumeRatio.h"

#include "RatioCheck.h"
#include "RatioTexts.h"

#include "core/deletezero.h"

namespace pu::ratio {

using core::deletezero;
using core::Figure;
using core::PrintRow;
using core::Product;
using reports::VolumeWorking;

namespace {

constexpr int kPaint = PrintRow::paintSide;
constexpr int kCuringAgent = PrintRow::curingAgentSide;

QString dz(const std::optional<Figure>& value) { return deletezero(value); }

// value / divisor rounded, 0 where the divisor is 0.
Figure quotient(const Figure& value, const Figure& divisor)
{
    return value.dividedBy(divisor).value_or(Figure()).rounded(4);
}

// 1 / x rounded, as the working writes it; none when x is 0.
std::optional<Figure> roundedInverse(const Figure& x)
{
    const std::optional<Figure> inverse = Figure(1).dividedBy(x);
    return inverse ? std::optional<Figure>(inverse->rounded(4)) : std::nullopt;
}

Figure sideQuantity(const std::vector<PrintRow>& rows, int mode)
{
    Figure sum;
    for (const PrintRow& r : rows)
        if (r.mode == mode)
            sum = sum + r.quantity;
    return sum;
}

// The product names, the weight ratio both ways and the volume ratio's heading.
void writeNames(VolumeWorking& working, const QString& paint, const QString& curingAgent, const Figure& x)
{
    working.weightHeading = RatioTexts::weightRatioOf(paint, curingAgent);
    working.names = RatioTexts::names(paint, curingAgent);
    working.weightRatio = QStringLiteral("=1 : ") + dz(x);
    working.invertedWeightRatio = QStringLiteral("=") + dz(Figure(1).dividedBy(x)) + QStringLiteral(" :  1");
    working.volumeHeading = RatioTexts::volumeRatioOf(paint, curingAgent);
}

QString erFormula(const Figure& er, const Figure& oh, const Figure& nco)
{
    return dz(er) + QStringLiteral("*[(4200/56100)*") + dz(oh) + QStringLiteral("]=") + dz(nco)
        + QStringLiteral(" * X");
}

// The two volumes and their ratio.
void writeVolumes(VolumeWorking& working, const Figure& aa, const Figure& bb, const Figure& cc)
{
    working.volumes = QStringLiteral("=") + dz(aa) + QStringLiteral(" : ") + dz(bb);
    working.volumeRatio = QStringLiteral("=") + dz(cc) + QStringLiteral(" : 1");
}

} // namespace

std::optional<Gravities::Box> Gravities::firstMissing() const
{
    const Figure zero;
    if (paint <= zero)
        return Box::P;
    if (curingAgent <= zero)
        return Box::H;
    if (paintThinner <= zero)
        return Box::S;
    if (curingAgentThinner <= zero)
        return Box::Ha;
    return std::nullopt;
}

std::optional<VolumeRatio::Working> VolumeRatio::original(const HandOver& handOver, const Perprocessed& perprocessed,
                                                          const Figure& quantity, const Figure& paintGravity,
                                                          const Figure& curingGravity, const PperCall& pper)
{
    Working w;
    w.x = perprocessed.rows.empty() ? Figure() : perprocessed.rows.front().x;
    if (handOver.computable()) {
        const std::optional<PperAnswer> answer = pper(quantity, paintGravity, w.x, curingGravity);
        if (!answer)
            return std::nullopt;
        w.aa = answer->aa;
        w.bb = answer->bb;
        w.cc = answer->cc;
    }
    const Figure oht = perprocessed.rows.empty() ? Figure() : perprocessed.rows.front().tohvalue;
    writeNames(w.lines, perprocessed.proname1.trimmed(), perprocessed.proname2.trimmed(), w.x);
    w.lines.erFormula = erFormula(handOver.er, oht, perprocessed.tnco);
    w.lines.volumeFormula = QStringLiteral("=(") + dz(quantity) + QStringLiteral(" / ") + dz(paintGravity)
        + QStringLiteral("):[(") + dz(quantity) + QStringLiteral("/") + dz(roundedInverse(w.x)) + QStringLiteral(")/")
        + dz(curingGravity) + QStringLiteral("]");
    writeVolumes(w.lines, w.aa, w.bb, w.cc);
    return w;
}

std::optional<VolumeRatio::Working> VolumeRatio::start(const HandOver& handOver, const PperCall& pper)
{
    const Perprocessed perprocessed = NewPrint::perprocess(handOver.print, handOver.er);
    return original(handOver, perprocessed, Figure(), Figure(), Figure(), pper);
}

QString VolumeRatio::explanationRatio(const HandOver& handOver, const Figure& x)
{
    return handOver.totalMissing() ? QString(10, u'*') : dz(Figure(1).dividedBy(x));
}

VolumeRatio::Opening VolumeRatio::open(const HandOver& handOver, const Gravities& g)
{
    const Perprocessed perprocessed = NewPrint::perprocess(handOver.print, handOver.er);
    Opening o;
    o.p1qty = sideQuantity(perprocessed.rows, kPaint);
    o.p2qty = sideQuantity(perprocessed.rows, kCuringAgent);
    o.x = perprocessed.rows.empty() ? Figure() : perprocessed.rows.front().x;
    o.aa = quotient(o.p1qty, g.paint);
    o.bb = quotient(o.p1qty * o.x, g.curingAgent); // p1qty / (1 / x), which is 0 when x is 0
    o.cc = quotient(o.aa, o.bb);
    if (handOver.computable())
        o.original = o.cc;
    return o;
}

std::optional<VolumeRatio::Entry> VolumeRatio::enterNewRatio(const Opening& opening, const Gravities& gravities,
                                                             const Figure& newRatio, const MixccCall& mixcc)
{
    if (!opening.original || newRatio <= Figure())
        return Entry{};
    if (!mixcc(newRatio, *opening.original))
        return std::nullopt;
    return Entry{thinnerFor(opening, gravities, newRatio), true};
}

Thinner VolumeRatio::thinnerFor(const Opening& opening, const Gravities& g, const Figure& newRatio)
{
    const Figure original = opening.original.value_or(Figure());
    if (newRatio > original) {
        const std::optional<Figure> share = newRatio.dividedBy(original);
        if (!share)
            return {Product::Resin, Figure()};
        const Figure volume = opening.p1qty.dividedBy(g.paint).value_or(Figure());
        return {Product::Resin, ((*share - 1) * volume * g.paintThinner).rounded(4)};
    }
    const std::optional<Figure> share = original.dividedBy(newRatio);
    if (!share || newRatio <= Figure())
        return {Product::CuringAgent, Figure()};
    const Figure volume = opening.p2qty.dividedBy(g.curingAgent).value_or(Figure());
    return {Product::CuringAgent, ((*share - 1) * volume * g.curingAgentThinner).rounded(4)};
}

std::optional<RatioReportFeed> VolumeRatio::originalReport(const HandOver& handOver, const Opening& opening,
                                                           const Gravities& gravities, const PperCall& pper)
{
    Perprocessed perprocessed = NewPrint::perprocess(handOver.print, handOver.er);
    const std::optional<Working> w
        = original(handOver, perprocessed, opening.p1qty, gravities.paint, gravities.curingAgent, pper);
    if (!w)
        return std::nullopt;
    RatioReportFeed feed;
    feed.newPrint = std::move(perprocessed.rows);
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
    feed.values.volumeWorking = w->lines;
    feed.x = w->x;
    feed.aa = w->aa;
    feed.bb = w->bb;
    feed.cc = w->cc;
    return feed;
}

RatioReportFeed VolumeRatio::newRatioReport(const HandOver& handOver, const Opening& opening, const Gravities& g,
                                            const Figure& newRatio, const Figure& thinner)
{
    const Figure original = opening.original.value_or(Figure());
    ThinnedPrint t = NewPrint::thinned(handOver.print, newRatio, original, thinner);
    const Figure x = NewPrint::factor(handOver.er, t.oh, t.nco);
    for (PrintRow& r : t.rows)
        r.x = x;

    RatioReportFeed feed;
    VolumeWorking& lines = feed.values.volumeWorking;
    writeNames(lines, NewPrint::sideName(t.rows, kPaint), NewPrint::sideName(t.rows, kCuringAgent), x);
    lines.erFormula = erFormula(handOver.er, t.oh, t.nco);
    const std::optional<Figure> inverse = roundedInverse(x);
    const Figure& p1qty = opening.p1qty;
    const Figure& p2qty = opening.p2qty;
    if (newRatio >= original) {
        // Thinner on the paint side, or none.
        const Figure thinnerVolume = thinner.dividedBy(g.paintThinner).value_or(Figure());
        feed.aa = g.paint.isZero() ? Figure() : (*p1qty.dividedBy(g.paint) + thinnerVolume).rounded(4);
        feed.bb = quotient((p1qty + thinner) * x, g.curingAgent);
        lines.volumeFormula = QStringLiteral("=[(") + dz(p1qty) + QStringLiteral(" / ") + dz(g.paint)
            + QStringLiteral(")+(") + dz(thinner) + QStringLiteral("/") + dz(g.paintThinner) + QStringLiteral(")]:{[(")
            + dz(p1qty) + QStringLiteral("+") + dz(thinner) + QStringLiteral(")/") + dz(inverse) + QStringLiteral("]/")
            + dz(g.curingAgent) + QStringLiteral("}");
    } else {
        // Thinner on the curing agent side.
        feed.aa = inverse ? quotient((p2qty + thinner) * *inverse, g.paint) : Figure();
        feed.bb = (quotient(p2qty, g.curingAgent) + quotient(thinner, g.curingAgentThinner)).rounded(4);
        lines.volumeFormula = QStringLiteral("={[(") + dz(p2qty) + QStringLiteral("+") + dz(thinner)
            + QStringLiteral(")*") + dz(inverse) + QStringLiteral("]/") + dz(g.paint) + QStringLiteral("}:[(")
            + dz(p2qty) + QStringLiteral("/") + dz(g.curingAgent) + QStringLiteral(")+(") + dz(thinner)
            + QStringLiteral("/") + dz(g.curingAgentThinner) + QStringLiteral(")]");
    }
    feed.cc = quotient(feed.aa, feed.bb);
    writeVolumes(lines, feed.aa, feed.bb, feed.cc);

    feed.newPrint = std::move(t.rows);
    feed.x = x;
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
    feed.values.verdict = RatioCheck::accuracy(newRatio, feed.cc);
    return feed;
}

} // namespace pu::ratio
