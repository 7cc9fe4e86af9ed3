#pragma once

#include "RatioResultScreen.h"

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/VolumeRatio.h"
#include "ratio/WeightRatio.h"

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

// mix_report: the weight ratio of PU paint to PU curing agent that ER calls for (ev, as
// ev : 1), a wanted new ratio (newer) with the thinner it needs (nvalue), the reports of both
// ratios (R1, R2), the mixing sheet, the ER window (erRange) and Exit (Command2). Centred,
// titled "Calculate", without a close box. The ER window shows the volume ratio too when the
// volume path has been given all four gravities.
class WeightRatioScreen : public RatioResultScreen
{
    Q_OBJECT

public:
    // Runs the screen modally; where the user lands, with the thinner to keep.
    static Outcome run(screens::RunState& state, const HandOver& handOver, const Gravities& gravities, QWidget* parent);

    WeightRatioScreen(screens::RunState& state, const HandOver& handOver, const Gravities& gravities, QWidget* parent);

private:
    std::optional<NewRatioEntry> enterNewRatio(const core::Figure& wanted) override;
    std::optional<RatioReportFeed> originalReport() override;
    RatioReportFeed newRatioReport(const core::Figure& wanted, const core::Figure& thinner) override;
    MixingSheet::Result mixingSheet(const core::Figure& batch, const core::Figure& wanted) const override;
    void showErRange();

    const Gravities& m_gravities;
    WeightRatio::Opening m_opening;
};

} // namespace pu::ratio::ui
