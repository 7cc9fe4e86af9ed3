#pragma once

#include "StateCommand.h"
#include "UndoHistory.h"

#include <QString>

#include <functional>
#include <utility>

namespace pu::calc::ui {

// The undo history of a calculator whose whole state is a value: the screen records each
// committed change by name, and undo or redo give the state back through the screen, which
// shows it as it was. The state recorded last is the baseline of the next step, so that what
// happens between two committed changes without being one (the first key typed into a row
// never entered) belongs to the next; choosing another row or solid content moves the
// baseline (rebase). A change that leaves the state as it was is no step.
template <class State>
class CalculatorHistory
{
public:
    using Take = std::function<State()>;
    using Give = std::function<void(const State& to, const State& from)>;

    // `grid` shows the table and carries the actions; the history lives as long as it.
    CalculatorHistory(QWidget* grid, Take take, Give give)
        : m_history(new UndoHistory(grid)), m_take(std::move(take)), m_give(std::move(give)), m_baseline(m_take())
    { }

    UndoHistory& actions() { return *m_history; }
    QUndoStack& stack() { return m_history->stack(); }

    void rebase() { m_baseline = m_take(); }
    void record(const QString& text)
    {
        State now = m_take();
        if (now == m_baseline)
            return;
        auto* command
            = new StateCommand<State>(text, std::move(m_baseline), now, [this](const State& to, const State& from) {
                  m_give(to, from);
                  m_baseline = m_take();
              });
        m_baseline = std::move(now);
        m_history->stack().push(command);
    }

private:
    UndoHistory* m_history; // a child of the grid
    Take m_take;
    Give m_give;
    State m_baseline;
};

} // namespace pu::calc::ui
