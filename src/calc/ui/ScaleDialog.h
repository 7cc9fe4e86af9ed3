#pragma once

#include "calc/ui/EntryDialog.h"
#include "core/Figure.h"

#include <optional>
#include <vector>

namespace pu::screens {
class NumberField;
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

// scale_to: asks for the total quantity of a batch and scales a blend's quantities to it
// (BlendScale). Controls: scaleTarget (the blend's total when it opens), Command1 "Enter",
// Command3 "Exit". A target that the quantities cannot reach is told, and the dialog stays.
class ScaleDialog : public EntryDialog
{
    Q_OBJECT

public:
    struct Scaled
    {
        core::Figure target;
        std::vector<core::Figure> quantities;
    };

    // The quantities scaled, or std::nullopt when the user leaves with Exit or when the blend
    // has no quantity (told before anything is asked).
    static std::optional<Scaled> ask(screens::RunState& state, const std::vector<core::Figure>& quantities,
                                     QWidget* parent);

    ScaleDialog(screens::RunState& state, std::vector<core::Figure> quantities, QWidget* parent);
    const std::optional<Scaled>& scaled() const { return m_scaled; }

protected:
    void enter() override;

private:
    void refuse(const QString& text);

    screens::RunState& m_state;
    std::vector<core::Figure> m_quantities;
    screens::NumberField* m_target;
    std::optional<Scaled> m_scaled;
};

} // namespace pu::calc::ui
