#pragma once

#include "ServerDialect.h"
#include "server/ServerLine.h"

#include <QString>

namespace pu::server {

// The DSN-less ODBC connection string of a login. Every value stays one value whatever it
// holds (';', '=', '{', '}', quotes): ODBC attribute values are written in braces with a '}'
// inside doubled; libpq options (psqlODBC's pqopt) are single-quoted with '\\' and '\''
// escaped, the whole pqopt braced.
class OdbcConnectionString
{
public:
    // A value as one attribute value: "a}b" -> "{a}}b}".
    static QString braced(const QString& value);

    // A value as one libpq option value: "it's" -> "'it\\'s'".
    static QString libpqQuoted(const QString& value);

    // The driver, the host and the port (when the line's server is "host,port"), the
    // database, the account and the password, then the dialect's own attributes, in the
    // dialect's addressing. Server, database, account and password are trimmed.
    static QString build(const ServerDialect& dialect, const ServerLine& line, const QString& account,
                         const QString& password);

    // Overwrites the characters of a connection string that no one else shares, then empties it.
    static void wipe(QString& text);

    // `text` with the password taken out, wherever a driver may echo it: a PWD attribute and
    // the password itself (once it is long enough not to be a mere letter of any message).
    static QString scrubbed(QString text, const QString& password);
};

} // namespace pu::server
