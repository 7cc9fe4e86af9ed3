#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>
#include <vector>

// A libpq connection to the throwaway test server described by the server.ini that
// scripts/pg-test-server.sh writes; the benchmarks' floor speaks through it.
class LibpqConnection
{
public:
    // Null, with libpq's message on stderr, when the connection is refused. A `throughPort`
    // above 0 replaces the server's port (a proxy's on the same host).
    static PGconn* open(const QSettings& ini, const QString& user, const QString& password, int throughPort = 0);
    // The server.ini a benchmark is given as its one argument; null, with its usage on
    // stderr, when it is not given.
    static std::unique_ptr<QSettings> serverIni(int argc, char* argv[]);
    // As the server's superuser.
    static PGconn* openAdmin(const QSettings& ini);
    // Creates an account of language 0 through the server's admin function.
    static bool createAccount(const QSettings& ini, const QString& account, const QString& password);
    // A new account of a name no run used before (`prefix` and nine random characters),
    // created with `password`; empty, with the reason on stderr, when it is not created.
    static QString freshAccount(const QSettings& ini, QChar prefix, const QString& password);
    // One call of a statement prepared on the connection, with its parameters as texts; true
    // when it answered exactly one row.
    static bool callPrepared(PGconn* conn, const char* statement, const std::vector<QByteArray>& parameters);
};
