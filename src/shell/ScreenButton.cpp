#include "ScreenButton.h"

namespace pu::shell {

ScreenButton::ScreenButton(const char* objectName, QWidget* parent) : QPushButton(parent)
{
    setObjectName(QLatin1String(objectName));
    setAutoDefault(false);
    setMinimumWidth(96);
}

} // namespace pu::shell
