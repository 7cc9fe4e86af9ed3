#pragma once

#include "ratio/VolumeRatio.h"

class QWidget;

namespace pu::server {
class Converter;
}
namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

// pper and mixcc of the volume ratio, sent through the converter of the screens' run, so
// that a failed call applies the connection-lost rule once and nothing is sent after it.
// A figure too wide for its argument reaches no server: the user is told, and the call
// answers nothing either. After a call that answered nothing, lost() tells the screen
// whether to close.
class ServerCalls
{
public:
    ServerCalls(screens::RunState& state, server::Converter& converter, QWidget* screen);

    PperCall pper() const;
    MixccCall mixcc() const;
    bool lost() const;

private:
    void tooWide() const;

    screens::RunState& m_state;
    server::Converter& m_converter;
    QWidget* m_screen;
};

} // namespace pu::ratio::ui
