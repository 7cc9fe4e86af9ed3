#pragma once

#include "calc/ui/EntryDialog.h"
#include "core/Figure.h"

#include <QStringList>

#include <optional>

class QLineEdit;

namespace pu::screens {
class NumberField;
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

// add_desc: asks for a new component's description (40 characters) and its quantity (above
// 0, mask 99,999.9999). Controls: desc, Quantity, Command1 "Enter", Command3 "Exit".
class AddDesc : public EntryDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 40;

    // What the user entered: the description padded to 40 characters and its quantity.
    struct Entered
    {
        QString desc;
        core::Figure quantity; // returnqty: above 0
    };

    // What the user entered, or std::nullopt when the user leaves with Exit. `existing` are
    // the descriptions the caller's rows hold; a description equal to one of them over the
    // full 40 characters is refused.
    static std::optional<Entered> ask(screens::RunState& state, const QStringList& existing, QWidget* parent = nullptr);

    AddDesc(screens::RunState& state, QStringList existing, QWidget* parent = nullptr);
    const std::optional<Entered>& entered() const { return m_entered; }

protected:
    void enter() override;

private:
    screens::RunState& m_state;
    QStringList m_existing; // padded to 40 characters
    QLineEdit* m_desc;
    screens::NumberField* m_quantity;
    std::optional<Entered> m_entered;
};

} // namespace pu::calc::ui
