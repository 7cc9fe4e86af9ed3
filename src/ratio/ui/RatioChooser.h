#pragma once

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/VolumeRatio.h"

#include "screens/ModalScreen.h"

#include <memory>

class QPushButton;
class QRadioButton;

namespace pu::server {
class Converter;
}
namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class ServerCalls;

// mix_1, the ratio-method chooser that Calculate opens: "Weight Ratio" (option 1 of choice,
// chosen on opening) or "Volume Ratio" (option 2), next ("Report" or "Next" by the option)
// opens the result screens, Exit (Command2) goes back to the workspace. It stays open while
// a result screen comes back to it. The four specific gravities live as long as it does,
// starting at 0. Centred, without a title bar.
class RatioChooser : public screens::ModalScreen
{
    Q_OBJECT

public:
    // The ratio results of one Calculate: runs the chooser modally over `parent` and returns
    // where the user lands (the workspace) and the suggested thinner to keep on its side's
    // page, when the user said so. pper and mixcc go through `converter`; a failed call has
    // applied the connection-lost rule by the time this returns (converter.lost()), and no
    // thinner comes back.
    static Outcome run(screens::RunState& state, const HandOver& handOver, server::Converter& converter,
                       QWidget* parent);

    RatioChooser(screens::RunState& state, const HandOver& handOver, server::Converter& converter, QWidget* parent);
    ~RatioChooser() override;

    const Outcome& outcome() const { return m_outcome; }

private:
    void chosen();
    void next();
    void volumePath();
    void closeWith(const Outcome& outcome);

    screens::RunState& m_state;
    const HandOver& m_handOver;
    std::unique_ptr<ServerCalls> m_calls;
    Gravities m_gravities;
    Outcome m_outcome{Screen::Workspace, std::nullopt};
    QRadioButton* m_weight = nullptr;
    QRadioButton* m_volume = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace pu::ratio::ui
