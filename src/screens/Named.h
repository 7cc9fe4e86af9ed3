#pragma once

#include <QWidget>

namespace pu::screens {

// A new widget of a screen with the object name by which the screen's tests and style find it.
template <class W>
W* named(const char* objectName, QWidget* parent)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace pu::screens
