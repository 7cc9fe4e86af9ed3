#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace pu::screens {

// Runs a box's leaving step before the user leaves it by the mouse or by a shortcut of its
// window, whatever takes the focus: when the box loses the focus (Qt gives a clicked widget the
// focus before it delivers the press), when a widget of its window that takes no focus is
// pressed (a tab, a grid's drawn button, a check box), and when a shortcut of its window is
// pressed. When the step keeps the user in the box, the click or the shortcut has no further
// effect: the press and its release are swallowed. A message box or a menu over the window, or
// the window losing the focus, is no leaving of the box.
class LeavingGuard : public QObject
{
    Q_OBJECT

public:
    enum class Way { Click, Shortcut };
    // The box being guarded now (nullptr: none).
    using Box = std::function<QWidget*()>;
    // The leaving step of the box, for a click or a shortcut: true when the user may go on;
    // false after it gave the focus back to the box.
    using Step = std::function<bool(Way way)>;

    LeavingGuard(Box box, Step step, QObject* parent);
    ~LeavingGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leaving(Way way);
    // Whether `target` is another widget of the box's window while the box holds its focus.
    bool elsewhere(QWidget* box, QObject* target) const;
    void holdClick();

    Box m_box;
    Step m_step;
    bool m_inStep = false;
    // The click under way that the step held: its press still to come, or its release.
    enum class Held { Nothing, Press, Release };
    Held m_held = Held::Nothing;
};

} // namespace pu::screens
