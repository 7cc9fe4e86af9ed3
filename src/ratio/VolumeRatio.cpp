/*
 * Works out the volume ratio of paint to curing agent, the thinner for a wanted ratio, and the
 * reports with their written working. The Opening made by open is passed on to enterNewRatio,
 * thinnerFor and both reports, so all of them use the same quantities and the same original ratio.
 * The original report takes its volumes from the pper call it is given, while the new ratio's
 * report computes them here from rows that include the thinner. Nothing is kept between calls; a
 * failed server call comes back as std::nullopt.
 */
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

// x as newPrint's first row holds it.
Figure firstRowFactor(const std::vector<PrintRow>& rows) { return rows.empty() ? Figure() : rows.front().x; }

// value / divisor rounded, 0 where the divisor is 0.
Figure quotient(const Figure& value, const Figure& divisor)
{
    return value.dividedBy(divisor).value_or(Figure()).rounded(4);
}

// 1 / x rounded, as the working writes it; none when x is 0.
std::optional<Figure> roundedInverse(const Figure& x)
{
    const std::optional<Figure> inverse = Figure(1).dividedBy(x);
    // x = 3 gives 0.3333; the new report multiplies by this rounded value, not by the exact
    // inverse.
    return inverse ? std::optional<Figure>(inverse->rounded(4)) : std::nullopt;
}

// The product names, the weight ratio both ways and the volume ratio's heading.
void writeNames(VolumeWorking& working, const QString& paint, const QString& curingAgent, const Figure& x)
{
    working.weightHeading = RatioTexts::weightRatioOf(paint, curingAgent);
    working.names = RatioTexts::names(paint, curingAgent);
    working.weightRatio = QStringLiteral("=1 : ") + dz(x);
    // With x = 0 the inverse has no value, and deletezero writes that as INF.
    working.invertedWeightRatio = QStringLiteral("=") + dz(Figure(1).dividedBy(x)) + QStringLiteral(" :  1");
    working.volumeHeading = RatioTexts::volumeRatioOf(paint, curingAgent);
}

QString erFormula(const Figure& er, const Figure& oh, const Figure& nco)
{
    // The same formula as NewPrint::formula, but with the figures through deletezero instead of
    // fixed 4-decimal text.
    return dz(er) + QStringLiteral("*[(4200/56100)*") + dz(oh) + QStringLiteral("]=") + dz(nco)
        + QStringLiteral(" * X");
}

// The two volumes and their ratio.
void writeVolumes(VolumeWorking& working, const Volumes& volumes)
{
    working.volumes = QStringLiteral("=") + dz(volumes.paint) + QStringLiteral(" : ") + dz(volumes.curingAgent);
    // This ratio is paint per 1 of curing agent, the opposite way round from x, which is curing
    // agent per 1 of paint.
    working.volumeRatio = QStringLiteral("=") + dz(volumes.ratio) + QStringLiteral(" : 1");
}

void showWeightsAsTheWorkspace(RatioReportFeed& feed, const HandOver& handOver)
{
    feed.values.paintWeightShown = handOver.paintWeightShown();
    feed.values.curingAgentWeightShown = handOver.curingAgentWeightShown();
}

} // namespace

