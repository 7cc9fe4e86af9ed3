/*
 * A repeating timer only decides when to look; what is left is taken from an elapsed-time clock,
 * so late ticks do not add up.
 */
#include "LoginWait.h"

#include <QAbstractButton>
#include <QLabel>

namespace pu::shell {

namespace {
constexpr int kTickMs = 100; // the count shows whole seconds; a finer tick ends the wait on time
} // namespace

LoginWait::LoginWait(QAbstractButton* login, QLabel* note, std::function<void()> done, QObject* parent)
    : QObject(parent), m_login(login), m_note(note), m_done(std::move(done))
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &LoginWait::tick);
}

void LoginWait::start(std::chrono::milliseconds wait)
{
    m_waitMs = wait.count();
    m_clock.start();
    m_login->setEnabled(false);
    show(m_waitMs);
    m_note->show();
    m_timer.start();
}

void LoginWait::tick()
{
    const qint64 left = m_waitMs - m_clock.elapsed();
    if (left > 0) {
        show(left);
        return;
    }
    // Stopped first, so running() is already false in m_done and the callback may call start()
    // again.
    m_timer.stop();
    m_note->hide();
    m_login->setEnabled(true);
    if (m_done)
        m_done();
}

void LoginWait::show(qint64 leftMs)
{
    // Rounded up: 2001 ms shows 3, 2000 shows 2, and 1 still shows 1.
    const qint64 seconds = (leftMs + 999) / 1000;
    m_note->setText(tr("A wrong password was typed for this account: the next login is tried in %1 s.").arg(seconds));
}

} // namespace pu::shell
