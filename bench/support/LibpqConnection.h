#pragma once

#include <libpq-fe.h>

#include <QSettings>
#include <QString>

// A libpq connection to the throwaway test server described by the server.ini that
// scripts/pg-test-server.sh writes; the benchmarks' floor speaks through it.
class LibpqConnection
{
public:
    // Null, with libpq's message on stderr, when the connection is refused.
    static PGconn* open(const QSettings& ini, const QString& user, const QString& password);
    // As the server's superuser.
    static PGconn* openAdmin(const QSettings& ini);
    // Creates an account of language 0 through the server's admin function.
    static bool createAccount(const QSettings& ini, const QString& account, const QString& password);
};
