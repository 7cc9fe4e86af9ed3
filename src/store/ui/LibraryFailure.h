#pragma once

#include "server/LibraryReply.h"

#include <QString>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store::ui {

// How a screen tells what a team library statement did not do: a lost connection by the
// connection-lost rule (told once, the run ends, the window under `screen` closes), a refusal
// in a message in the run's language. Nothing is told for an answer.
class LibraryFailure
{
public:
    // Whether something was told (the statement did not answer).
    template <class T>
    static bool tell(screens::RunState& state, const server::LibraryReply<T>& reply, QWidget* screen)
    {
        if (reply.ok())
            return false;
        tell(state, reply.lost(), reply.refusal, screen);
        return true;
    }
    static void tell(screens::RunState& state, bool lost, server::LibraryRefusal refusal, QWidget* screen);
    // The refusal in words, in the current translation.
    static QString describe(server::LibraryRefusal refusal);
};

} // namespace pu::store::ui
