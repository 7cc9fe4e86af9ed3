#pragma once

#include "core/Figure.h"

#include "calc/ui/EntryDialog.h"

#include <optional>
#include <vector>

namespace pu::screens {
class NumberField;
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

// add_per: asks for a new solid content (0 to 100 %, two decimals) that the caller's rows do
// not list yet. Controls: per, Command1 "Enter", Command3 "Exit".
class AddPer : public EntryDialog
{
    Q_OBJECT

public:
    // The entered percentage, or std::nullopt when the user leaves with Exit.
    // `existing` are the solid contents the caller already lists; they are compared as
    // numbers, so 50 and 50.00 are the same.
    static std::optional<core::Figure> ask(screens::RunState& state, const std::vector<core::Figure>& existing,
                                           QWidget* parent = nullptr);

    AddPer(screens::RunState& state, std::vector<core::Figure> existing, QWidget* parent = nullptr);
    std::optional<core::Figure> entered() const { return m_entered; }

protected:
    void enter() override;

private:
    screens::RunState& m_state;
    std::vector<core::Figure> m_existing;
    screens::NumberField* m_per;
    std::optional<core::Figure> m_entered;
};

} // namespace pu::calc::ui
