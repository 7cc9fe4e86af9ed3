#pragma once

#include <QUndoCommand>

#include <functional>
#include <utility>

namespace pu::calc::ui {

// One committed change of a calculator as an undo step: the whole state before and after it,
// so that undo and redo only give a state back and never calculate or ask the server again.
// Pushed after the change was made: the first redo, which QUndoStack runs on push, does nothing.
// The restore is told the state it leaves too, so that it may keep what the step did not change.
template <class State>
class StateCommand : public QUndoCommand
{
public:
    using Restore = std::function<void(const State& to, const State& from)>;

    StateCommand(const QString& text, State before, State after, Restore restore)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
    { }

    void undo() override { m_restore(m_before, m_after); }
    void redo() override
    {
        if (m_pushed)
            m_restore(m_after, m_before);
        m_pushed = true;
    }

private:
    State m_before;
    State m_after;
    Restore m_restore;
    bool m_pushed = false;
};

} // namespace pu::calc::ui
