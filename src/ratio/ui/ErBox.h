#pragma once

#include "screens/NumberField.h"

#include <memory>
#include <optional>

namespace pu::screens {
class LeavingGuard;
class RunState;
} // namespace pu::screens

namespace pu::ratio::ui {

// The workspace's ER box (display mask "99,999.9999"): leaving it (a click elsewhere on the
// screen, a tab, a button or its shortcut, or Enter) with a value of 0 or less, or with a text
// that is no number of the mask, tells the user and keeps the focus in the box; the click or
// the shortcut then does nothing more.
class ErBox : public screens::NumberField
{
    Q_OBJECT

public:
    ErBox(screens::RunState& state, QWidget* parent);
    ~ErBox() override;

    // The figure the box shows; std::nullopt while its text is no number of the mask.
    std::optional<core::Figure> figure() const { return read().value; }
    // Whether the box may be left: tells the user why not, and keeps the focus in the box.
    bool check();
    // Whether the box shows a number: tells the user what is wrong with the text otherwise,
    // and puts the focus into the box.
    bool readable();

private:
    void refuse(const QString& text);

    screens::RunState& m_state;
    // Gone before the box itself: a box being destroyed is not left.
    std::unique_ptr<screens::LeavingGuard> m_guard;
};

} // namespace pu::ratio::ui
