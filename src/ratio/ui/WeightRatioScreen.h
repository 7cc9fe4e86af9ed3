#pragma once

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/WeightRatio.h"

#include "reports/ReportInput.h"
#include "screens/ModalScreen.h"

#include <optional>

class QPushButton;

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class RatioBox;

// mix_report: the weight ratio of PU paint to PU curing agent that ER calls for (ev, as
// ev : 1), a wanted new ratio (newer) with the thinner it needs (nvalue), the reports of both
// ratios (R1, R2) and Exit (Command2), which asks whether to keep the suggested thinner once
// a new ratio is entered. In the not-computable case no ratio shows and none can be entered.
// Centred, titled "Calculate", without a close box.
class WeightRatioScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    // Runs the screen modally; where the user lands, with the thinner to keep.
    static Outcome run(screens::RunState& state, const HandOver& handOver, QWidget* parent);

    WeightRatioScreen(screens::RunState& state, const HandOver& handOver, QWidget* parent);

    const Outcome& outcome() const { return m_outcome; }
    // What the last report previewed was given.
    const std::optional<reports::ReportInput>& lastReport() const { return m_lastReport; }

private:
    void enterNewRatio();
    // What was typed into newer and not read yet is read now; false when it was refused.
    bool takeNewer();
    void originalReport();
    void newRatioReport();
    void exit();
    void preview(const RatioReportFeed& feed);
    core::Figure ev() const;

    screens::RunState& m_state;
    const HandOver& m_handOver;
    WeightRatio::Opening m_opening;
    Outcome m_outcome{Screen::Chooser, std::nullopt};
    std::optional<reports::ReportInput> m_lastReport;
    RatioBox* m_ev = nullptr;
    RatioBox* m_newer = nullptr;
    RatioBox* m_nvalue = nullptr;
    QPushButton* m_r2 = nullptr;
};

} // namespace pu::ratio::ui
