#pragma once

#include <QPushButton>

namespace pu::shell {

// A button of a screen or dialog: found by its object name, and never the default button
// (Enter belongs to the entry boxes and fields, which say what it does).
class ScreenButton : public QPushButton
{
    Q_OBJECT

public:
    ScreenButton(const char* objectName, QWidget* parent, const QString& caption = {});
};

} // namespace pu::shell
