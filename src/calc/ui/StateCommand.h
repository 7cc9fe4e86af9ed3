#pragma once

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <utility>

namespace pu::calc::ui {

// One committed change of a calculator as an undo step: the whole state before and after it,
// so that undo and redo only give a state back and never calculate or ask the server again.
// Pushed after the change was made: the first redo, which QUndoStack runs on push, does nothing.
// The states are shared, not copied, with the history's baseline and the next step; the
// restore is told the state it leaves too, so that it may keep what the step did not change.
template <class State>
class StateCommand : public QUndoCommand
{
public:
    using Shared = std::shared_ptr<const State>;
    using Restore = std::function<void(const Shared& to, const State& from)>;

    StateCommand(const QString& text, Shared before, Shared after, Restore restore)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
    { }

    void undo() override { m_restore(m_before, *m_after); }
    void redo() override
    {
        if (m_pushed)
            m_restore(m_after, *m_before);
        m_pushed = true;
    }

private:
    Shared m_before;
    Shared m_after;
    Restore m_restore;
    bool m_pushed = false;
};

} // namespace pu::calc::ui
