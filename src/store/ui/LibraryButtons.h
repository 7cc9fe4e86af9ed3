#pragma once

#include "server/LibraryContent.h"
#include "server/LibraryKind.h"

#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::store {
class ScreenTables;
} // namespace pu::store

namespace pu::store::ui {

// A calculator's two team library buttons, for its row of buttons: "Publish" (publish) sends
// the calculation on the screen (PublishSteps), "Library" (library) opens the library window
// over the screen's tables. They follow the screen's language by themselves.
class LibraryButtons : public QObject
{
    Q_OBJECT

public:
    // What the screen publishes, asked at the press: the save name as typed, the screen's own
    // message for a blank one, and the calculation.
    struct Publishing
    {
        QString name;
        QString blankMessage;
        server::LibraryContent content;
    };
    using Calculation = std::function<Publishing()>;

    LibraryButtons(screens::RunState& state, store::ScreenTables* tables, server::LibraryKind kind,
                   Calculation calculation, QWidget* screen);

    QPushButton* publish() const { return m_publish; }
    QPushButton* library() const { return m_library; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();

    QPushButton* m_publish;
    QPushButton* m_library;
};

} // namespace pu::store::ui
