#pragma once

#include "HandOver.h"
#include "SuggestedThinner.h"
#include "VolumeRatio.h"
#include "WeightRatio.h"

#include "core/Figure.h"

#include <QString>

#include <optional>
#include <vector>

namespace pu::ratio {

// What goes into the pot for a batch of paint: each blend's components scaled from the
// workspace's quantities to the batch, the curing agent that goes with it by the ratio the
// result screen shows, and the suggested thinner for a wanted new ratio on its side. Every
// quantity is rounded to 4 decimals as the screens round; a side's running totals and total
// add up the rounded quantities, as a scale shows them while they are weighed in.
class MixingSheet
{
public:
    enum class Basis {
        Weight, // the batch is the weight of paint (kg)
        Volume, // the batch is the volume of paint (litres), weighed out by its gravity
    };
    enum class Refusal {
        NotComputable, // the ratio is not computable, or it is 0
        NoPaint,       // the paint blend has no quantity to scale
        BatchNotPositive,
        TooLarge, // a quantity would not fit a quantity field N(10,4)
    };

    struct Line
    {
        QString desc;
        core::Figure quantity; // to weigh out
        core::Figure running;  // the side's total after this line
        // The component's share of its blend in % (4 decimals); none for the thinner.
        std::optional<core::Figure> share;
        bool thinner = false;
    };
    struct Side
    {
        std::vector<Line> lines; // the blend's rows in their order, then the thinner, if any
        core::Figure total;
    };
    struct Sheet
    {
        Basis basis = Basis::Weight;
        core::Figure batch;     // as typed: kg or litres of paint
        core::Figure paintMass; // the batch's paint as weighed out (= batch by weight)
        Side paint;
        Side curingAgent;
        std::optional<Thinner> thinner; // scaled to the batch
        core::Figure total;             // both sides
        // The curing agent side per 100 of the paint side (thinner included), by weight or by
        // volume as the basis is, rounded to 2 decimals: the label's "100 : 74.87".
        core::Figure perHundred;
    };
    struct Result
    {
        std::optional<Sheet> sheet;
        std::optional<Refusal> refusal;
    };

    // By weight: the paint's components scaled to `batch`, the curing agent batch x x (x as
    // newPrint holds it). With `wanted` above 0 (the new ratio box) the thinner is the weight
    // ratio's own for the batch's quantities.
    static Result forWeightRatio(const HandOver& handOver, const WeightRatio::Opening& opening,
                                 const core::Figure& batch, const core::Figure& wanted);
    // By volume: `batch` litres of paint weigh batch x P; the curing agent's volume is batch /
    // the volume ratio shown, weighed by H; the thinner is the volume ratio's own for them.
    static Result forVolumeRatio(const HandOver& handOver, const VolumeRatio::Opening& opening,
                                 const Gravities& gravities, const core::Figure& batch, const core::Figure& wanted);

    // "100 : 74.87 by weight", "100 : 89.85 by volume", in the run's language.
    static QString label(const Sheet& sheet);
    // Where the thinner goes: "into the paint", "into the curing agent".
    static QString thinnerPlace(core::Product side);
};

} // namespace pu::ratio
