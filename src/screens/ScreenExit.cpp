#include "ScreenExit.h"

#include "ScreenButton.h"

#include <QWidget>

namespace pu::screens {

QAbstractButton* ScreenExit::of(QWidget& screen)
{
    QList<ScreenButton*> usable;
    for (ScreenButton* button : screen.findChildren<ScreenButton*>()) {
        // Its own buttons only, not those of a screen opened over it, and none of a hidden page.
        if (button->window() == &screen && button->isVisible() && button->isEnabled())
            usable << button;
    }
    for (ScreenButton* button : usable) {
        if (button->keys() == ScreenButton::keysOf(ScreenButton::Role::Exit))
            return button;
    }
    return usable.size() == 1 ? usable.front() : nullptr;
}

} // namespace pu::screens
