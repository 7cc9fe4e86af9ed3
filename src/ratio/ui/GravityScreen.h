#pragma once

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/VolumeRatio.h"

#include "screens/ModalScreen.h"

#include <array>

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class RatioBox;
class ServerCalls;

// mix_2: the specific gravities of the PU paint (P), the PU curing agent (H) and the thinners
// for each (S, Ha), under an explanation with the weight ratio (Label9). The gravities are the
// chooser's: they are edited in place and kept while the chooser is open. Next (Command1)
// refuses a gravity left at 0 and opens the volume-ratio screen; Exit (Command2) goes back to
// the chooser. Without a title bar.
class GravityScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    // x: the weight-ratio factor the explanation is about.
    static Outcome run(screens::RunState& state, const HandOver& handOver, const core::Figure& x, Gravities& gravities,
                       ServerCalls& calls, QWidget* parent);

    GravityScreen(screens::RunState& state, const HandOver& handOver, const core::Figure& x, Gravities& gravities,
                  ServerCalls& calls, QWidget* parent);

    const Outcome& outcome() const { return m_outcome; }

private:
    void next();
    bool takeAll();
    // The gravity message for a box left at 0.
    QString missing(Gravities::Box box) const;

    screens::RunState& m_state;
    const HandOver& m_handOver;
    Gravities& m_gravities;
    ServerCalls& m_calls;
    Outcome m_outcome{Screen::Chooser, std::nullopt};
    std::array<RatioBox*, 4> m_boxes{}; // P, H, S, Ha
};

} // namespace pu::ratio::ui
