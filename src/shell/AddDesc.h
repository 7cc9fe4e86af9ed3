#pragma once

#include "shell/EntryDialog.h"

#include <QStringList>

#include <optional>

class QLineEdit;

namespace pu::shell {

class NumberField;
class RunState;

// add_desc: asks for a new component's description (40 characters) and its quantity (above
// 0, mask 99,999.9999). Controls: desc, Quantity, Command1 "Enter", Command3 "Exit".
class AddDesc : public EntryDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 40;

    // The entered description padded to 40 characters, or std::nullopt when the user leaves
    // with Exit. On Enter it also sets state.returnqty to the quantity; on Exit returnqty
    // stays as it was. `existing` are the descriptions the caller's rows hold; a description
    // equal to one of them over the full 40 characters is refused.
    static std::optional<QString> ask(RunState& state, const QStringList& existing, QWidget* parent = nullptr);

    AddDesc(RunState& state, QStringList existing, QWidget* parent = nullptr);
    std::optional<QString> entered() const { return m_entered; }

protected:
    void enter() override;

private:
    RunState& m_state;
    QStringList m_existing; // padded to 40 characters
    QLineEdit* m_desc;
    NumberField* m_quantity;
    std::optional<QString> m_entered;
};

} // namespace pu::shell
