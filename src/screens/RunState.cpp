/*
 * Keeps the run's language and applies the connection-lost rule, which converters reach through a
 * callback.
 */
#include "RunState.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace pu::screens {

using server::Converter;

RunState::RunState(Prompter& prompter, QDir workFolder) : m_prompter(prompter), m_workFolder(std::move(workFolder)) { }

void RunState::setLanguage(int language)
{
    // Any value but 1 becomes 0, English; 2 gives 0.
    m_language = language == 1 ? 1 : 0;
    m_languageSwitch.set(m_language);
}

Converter RunState::converterFor(QWidget& screen)
{
    QPointer<QWidget> target(&screen);
    // The connection must exist by now, as it is dereferenced. Should the screen be gone when the
    // callback runs, the QPointer yields null and only the close is skipped.
    return Converter(*connection, [this, target] { connectionLost(target.data()); });
}

void RunState::connectionLost(QWidget* screen)
{
    m_prompter.message(
        QStringLiteral("NOTE"),
        QCoreApplication::translate("RunState", "Your internet connection has been disrupted,please Log-in again."));
    quitsw = true;
    // Closed once the work under way has returned, so that it can stop first.
    if (screen)
        QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
}

} // namespace pu::screens
