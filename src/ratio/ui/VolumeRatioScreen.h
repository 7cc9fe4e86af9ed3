#pragma once

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/VolumeRatio.h"

#include "reports/ReportInput.h"
#include "screens/ModalScreen.h"

#include <optional>

class QPushButton;

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class RatioBox;
class ServerCalls;

// mix_3: the original volume ratio of PU paint to PU curing agent for the gravities given
// (original), a wanted new volume ratio (New) with the thinner it needs (suggest), the
// reports of both (R1, Report2), Readjust SG (rs) and Exit (Command2), which asks whether to
// keep the suggested thinner once a new ratio is entered. A failed server call closes the
// screen, and every screen behind it up to the workspace. Without a title bar.
class VolumeRatioScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    static Outcome run(screens::RunState& state, const HandOver& handOver, const Gravities& gravities,
                       ServerCalls& calls, QWidget* parent);

    VolumeRatioScreen(screens::RunState& state, const HandOver& handOver, const Gravities& gravities,
                      ServerCalls& calls, QWidget* parent);

    const Outcome& outcome() const { return m_outcome; }
    const std::optional<reports::ReportInput>& lastReport() const { return m_lastReport; }

private:
    void enterNewRatio();
    bool takeNew();
    void originalReport();
    void newRatioReport();
    void readjust();
    void exit();
    void preview(const RatioReportFeed& feed);
    void lost();
    core::Figure original() const { return m_opening.originalRatio.value_or(core::Figure()); }

    screens::RunState& m_state;
    const HandOver& m_handOver;
    Gravities m_gravities;
    ServerCalls& m_calls;
    VolumeRatio::Opening m_opening;
    Outcome m_outcome{Screen::SpecificGravity, std::nullopt};
    std::optional<reports::ReportInput> m_lastReport;
    RatioBox* m_original = nullptr;
    RatioBox* m_new = nullptr;
    RatioBox* m_suggest = nullptr;
    QPushButton* m_report2 = nullptr;
};

} // namespace pu::ratio::ui