std::optional<Gravities::Box> Gravities::firstMissing() const
{
    const Figure zero;
    // Compared with <= so that a negative gravity counts as missing, just as 0 does.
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

// Both start and originalReport come through here; they differ in the quantity and gravities they
// pass.
std::optional<VolumeRatio::Working> VolumeRatio::originalWorking(const HandOver& handOver, const OriginalPrint& print,
                                                                 const Figure& quantity, const Figure& paintGravity,
                                                                 const Figure& curingGravity, const PperCall& pper)
{
    Working w;
    w.weightFactor = firstRowFactor(print.rows);
    if (handOver.computable()) {
        // All four arguments are of type Figure, so the compiler would not notice two of them
        // swapped; the order is the one PperCall declares.
        const std::optional<Volumes> answer = pper(quantity, paintGravity, w.weightFactor, curingGravity);
        if (!answer)
            return std::nullopt;
        w.volumes = *answer;
    }
    // OHt: the paint side's total OH value as newPrint's first row carries it.
    const Figure paintOhValue = print.rows.empty() ? Figure() : print.rows.front().tohvalue;
    writeNames(w.lines, print.paintName.trimmed(), print.curingAgentName.trimmed(), w.weightFactor);
    w.lines.erFormula = erFormula(handOver.er, paintOhValue, print.curingAgentNco);
    // The working multiplies by x as pper receives it (4 decimals), so that it gives the
    // curing agent's volume by hand.
    w.lines.volumeFormula = QStringLiteral("=(") + dz(quantity) + QStringLiteral(" / ") + dz(paintGravity)
        + QStringLiteral("):[(") + dz(quantity) + QStringLiteral("*") + dz(w.weightFactor) + QStringLiteral(")/")
        + dz(curingGravity) + QStringLiteral("]");
    writeVolumes(w.lines, w.volumes);
    return w;
}

std::optional<VolumeRatio::Working> VolumeRatio::start(const HandOver& handOver, const PperCall& pper)
{
    const OriginalPrint print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    return originalWorking(handOver, print, Figure(), Figure(), Figure(), pper);
}

QString VolumeRatio::explanationRatio(const HandOver& handOver, const Figure& x)
{
    // The inverse turns 1 : x into R : 1, so x = 0.5 gives R = 2.
    return handOver.totalMissing() ? QString(10, u'*') : dz(Figure(1).dividedBy(x));
}

VolumeRatio::Opening VolumeRatio::open(const HandOver& handOver, const Gravities& g)
{
    const OriginalPrint print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    Opening o;
    o.paintQuantity = NewPrint::sideQuantity(print.rows, kPaint);
    o.curingAgentQuantity = NewPrint::sideQuantity(print.rows, kCuringAgent);
    o.weightFactor = firstRowFactor(print.rows);
    o.volumes = volumes(o.paintQuantity, o.weightFactor, g);
    // Left empty, which differs from a ratio of 0: enterNewRatio stops at an empty ratio but goes
    // on with a 0.
    if (handOver.computable())
        o.originalRatio = o.volumes.ratio;
    return o;
}

Volumes VolumeRatio::volumes(const Figure& paintQuantity, const Figure& x, const Gravities& g)
{
    Volumes v;
    v.paint = quotient(paintQuantity, g.paint);
    // paintQuantity / (1 / x), which is 0 when x is 0
    v.curingAgent = quotient(paintQuantity * x, g.curingAgent);
    // Divides the volumes as already rounded, so the ratio agrees with the figures shown. Quantity
    // 100, x 0.5, P 1.25 and H 1 give 80 and 50, so 1.6.
    v.ratio = quotient(v.paint, v.curingAgent);
    return v;
}

std::optional<NewRatioEntry> VolumeRatio::enterNewRatio(const Opening& opening, const Gravities& gravities,
                                                        const Figure& wanted, const MixccCall& mixcc)
{
    // Returns an entry with no thinner and the report disabled, and mixcc is not called. This is
    // an ordinary result; std::nullopt is kept for a failed call.
    if (!opening.originalRatio || wanted <= Figure())
        return NewRatioEntry{};
    if (!mixcc(wanted, *opening.originalRatio))
        return std::nullopt;
    return NewRatioEntry{thinnerFor(opening, gravities, wanted), true};
}

Thinner VolumeRatio::thinnerFor(const Opening& opening, const Gravities& g, const Figure& wanted)
{
    const Figure original = opening.originalRatio.value_or(Figure());
    if (wanted > original) {
        // Paint volume must grow by the factor wanted / original. With original 1.6, wanted 2,
        // quantity 100, P 1.25 and S 0.8, the share is 1.25 and the thinner (1.25 - 1) x 80 x 0.8
        // = 16.
        const std::optional<Figure> share = wanted.dividedBy(original);
        if (!share)
            return {Product::Resin, Figure()};
        const Figure volume = opening.paintQuantity.dividedBy(g.paint).value_or(Figure());
        return {Product::Resin, ((*share - 1) * volume * g.paintThinner).rounded(4)};
    }
    // Equal ratios come here too, with a share of 1 and so a thinner of 0. Wanted 1.25 against 1.6
    // gives a share of 1.28; a curing agent quantity of 50 with H 1 and Ha 0.8 then needs 0.28 x
    // 50 x 0.8 = 11.2.
    const std::optional<Figure> share = original.dividedBy(wanted);
    // The second test is needed for a negative `wanted`, which does give a quotient.
    if (!share || wanted <= Figure())
        return {Product::CuringAgent, Figure()};
    const Figure volume = opening.curingAgentQuantity.dividedBy(g.curingAgent).value_or(Figure());
    return {Product::CuringAgent, ((*share - 1) * volume * g.curingAgentThinner).rounded(4)};
}

std::optional<RatioReportFeed> VolumeRatio::originalReport(const HandOver& handOver, const Opening& opening,
                                                           const Gravities& gravities, const PperCall& pper)
{
    OriginalPrint print = NewPrint::forOriginalRatio(handOver.print, handOver.er);
    const std::optional<Working> w
        = originalWorking(handOver, print, opening.paintQuantity, gravities.paint, gravities.curingAgent, pper);
    if (!w)
        return std::nullopt;
    RatioReportFeed feed;
    // Moved only after originalWorking has read the rows.
    feed.newPrint = std::move(print.rows);
    showWeightsAsTheWorkspace(feed, handOver);
    feed.values.volumeWorking = w->lines;
    feed.weightFactor = w->weightFactor;
    // These are pper's volumes, not the ones open worked out.
    feed.volumes = w->volumes;
    return feed;
}

RatioReportFeed VolumeRatio::newRatioReport(const HandOver& handOver, const Opening& opening, const Gravities& g,
                                            const Figure& wanted, const Figure& thinner)
{
    const Figure original = opening.originalRatio.value_or(Figure());
    NewRatioPrint print = NewPrint::forNewRatio(handOver.print, wanted, original, thinner);
    const Figure x = NewPrint::factor(handOver.er, print.paintOhValue, print.curingAgentNco);
    // forNewRatio leaves the x that came with the rows, so each row, the thinner's included, gets
    // the new one here.
    for (PrintRow& r : print.rows)
        r.x = x;

    RatioReportFeed feed;
    VolumeWorking& lines = feed.values.volumeWorking;
    writeNames(lines, NewPrint::sideName(print.rows, kPaint), NewPrint::sideName(print.rows, kCuringAgent), x);
    lines.erFormula = erFormula(handOver.er, print.paintOhValue, print.curingAgentNco);
    const std::optional<Figure> inverse = roundedInverse(x);
    const Figure& paintQuantity = opening.paintQuantity;
    const Figure& curingAgentQuantity = opening.curingAgentQuantity;
    Volumes& v = feed.volumes;
    // Thinner in the paint lowers its OH value and with it x, so the curing agent's volume stays
    // about the same while the paint's grows. Going on from 100 of paint at x 0.5 with 16 of
    // thinner, x becomes 0.4310; the volumes are 80 + 20 = 100 and 116 x 0.4310 = 49.996, and the
    // ratio is 2.0002 for a wanted 2.
    if (wanted >= original) {
        // Thinner on the paint side, or none.
        const Figure thinnerVolume = thinner.dividedBy(g.paintThinner).value_or(Figure());
        // The test for 0 comes first because the quotient is dereferenced. The sum is rounded
        // once, whereas the other branch rounds each quotient before adding.
        v.paint = g.paint.isZero() ? Figure() : (*paintQuantity.dividedBy(g.paint) + thinnerVolume).rounded(4);
        // With x as the working writes it (4 decimals), so that it gives the volume by hand.
        v.curingAgent = quotient((paintQuantity + thinner) * x.rounded(4), g.curingAgent);
        lines.volumeFormula = QStringLiteral("=[(") + dz(paintQuantity) + QStringLiteral(" / ") + dz(g.paint)
            + QStringLiteral(")+(") + dz(thinner) + QStringLiteral("/") + dz(g.paintThinner) + QStringLiteral(")]:{[(")
            + dz(paintQuantity) + QStringLiteral("+") + dz(thinner) + QStringLiteral(")*") + dz(x)
            + QStringLiteral("]/") + dz(g.curingAgent) + QStringLiteral("}");
    } else {
        // Thinner on the curing agent side.
        v.paint = inverse ? quotient((curingAgentQuantity + thinner) * *inverse, g.paint) : Figure();
        v.curingAgent
            = (quotient(curingAgentQuantity, g.curingAgent) + quotient(thinner, g.curingAgentThinner)).rounded(4);
        lines.volumeFormula = QStringLiteral("={[(") + dz(curingAgentQuantity) + QStringLiteral("+") + dz(thinner)
            + QStringLiteral(")*") + dz(inverse) + QStringLiteral("]/") + dz(g.paint) + QStringLiteral("}:[(")
            + dz(curingAgentQuantity) + QStringLiteral("/") + dz(g.curingAgent) + QStringLiteral(")+(") + dz(thinner)
            + QStringLiteral("/") + dz(g.curingAgentThinner) + QStringLiteral(")]");
    }
    v.ratio = quotient(v.paint, v.curingAgent);
    writeVolumes(lines, v);

    // The names above are read from these rows, so they are moved out only now.
    feed.newPrint = std::move(print.rows);
    feed.weightFactor = x;
    showWeightsAsTheWorkspace(feed, handOver);
    // A ratio of 0, as when the curing agent's volume is 0, cannot pass: it is 100 % away from any
    // wanted ratio above 0.
    feed.values.verdict = RatioCheck::accuracy(wanted, v.ratio);
    return feed;
}

} // namespace pu::ratio
