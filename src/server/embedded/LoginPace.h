#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace pu::server {

// How the embedded server slows down the guessing of passwords. After n wrong passwords of an
// account in a row (n >= 1), its next login is answered only once delayAfter(n) has passed
// since the last of them: 0.5 s, doubling with every further failure, at most 8 s. The count
// lives in the store (sys_loginfail), so another copy of the program waits as well; a right
// password clears it. Accounts that do not exist are paced the same way, so the wait tells
// nothing about them. Nothing is locked: locking stays the administrator's (faillock).
//
//   sys_loginfail(code TEXT PRIMARY KEY, failures INTEGER, last INTEGER)
// last is the time of the last failure in milliseconds since the epoch.
class LoginPace
{
public:
    using Clock = std::function<qint64()>; // now, in milliseconds since the epoch
    using Sleep = std::function<void(std::chrono::milliseconds)>;

    // The system clock, and a real wait.
    LoginPace();
    // `sleep` empty: the pace never waits, it answers how long is left (awaitTurn).
    LoginPace(Clock now, Sleep sleep);
    // The system clock without a wait: for a caller that must not block (the login screen).
    static LoginPace answering();

    static std::chrono::milliseconds delayAfter(int failures);
    // The table, for new stores and for stores made before it.
    static const char* schema();

    // Waits for as long as the account's failures still ask, before its password is checked;
    // a pace that does not wait answers the time left instead (0 when it is the account's turn).
    std::chrono::milliseconds awaitTurn(QSqlDatabase& store, const QString& code) const;
    // A store that cannot be written keeps no count; the login itself goes on as before.
    void failed(QSqlDatabase& store, const QString& code) const;
    void succeeded(QSqlDatabase& store, const QString& code) const;

private:
    Clock m_now;
    Sleep m_sleep;
};

} // namespace pu::server
