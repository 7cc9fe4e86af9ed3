#include "LeavingGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace pu::screens {

LeavingGuard::LeavingGuard(Box box, Step step, QObject* parent)
    : QObject(parent), m_box(std::move(box)), m_step(std::move(step))
{
    qApp->installEventFilter(this);
}

LeavingGuard::~LeavingGuard() { qApp->removeEventFilter(this); }

bool LeavingGuard::leaving(Way way)
{
    m_inStep = true;
    const bool mayLeave = m_step(way);
    m_inStep = false;
    return mayLeave;
}

bool LeavingGuard::elsewhere(QWidget* box, QObject* target) const
{
    auto* widget = qobject_cast<QWidget*>(target);
    // A window shortcut belongs to a widget (a button) or to a QShortcut of one.
    if (auto* shortcut = qobject_cast<QShortcut*>(target))
        widget = qobject_cast<QWidget*>(shortcut->parent());
    if (!widget || widget == box || box->isAncestorOf(widget) || widget->window() != box->window())
        return false;
    return box->window()->focusWidget() == box;
}

void LeavingGuard::holdClick()
{
    m_held = Held::Press;
    // The press comes within the event that moved the focus; a focus moved by anything else
    // (the wheel) holds nothing afterwards.
    QTimer::singleShot(0, this, [this] {
        if (m_held == Held::Press)
            m_held = Held::Nothing;
    });
}

bool LeavingGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A held click: its press and its release reach no widget (the window's own handling of
    // the release, which ends the click, still runs).
    if (m_held != Held::Nothing && watched->isWidgetType()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const bool swallow = m_held == Held::Press;
            m_held = swallow ? Held::Release : Held::Nothing;
            if (swallow)
                return true;
        } else if (type == QEvent::MouseButtonRelease && m_held == Held::Release) {
            m_held = Held::Nothing;
            return true;
        }
    }
    if (m_inStep)
        return false;
    QWidget* box = m_box();
    if (!box)
        return false;
    switch (type) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched != box || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (leaving(Way::Click))
            return false;
        if (reason == Qt::MouseFocusReason)
            holdClick();
        // The box has the focus back: it did not lose it.
        return box->hasFocus() || box->window()->focusWidget() == box;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (elsewhere(box, watched) && !leaving(Way::Click)) {
            m_held = Held::Release;
            return true;
        }
        return false;
    case QEvent::Shortcut: return elsewhere(box, watched) && !leaving(Way::Shortcut);
    default: return false;
    }
}

} // namespace pu::screens
