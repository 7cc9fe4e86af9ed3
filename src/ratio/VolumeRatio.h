#pragma once

#include "HandOver.h"
#include "NewPrint.h"
#include "NewRatioEntry.h"
#include "RatioReportFeed.h"
#include "SuggestedThinner.h"
#include "Volumes.h"

#include "core/Figure.h"
#include "reports/VolumeWorking.h"

#include <QString>

#include <functional>
#include <optional>

namespace pu::ratio {

// The specific gravities the volume ratio needs: of the paint (P), of the curing agent (H),
// of the thinner for the paint (S) and of the thinner for the curing agent (Ha).
struct Gravities
{
    core::Figure paint;
    core::Figure curingAgent;
    core::Figure paintThinner;
    core::Figure curingAgentThinner;

    enum class Box { P, H, S, Ha };
    // The first box, in the order P, H, S, Ha, whose gravity is not above 0; std::nullopt
    // when all four are given.
    std::optional<Box> firstMissing() const;
};

// The calculation server's procedures that the volume ratio asks. Each answers std::nullopt
// when the call failed (the connection is then lost and the screen closes): nothing that did
// not come back is shown.
// pper: the volumes of `quantity` of paint and of the curing agent that goes with it.
using PperCall = std::function<std::optional<Volumes>(const core::Figure& quantity, const core::Figure& paintGravity,
                                                      const core::Figure& ratio, const core::Figure& curingGravity)>;
// mixcc with the new and the original volume ratio; its answer is not used, only whether it came.
using MixccCall = std::function<bool(const core::Figure& newRatio, const core::Figure& originalRatio)>;

// The volume ratio of PU paint to PU curing agent from the weight ratio and the gravities,
// the thinner for a wanted new volume ratio, and the reports of both with the lines of their
// working. The lines write figures through deletezero; 1 / x when x is 0 has no value and is
// written "INF". A working line writes the figures its volumes are computed from: x to 4
// decimals, as the server receives it, so that it gives the volumes by hand.
class VolumeRatio
{
public:
    // The working of the original ratio (the routine `original`): x from newPrint, the
    // volumes from the server's pper with (quantity, paint gravity, x, curing agent gravity),
    // and the lines. pper is called only when the ratio is computable; otherwise the volumes
    // are 0. std::nullopt when pper failed.
    struct Working
    {
        core::Figure weightFactor; // x
        Volumes volumes;           // aa, bb, cc
        reports::VolumeWorking lines;
    };
    static std::optional<Working> originalWorking(const HandOver& handOver, const OriginalPrint& print,
                                                  const core::Figure& quantity, const core::Figure& paintGravity,
                                                  const core::Figure& curingGravity, const PperCall& pper);

    // The chooser's "Volume Ratio": newPrint for the original ratio, then its working with
    // quantity and gravities 0 (pper is sent once with them unless the ratio is not
    // computable). Its weight factor is the weight ratio the specific-gravity screen explains.
    static std::optional<Working> start(const HandOver& handOver, const PperCall& pper);
    // The weight ratio R of the specific-gravity screen's explanation ("... the weight ratio
    // R:1 ..."): deletezero of 1 / x, or ten asterisks when a workspace total is missing.
    static QString explanationRatio(const HandOver& handOver, const core::Figure& x);

    // The volume-ratio screen as it opens with the gravities (no server call): both sides'
    // total quantities from newPrint, the paint's volume quantity / P, the curing agent's
    // quantity x x / H and their ratio, each rounded (0 where the divisor is 0).
    // originalRatio is the ratio box (`original`): the volumes' ratio, or std::nullopt (it
    // shows nothing, New and Readjust SG are disabled) in the not-computable case.
    struct Opening
    {
        core::Figure paintQuantity;       // p1qty
        core::Figure curingAgentQuantity; // p2qty
        core::Figure weightFactor;        // x
        Volumes volumes;                  // aa, bb, cc
        std::optional<core::Figure> originalRatio;
    };
    static Opening open(const HandOver& handOver, const Gravities& gravities);
    // The volumes of the opening for the paint's total quantity and x.
    static Volumes volumes(const core::Figure& paintQuantity, const core::Figure& x, const Gravities& gravities);

    // Leaving the New box with `wanted`. With a new ratio above 0, mixcc is sent with it and
    // the original ratio, then the thinner (thinnerFor) is shown and the new ratio's report
    // (Report2) enabled. With New 0 the thinner box keeps its value and the report is
    // disabled. std::nullopt when mixcc failed.
    static std::optional<NewRatioEntry> enterNewRatio(const Opening& opening, const Gravities& gravities,
                                                      const core::Figure& wanted, const MixccCall& mixcc);
    // The thinner alone, without the server: paint side when wanted > original, (wanted /
    // original - 1) x the paint's quantity / P x S; otherwise curing agent side, (original /
    // wanted - 1) x the curing agent's quantity / H x Ha. With no original ratio (0) there is
    // nothing to thin: the thinner is 0.
    static Thinner thinnerFor(const Opening& opening, const Gravities& gravities, const core::Figure& wanted);

    // The report of the original volume ratio (R1): newPrint for the original ratio, then
    // its working with the paint's total quantity and the gravities P and H (pper is sent
    // unless not computable); no verdict. std::nullopt when pper failed.
    static std::optional<RatioReportFeed> originalReport(const HandOver& handOver, const Opening& opening,
                                                         const Gravities& gravities, const PperCall& pper);
    // The report of a new volume ratio (Report2), with `thinner` (the suggestion as shown)
    // on the side it goes to, x from the rows' new totals, the volumes with the thinner, and
    // the check |wanted - ratio| / wanted <= 0.01. No server call.
    static RatioReportFeed newRatioReport(const HandOver& handOver, const Opening& opening, const Gravities& gravities,
                                          const core::Figure& wanted, const core::Figure& thinner);
};

} // namespace pu::ratio
