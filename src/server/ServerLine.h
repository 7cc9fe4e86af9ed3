#pragma once

#include <QString>

namespace pu::server {

// One line to a calculation server, as the ip table keeps it.
struct ServerLine
{
    enum class Kind {
        Embedded,   // the embedded server in the working folder; server and database unused
        SqlServer,  // the production peer, through the FreeTDS or Microsoft ODBC driver
        PostgreSql, // through psqlODBC
    };

    Kind kind = Kind::SqlServer;
    QString server;   // host, optionally followed by ",port" (trimmed before use)
    QString database; // database name (trimmed before use)

    // A central line without a server leads nowhere: the ip table's empty line, which is
    // shown as not set and cannot be chosen.
    bool isEmpty() const { return kind != Kind::Embedded && server.trimmed().isEmpty(); }
};

} // namespace pu::server
