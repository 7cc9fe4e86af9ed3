#pragma once

#include <QString>

#include <chrono>

namespace pu::server {

// One line to a calculation server, as the ip table keeps it.
struct ServerLine
{
    enum class Kind {
        Embedded,   // the embedded server in the working folder; server and database unused
        SqlServer,  // the production peer, through the FreeTDS or Microsoft ODBC driver
        PostgreSql, // through psqlODBC
    };

    // How long one statement may wait for its answer before the server is taken as lost.
    static constexpr std::chrono::seconds defaultStatementLimit{30};
    static constexpr std::chrono::seconds longestStatementLimit{999};

    Kind kind = Kind::SqlServer;
    QString server;   // host, optionally followed by ",port" (trimmed before use)
    QString database; // database name (trimmed before use)
    // Every statement's time limit on this line: the ODBC query timeout on the ODBC peers,
    // the wait for the store's lock on the embedded server.
    std::chrono::seconds statementLimit = defaultStatementLimit;
    // The ODBC driver's name as unixODBC registers it (odbcinst -q -d); empty for the kind's
    // own: FreeTDS for SQL Server, PostgreSQL Unicode for PostgreSQL.
    QString driver = QString();

    // A central line without a server leads nowhere: the ip table's empty line, which is
    // shown as not set and cannot be chosen.
    bool isEmpty() const { return kind != Kind::Embedded && server.trimmed().isEmpty(); }

    // What lifts the lock of `account` (as stored) on a server of this kind: pu-admin in the
    // working folder for the embedded server, the server's own statement for a central one.
    static QString unlockCommand(Kind kind, const QString& account);
};

} // namespace pu::server
