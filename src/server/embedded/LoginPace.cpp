/*
 * Paces logins per account from a failure count kept in the store's sys_loginfail table. failed()
 * creates the table if need be and raises the count, succeeded() deletes the row, and awaitTurn()
 * turns count and time into a wait through delayAfter(). The object itself holds just the clock
 * and the sleep, so callers share their counts through the store alone.
 */
#include "LoginPace.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace pu::server {

namespace {
constexpr std::chrono::milliseconds kFirst{500};
constexpr std::chrono::milliseconds kLongest{8000};
} // namespace

LoginPace::LoginPace()
    : LoginPace([] { return QDateTime::currentMSecsSinceEpoch(); },
                [](std::chrono::milliseconds wait) { QThread::msleep(static_cast<unsigned long>(wait.count())); })
{ }

LoginPace::LoginPace(Clock now, Sleep sleep) : m_now(std::move(now)), m_sleep(std::move(sleep)) { }

LoginPace LoginPace::answering()
{
    return LoginPace([] { return QDateTime::currentMSecsSinceEpoch(); }, Sleep());
}

std::chrono::milliseconds LoginPace::delayAfter(int failures)
{
    // Five failures give 500, 1000, 2000, 4000, 8000 ms; from there the loop stops, so even a huge
    // count cannot overflow the delay.
    if (failures <= 0)
        return std::chrono::milliseconds(0);
    std::chrono::milliseconds delay = kFirst;
    for (int i = 1; i < failures && delay < kLongest; ++i)
        delay *= 2;
    return std::min(delay, kLongest);
}

const char* LoginPace::schema()
{
    return "CREATE TABLE IF NOT EXISTS sys_loginfail (code TEXT PRIMARY KEY NOT NULL, "
           "failures INTEGER NOT NULL, last INTEGER NOT NULL)";
}

std::chrono::milliseconds LoginPace::awaitTurn(QSqlDatabase& store, const QString& code) const
{
    QSqlQuery query(store);
    query.prepare(QStringLiteral("SELECT failures, last FROM sys_loginfail WHERE code = ?"));
    query.addBindValue(code);
    // A store made before the table has counted nothing.
    if (!query.exec() || !query.next())
        return std::chrono::milliseconds(0);
    const std::chrono::milliseconds delay = delayAfter(query.value(0).toInt());
    // With 3 failures, the last 500 ms ago, the delay is 2000 ms and 1500 ms are left.
    const std::chrono::milliseconds since(m_now() - query.value(1).toLongLong());
    // A clock set back since the failure waits the whole delay, never longer.
    const std::chrono::milliseconds left
        = since.count() < 0 ? delay : std::max(delay - since, std::chrono::milliseconds(0));
    // Ends the read before a sleep that may last 8 s, so the statement does not stay active on the
    // store meanwhile.
    query.finish();
    if (left.count() <= 0)
        return std::chrono::milliseconds(0);
    if (!m_sleep)
        return left;
    m_sleep(left);
    return std::chrono::milliseconds(0);
}

void LoginPace::failed(QSqlDatabase& store, const QString& code) const
{
    QSqlQuery query(store);
    if (!query.exec(QString::fromLatin1(schema())))
        return;
    // One statement inserts or counts up, so no separate read is needed; excluded.last is the time
    // bound for this failure.
    query.prepare(QStringLiteral("INSERT INTO sys_loginfail (code, failures, last) VALUES (?, 1, ?) "
                                 "ON CONFLICT (code) DO UPDATE SET failures = failures + 1, last = excluded.last"));
    query.addBindValue(code);
    query.addBindValue(m_now());
    query.exec();
}

void LoginPace::succeeded(QSqlDatabase& store, const QString& code) const
{
    QSqlQuery query(store);
    query.prepare(QStringLiteral("DELETE FROM sys_loginfail WHERE code = ?"));
    query.addBindValue(code);
    query.exec(); // nothing to clear in a store made before the table
}

} // namespace pu::server
