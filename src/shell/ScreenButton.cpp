/*
 * Names the button and turns off the auto-default that QPushButton has inside a QDialog.
 */
#include "ScreenButton.h"

namespace pu::shell {

ScreenButton::ScreenButton(const char* objectName, QWidget* parent, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(QLatin1String(objectName));
    setAutoDefault(false);
}

} // namespace pu::shell
