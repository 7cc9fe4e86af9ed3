/*
 * Reports a widget's first paint once, as a child object that is deleted with the widget.
 */
#include "ShownProbe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pu::shell {

ShownProbe::ShownProbe(QWidget& watched, std::function<void()> onShown)
    : QObject(&watched), m_onShown(std::move(onShown))
{
    watched.installEventFilter(this);
}

bool ShownProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_onShown) {
        watched->removeEventFilter(this);
        // Bound to this probe, so the callback is dropped if the widget is destroyed before the
        // event loop gets to it.
        QTimer::singleShot(0, this, [callback = std::move(m_onShown)] { callback(); });
        m_onShown = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pu::shell
