#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <vector>

// A libpq connection to the throwaway test server described by the server.ini that
// scripts/pg-test-server.sh writes; the benchmarks' floor speaks through it.
class LibpqConnection
{
public:
    // Null, with libpq's message on stderr, when the connection is refused. A `throughPort`
    // above 0 replaces the server's port (a proxy's on the same host).
    static PGconn* open(const QSettings& ini, const QString& user, const QString& password, int throughPort = 0);
    // As the server's superuser.
    static PGconn* openAdmin(const QSettings& ini);
    // Creates an account of language 0 through the server's admin function.
    static bool createAccount(const QSettings& ini, const QString& account, const QString& password);
    // One call of a statement prepared on the connection, with its parameters as texts; true
    // when it answered exactly one row.
    static bool callPrepared(PGconn* conn, const char* statement, const std::vector<QByteArray>& parameters);
};
