#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QAbstractButton;
class QLabel;

namespace pu::shell {

// The wait that wrong passwords ask before an account's next login, shown without blocking the
// window: while it runs the Login button is disabled and `note` says how many seconds are
// left, counted down every second; then the button is enabled again, the note hidden, and
// `done` runs. The rest of the window (Exit among it) answers as usual throughout.
class LoginWait : public QObject
{
    Q_OBJECT

public:
    LoginWait(QAbstractButton* login, QLabel* note, std::function<void()> done, QObject* parent);

    void start(std::chrono::milliseconds wait);
    bool running() const { return m_timer.isActive(); }

private:
    void tick();
    void show(qint64 leftMs);

    QAbstractButton* m_login;
    QLabel* m_note;
    std::function<void()> m_done;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_waitMs = 0;
};

} // namespace pu::shell
