/*
 * Pauses the program by filtering key events for the whole application while a local event loop
 * runs; other events pass through.
 */
#include "TypeAheadWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace pu::shell {

void TypeAheadWait::wait(std::chrono::milliseconds duration)
{
    TypeAheadWait filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    // Keys already queued are delivered here, and swallowed.
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    QEventLoop loop;
    // Set only after the queued keys are gone, so that a key typed ahead cannot end the wait.
    filter.m_loop = &loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

bool TypeAheadWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (m_loop && event->type() == QEvent::KeyPress)
            m_loop->quit();
        return true;
    }
    // Swallowed as well, so no widget receives a release without its press.
    if (event->type() == QEvent::KeyRelease)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace pu::shell
