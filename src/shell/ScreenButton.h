#pragma once

#include <QPushButton>

namespace pu::shell {

// A button of a screen or dialog: found by its object name, never the default button (Enter
// belongs to the entry boxes), and wide enough for its caption in either language.
class ScreenButton : public QPushButton
{
    Q_OBJECT

public:
    ScreenButton(const char* objectName, QWidget* parent);
};

} // namespace pu::shell
