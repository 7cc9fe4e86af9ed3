/*
 * Works out the weighing list for one batch of paint. Both entry points first pass refused(), then
 * turn the batch into a mass for each side, ask their own ratio class for a thinner at those
 * masses, and let sheet() scale the blends and add the thinner line. Only then is the figure per
 * 100 set, since it has to include the thinner. A result carries either a sheet or a refusal, so
 * the sheet must be tested before it is used.
 */
#include "MixingSheet.h"

#include "RatioTexts.h"

#include <QCoreApplication>

namespace pu::ratio {

using core::Figure;
using core::PrintRow;
using core::Product;
using core::TotalCell;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("pu::ratio::MixingSheet", text); }

Figure blendTotal(const std::vector<PrintRow>& print, int mode) { return NewPrint::sideQuantity(print, mode); }

// The running figure is read after the line's quantity has gone into the side's total, so lines
// have to be added in the order they are weighed.
void add(MixingSheet::Side& side, MixingSheet::Line line)
{
    side.total = side.total + line.quantity;
    line.running = side.total;
    side.lines.push_back(std::move(line));
}

// The blend's rows scaled so that the side weighs `amount`; each row keeps its share.
MixingSheet::Side scaled(const std::vector<PrintRow>& print, int mode, const Figure& amount)
{
    // Rows of 30 and 10 scaled to 100 have shares of 0.75 and 0.25, which gives lines of 75 and 25
    // with running totals of 75 and 100. The share is rounded only for display, not before it is
    // multiplied. As each line is rounded on its own, the side's total can miss the amount
    // slightly: three equal rows for 100 give 33.3333 each and a total of 99.9999.
    const Figure total = blendTotal(print, mode);
    MixingSheet::Side side;
    for (const PrintRow& r : print) {
        if (r.mode != mode)
            continue;
        const Figure share = r.quantity.dividedBy(total).value_or(Figure());
        add(side, {r.desc, (amount * share).rounded(4), Figure(), (share * 100).rounded(4), false});
    }
    return side;
}

// Both sides, the thinner on its side (a thinner of 0 adds nothing to weigh), and the totals.
MixingSheet::Result sheet(MixingSheet::Basis basis, const Figure& batch, const Figure& paintMass,
                          const Figure& curingAgentMass, const std::vector<PrintRow>& print,
                          const std::optional<Thinner>& thinner)
{
    MixingSheet::Sheet s;
    s.basis = basis;
    s.batch = batch;
    s.paintMass = paintMass;
    s.paint = scaled(print, PrintRow::paintSide, paintMass);
    s.curingAgent = scaled(print, PrintRow::curingAgentSide, curingAgentMass);
    // The thinner is added after both blends are scaled, so it takes no part in the shares and
    // ends up as the last line of its side. With a quantity of 0 the sheet's thinner stays empty
    // as well.
    if (thinner && !thinner->quantity.isZero()) {
        s.thinner = thinner;
        MixingSheet::Side& side = thinner->side == Product::Resin ? s.paint : s.curingAgent;
        const QString desc
            = QStringLiteral("%1 (%2)").arg(RatioTexts::suggestedThinner(), MixingSheet::thinnerPlace(thinner->side));
        add(side, {desc, thinner->quantity, Figure(), std::nullopt, true});
    }
    // Each running total is tested, which covers the sides' totals too, and the sum of both sides
    // needs its own test. One figure that does not fit refuses the whole sheet.
    s.total = s.paint.total + s.curingAgent.total;
    for (const MixingSheet::Side* side : {&s.paint, &s.curingAgent})
        for (const MixingSheet::Line& line : side->lines)
            if (!SuggestedThinner::fitsQuantityField(line.running))
                return {std::nullopt, MixingSheet::Refusal::TooLarge};
    if (!SuggestedThinner::fitsQuantityField(s.total))
        return {std::nullopt, MixingSheet::Refusal::TooLarge};
    return {s, std::nullopt};
}

// Callers rely on this before they go on: once it returns nothing, the ratio exists and is not 0,
// so it may be dereferenced and divided by, and neither blend's total is 0 when shares are taken.
// The order decides which reason is reported when several apply.
std::optional<MixingSheet::Refusal> refused(const std::optional<Figure>& ratio, const HandOver& handOver,
                                            const Figure& batch)
{
    if (!ratio || ratio->isZero() || blendTotal(handOver.print, PrintRow::curingAgentSide).isZero())
        return MixingSheet::Refusal::NotComputable;
    if (blendTotal(handOver.print, PrintRow::paintSide).isZero())
        return MixingSheet::Refusal::NoPaint;
    if (batch <= Figure())
        return MixingSheet::Refusal::BatchNotPositive;
    if (!SuggestedThinner::fitsQuantityField(batch))
        return MixingSheet::Refusal::TooLarge;
    return std::nullopt;
}

