/*
 * Lays buttons out in the given order, pushed right by a leading stretch.
 */
#include "ButtonRow.h"

#include <QPushButton>

namespace pu::screens {

ButtonRow::ButtonRow(const std::vector<QPushButton*>& buttons)
{
    addStretch();
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(96);
        addWidget(button);
    }
}

} // namespace pu::screens
