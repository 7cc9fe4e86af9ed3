/*
 * Puts the Publish and Library buttons on a calculator's screen and connects them to the
 * publishing steps and the library window. The calculation is fetched through the callback at each
 * press, so what is sent is what the screen holds at that moment.
 */
#include "LibraryButtons.h"

#include "LibraryWindow.h"
#include "PublishSteps.h"

#include "screens/ScreenButton.h"

#include <QEvent>

namespace pu::store::ui {

using screens::ScreenButton;

LibraryButtons::LibraryButtons(screens::RunState& state, store::ScreenTables* tables, server::LibraryKind kind,
                               Calculation calculation, QWidget* screen)
    : QObject(screen),
      m_publish(new ScreenButton("publish", screen, ScreenButton::Role::Publish)),
      m_library(new ScreenButton("library", screen, ScreenButton::Role::Library))
{
    // The run state is captured by reference and must outlive the screen. The screen pointer stays
    // valid, because the screen owns this object and the connection ends with it.
    connect(m_publish, &QPushButton::clicked, this, [&state, kind, calculation, screen] {
        const Publishing publishing = calculation();
        PublishSteps::publish(state, kind, publishing.name, publishing.blankMessage, publishing.content, screen);
    });
    connect(m_library, &QPushButton::clicked, this,
            [&state, tables, screen] { LibraryWindow::run(state, tables, screen); });
    screen->installEventFilter(this);
    retranslate();
}

// Only watches: the event goes on to the base class, which does not consume it, so the screen
// still handles its own language change.
bool LibraryButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void LibraryButtons::retranslate()
{
    m_publish->setText(tr("Publish"));
    m_library->setText(tr("Library"));
}

} // namespace pu::store::ui
