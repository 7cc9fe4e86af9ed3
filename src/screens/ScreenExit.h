#pragma once

class QAbstractButton;
class QWidget;

namespace pu::screens {

// A screen's own way out, for a close request that the window system sends although the screen
// has no close box (a window manager such as Openbox draws one on every titled window): the
// shown, enabled button of the screen with the Exit role's keys (Exit, Cancel), else its only
// button. A screen with neither (a question that must be answered) has none.
class ScreenExit
{
public:
    static QAbstractButton* of(QWidget& screen);
};

} // namespace pu::screens
