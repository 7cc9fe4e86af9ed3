#pragma once

#include "CalculatorState.h"
#include "EntryBoxGroup.h"
#include "StateCommand.h"
#include "UndoHistory.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace pu::calc::ui {

// The undo history of a calculator screen over its calculation (SolidContentCalculation,
// MixtureCalculation): the screen records each committed change by name, and undo or redo
// give the calculation's state and the product name back, after which the screen shows them
// (`show`: its list, its entry boxes). The state recorded last is the baseline of the next
// step, so that what happens between two committed changes without being one (the first key
// typed into a row never entered, the product name typed) belongs to the next; choosing
// another row or solid content moves the baseline (rebase). A change that leaves the state as
// it was is no step. The product name goes back only with a step that changed it (Load, Clear).
template <class Calculation>
class CalculatorHistory
{
public:
    using State = CalculatorState<Calculation>;

    // `grid` shows the table and carries the actions; the history lives as long as the screen.
    CalculatorHistory(QWidget* grid, Calculation& calculation, QLineEdit* productName, EntryBoxGroup& entries,
                      std::function<void()> show)
        : m_history(new UndoHistory(grid)),
          m_calculation(calculation),
          m_productName(productName),
          m_entries(entries),
          m_show(std::move(show)),
          m_baseline(take())
    {
        QObject::connect(productName, &QLineEdit::textEdited, m_history, [this] { rebase(); });
        m_history->guard(productName);
        for (int mode : entries.modes())
            m_history->guard(entries.box(mode));
    }

    QUndoStack& stack() { return m_history->stack(); }

    void rebase() { m_baseline = take(); }
    void record(const QString& text)
    {
        Shared now = take();
        if (*now == *m_baseline)
            return;
        auto* command = new StateCommand<State>(text, m_baseline, now,
                                                [this](const Shared& to, const State& from) { give(to, from); });
        m_baseline = std::move(now);
        m_history->stack().push(command);
    }

private:
    using Shared = typename StateCommand<State>::Shared;

    Shared take() const { return std::make_shared<const State>(State{m_calculation.state(), m_productName->text()}); }
    void give(const Shared& to, const State& from)
    {
        m_entries.state().updatesw = false; // what a box showed is replaced, not left to commit
        m_calculation.restore(to->calculation);
        if (to->productName != from.productName)
            m_productName->setText(to->productName);
        m_show();
        // What stands now is `to`, but for a product name typed since and kept.
        m_baseline = m_productName->text() == to->productName ? to : take();
    }

    UndoHistory* m_history; // a child of the grid
    Calculation& m_calculation;
    QLineEdit* m_productName;
    EntryBoxGroup& m_entries;
    std::function<void()> m_show;
    Shared m_baseline;
};

} // namespace pu::calc::ui
