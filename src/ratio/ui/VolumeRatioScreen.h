#pragma once

#include "RatioResultScreen.h"

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/VolumeRatio.h"

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class ServerCalls;

// mix_3: the original volume ratio of PU paint to PU curing agent for the gravities given
// (original), a wanted new volume ratio (New) with the thinner it needs (suggest), the
// reports of both (R1, Report2), the mixing sheet of a batch in litres, Readjust SG (rs),
// back to the gravities, and Exit
// (Command2). A failed server call closes the screen, and every screen behind it up to the
// workspace. Without a title bar.
class VolumeRatioScreen : public RatioResultScreen
{
    Q_OBJECT

public:
    static Outcome run(screens::RunState& state, const HandOver& handOver, const Gravities& gravities,
                       ServerCalls& calls, QWidget* parent);

    VolumeRatioScreen(screens::RunState& state, const HandOver& handOver, const Gravities& gravities,
                      ServerCalls& calls, QWidget* parent);

private:
    std::optional<NewRatioEntry> enterNewRatio(const core::Figure& wanted) override;
    std::optional<RatioReportFeed> originalReport() override;
    RatioReportFeed newRatioReport(const core::Figure& wanted, const core::Figure& thinner) override;
    MixingSheet::Result mixingSheet(const core::Figure& batch, const core::Figure& wanted) const override;
    bool connectionLost() const override;
    void readjust();

    Gravities m_gravities;
    ServerCalls& m_calls;
    VolumeRatio::Opening m_opening;
};

} // namespace pu::ratio::ui
