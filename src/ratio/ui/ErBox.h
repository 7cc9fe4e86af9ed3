#pragma once

#include "shell/NumberField.h"

namespace pu::shell {
class RunState;
} // namespace pu::shell

namespace pu::ratio::ui {

// The workspace's ER box (display mask "99,999.9999"): leaving it (the focus going elsewhere
// on the screen, or Enter) with a value of 0 or less, or with a text that is no number of the
// mask, tells the user and keeps the focus in the box.
class ErBox : public shell::NumberField
{
    Q_OBJECT

public:
    ErBox(shell::RunState& state, QWidget* parent);

    // The box's value; 0 while its text is no number.
    core::Figure value() const;
    // Whether the box may be left: tells the user why not.
    bool check();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    shell::RunState& m_state;
    bool m_checking = false;
};

} // namespace pu::ratio::ui
