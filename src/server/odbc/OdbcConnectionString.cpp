#include "OdbcConnectionString.h"

#include <QRegularExpression>

namespace pu::server {

QString OdbcConnectionString::braced(const QString& value)
{
    QString inner = value;
    inner.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + inner + QLatin1Char('}');
}

QString OdbcConnectionString::libpqQuoted(const QString& value)
{
    QString inner = value;
    inner.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    inner.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString OdbcConnectionString::build(const ServerDialect& dialect, const ServerLine& line, const QString& account,
                                    const QString& password)
{
    const QString server = line.server.trimmed();
    const qsizetype comma = server.indexOf(QLatin1Char(','));
    const QString host = comma < 0 ? server : server.left(comma).trimmed();
    const QString port = comma < 0 ? QString() : server.mid(comma + 1).trimmed();

    if (dialect.addressing() == ServerDialect::Addressing::LibpqOptions) {
        QString options = QStringLiteral("host=%1 ").arg(libpqQuoted(host));
        if (!port.isEmpty())
            options += QStringLiteral("%1=%2 ").arg(dialect.portAttribute(), libpqQuoted(port));
        options += QStringLiteral("dbname=%1 user=%2 ")
                       .arg(libpqQuoted(line.database.trimmed()), libpqQuoted(account.trimmed()));
        options += dialect.extraAttributes();
        // CommLog and Debug off for the session. They do not reach its end: at the disconnect
        // psqlODBC takes back the switches of its driver entry in odbcinst.ini, which Debian
        // registers with CommLog=1; the program's own copy of that list has them off
        // (QuietOdbcDrivers).
        return QStringLiteral("DRIVER=%1;PWD=%2;pqopt=%3;CommLog=0;Debug=0;")
            .arg(braced(dialect.driver()), braced(password.trimmed()), braced(options.trimmed()));
    }

    if (dialect.portAttribute().isEmpty()) {
        // The port after a comma in the server's value, as Microsoft's driver reads it.
        QString text = QStringLiteral("DRIVER=%1;SERVER=%2;")
                           .arg(braced(dialect.driver()), braced(port.isEmpty() ? host : host + u',' + port));
        text += QStringLiteral("DATABASE=%1;UID=%2;PWD=%3;")
                    .arg(braced(line.database.trimmed()), braced(account.trimmed()), braced(password.trimmed()));
        return text + dialect.extraAttributes();
    }
    QString text = QStringLiteral("DRIVER=%1;SERVER=%2;").arg(braced(dialect.driver()), braced(host));
    if (!port.isEmpty())
        text += QStringLiteral("%1=%2;").arg(dialect.portAttribute(), braced(port));
    text += QStringLiteral("DATABASE=%1;UID=%2;PWD=%3;")
                .arg(braced(line.database.trimmed()), braced(account.trimmed()), braced(password.trimmed()));
    return text + dialect.extraAttributes();
}

void OdbcConnectionString::wipe(QString& text)
{
    // fill() writes in place when the buffer is not shared; a shared one it would copy first,
    // so only the last holder's wipe reaches the memory.
    text.fill(QChar(u'\0'));
    text.clear();
}

QString OdbcConnectionString::scrubbed(QString text, const QString& password)
{
    const QRegularExpression pwdAttribute(QStringLiteral(R"(PWD\s*=\s*(\{([^}]|\}\})*\}?|[^;]*))"),
                                          QRegularExpression::CaseInsensitiveOption);
    text.replace(pwdAttribute, QStringLiteral("PWD=****"));
    const QString secret = password.trimmed();
    constexpr int shortestScrubbed = 3;
    if (secret.size() >= shortestScrubbed) {
        text.replace(braced(secret), QStringLiteral("****"));
        text.replace(secret, QStringLiteral("****"));
    }
    return text;
}

} // namespace pu::server