// A curing agent side of 37.5 against a paint side of 50 gives 75.00; a paint side of 0 gives 0.
Figure perHundred(const Figure& curingAgent, const Figure& paint)
{
    return (curingAgent * 100).dividedBy(paint).value_or(Figure()).rounded(2);
}

} // namespace

MixingSheet::Result MixingSheet::forWeightRatio(const HandOver& handOver, const WeightRatio::Opening& opening,
                                                const Figure& batch, const Figure& wanted)
{
    if (const auto refusal = refused(opening.originalRatio, handOver, batch))
        return {std::nullopt, refusal};
    // Taken from the factor x and not from the rounded ratio on the screen: a batch of 50 with x =
    // 0.4 needs 20 of curing agent.
    const Figure curingAgent = (batch * opening.print.weightFactor).rounded(4);
    std::optional<Thinner> thinner;
    if (wanted > Figure()) {
        // The thinner is worked out from the quantities in the hand-over, so a copy gets the
        // batch's masses in place of the workspace's totals. The caller's hand-over stays
        // unchanged.
        HandOver forBatch = handOver;
        forBatch.paintQuantity = TotalCell::number(batch);
        forBatch.curingAgentQuantity = TotalCell::number(curingAgent);
        thinner = WeightRatio::thinnerFor(*opening.originalRatio, wanted, forBatch);
    }
    Result result = sheet(Basis::Weight, batch, batch, curingAgent, handOver.print, thinner);
    if (result.sheet)
        result.sheet->perHundred = perHundred(result.sheet->curingAgent.total, result.sheet->paint.total);
    return result;
}

MixingSheet::Result MixingSheet::forVolumeRatio(const HandOver& handOver, const VolumeRatio::Opening& opening,
                                                const Gravities& g, const Figure& batch, const Figure& wanted)
{
    if (const auto refusal = refused(opening.originalRatio, handOver, batch))
        return {std::nullopt, refusal};
    // With a batch of 10, a paint gravity of 1.2, a ratio of 4 and a curing agent gravity of 1.1,
    // the paint weighs 12, and the curing agent takes up 2.5 and weighs 2.75. Only the masses are
    // rounded; the volume between them is not.
    const Figure paintMass = (batch * g.paint).rounded(4);
    const Figure curingAgentVolume = *batch.dividedBy(*opening.originalRatio);
    const Figure curingAgentMass = (curingAgentVolume * g.curingAgent).rounded(4);
    std::optional<Thinner> thinner;
    if (wanted > Figure()) {
        VolumeRatio::Opening forBatch = opening;
        forBatch.paintQuantity = paintMass;
        forBatch.curingAgentQuantity = curingAgentMass;
        thinner = VolumeRatio::thinnerFor(forBatch, g, wanted);
    }
    Result result = sheet(Basis::Volume, batch, paintMass, curingAgentMass, handOver.print, thinner);
    if (!result.sheet)
        return result;
    // The volumes that go into the pot: each side's mass by its gravity, the thinner's by its own.
    Sheet& s = *result.sheet;
    // Goes back from the rounded masses to volumes line by line, because a thinner has a gravity
    // of its own. In the example above without thinner, 12 / 1.2 = 10 and 2.75 / 1.1 = 2.5, so the
    // label figure is 25.00.
    const auto volume = [&](const Side& side, const Figure& gravity, const Figure& thinnerGravity) {
        Figure v;
        for (const Line& line : side.lines)
            v = v + line.quantity.dividedBy(line.thinner ? thinnerGravity : gravity).value_or(Figure());
        return v;
    };
    s.perHundred = perHundred(volume(s.curingAgent, g.curingAgent, g.curingAgentThinner),
                              volume(s.paint, g.paint, g.paintThinner));
    return result;
}

QString MixingSheet::label(const Sheet& sheet)
{
    const QString figure = sheet.perHundred.toText(2);
    // Each basis has its own complete phrase, so a translation can place the figure freely.
    return sheet.basis == Basis::Weight ? tr("100 : %1 by weight").arg(figure) : tr("100 : %1 by volume").arg(figure);
}

QString MixingSheet::thinnerPlace(Product side)
{
    return side == Product::Resin ? tr("into the paint") : tr("into the curing agent");
}

} // namespace pu::ratio
