#pragma once

#include "server/ServerLine.h"

#include <QString>

namespace pu::server {

// What differs between the two peers that OdbcCalcServer speaks to, in one table:
//
//                    SQL Server (FreeTDS)           PostgreSQL (psqlODBC)
//   driver           FreeTDS                        PostgreSQL Unicode
//   addressing       ODBC attributes, braced        libpq options in one braced pqopt
//   port attribute   Port                           port
//   extra attributes TDS_Version=7.4, ClientCharset  connect_timeout
//
// A SQL Server line that names another driver (Microsoft's, "ODBC Driver 18 for SQL Server")
// gets that driver's form: the port after a comma in SERVER (no port attribute), and
// Encrypt=yes;TrustServerCertificate=no, so that the login travels encrypted to a server whose
// certificate the system trusts, whichever version of the driver is installed.
//   login name       SUSER_SNAME()                  session_user
//   current time     GETDATE()                      LOCALTIMESTAMP
//
// psqlODBC takes braces off PWD and pqopt only (SERVER={h} would name the host "{h}"), so
// host, port, database and user go to it as libpq options, quoted in libpq's own way.
// Both take the procedures through ODBC's call escape, so the calls need no entry here.
class ServerDialect
{
public:
    enum class Addressing { OdbcAttributes, LibpqOptions };

    static ServerDialect forKind(ServerLine::Kind kind);
    // The kind's dialect with the driver the line names.
    static ServerDialect forLine(const ServerLine& line);

    Addressing addressing() const { return m_addressing; }

    QString driver() const { return m_driver; }
    // Empty when the port goes after a comma in the server's value.
    QString portAttribute() const { return m_portAttribute; }
    // OdbcAttributes: attributes appended after UID and PWD, each ending in ';'.
    // LibpqOptions: options appended inside pqopt, each followed by a blank.
    QString extraAttributes() const { return m_extraAttributes; }
    // SQL expressions: the connection's login name as the server knows it, and its local time.
    QString loginName() const { return m_loginName; }
    QString currentTime() const { return m_currentTime; }

private:
    ServerDialect(Addressing addressing, QString driver, QString portAttribute, QString extraAttributes,
                  QString loginName, QString currentTime);

    Addressing m_addressing;
    QString m_driver;
    QString m_portAttribute;
    QString m_extraAttributes;
    QString m_loginName;
    QString m_currentTime;
};

} // namespace pu::server
