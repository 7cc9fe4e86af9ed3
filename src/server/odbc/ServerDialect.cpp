/*
 * Builds the connection settings for a server line in two steps: forKind picks the defaults by
 * server kind, and forLine adapts them to the driver the line names. The result is a plain value
 * that keeps no reference to the line.
 */
#include "ServerDialect.h"

namespace pu::server {

ServerDialect::ServerDialect(Addressing addressing, QString driver, QString portAttribute, QString extraAttributes,
                             QString loginName, QString currentTime)
    : m_addressing(addressing),
      m_driver(std::move(driver)),
      m_portAttribute(std::move(portAttribute)),
      m_extraAttributes(std::move(extraAttributes)),
      m_loginName(std::move(loginName)),
      m_currentTime(std::move(currentTime))
{ }

ServerDialect ServerDialect::forKind(ServerLine::Kind kind)
{
    // Any kind other than PostgreSql falls through to the FreeTDS entry.
    if (kind == ServerLine::Kind::PostgreSql)
        return {Addressing::LibpqOptions,       QStringLiteral("PostgreSQL Unicode"),
                QStringLiteral("port"),         QStringLiteral("connect_timeout='10' "),
                QStringLiteral("session_user"), QStringLiteral("LOCALTIMESTAMP")};
    return {Addressing::OdbcAttributes,      QStringLiteral("FreeTDS"),
            QStringLiteral("Port"),          QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;"),
            QStringLiteral("SUSER_SNAME()"), QStringLiteral("GETDATE()")};
}

ServerDialect ServerDialect::forLine(const ServerLine& line)
{
    ServerDialect dialect = forKind(line.kind);
    const QString driver = line.driver.trimmed();
    // Case and outer blanks don't count: " freetds " keeps the FreeTDS entry, TDS_Version
    // included, under its built-in spelling.
    if (driver.isEmpty() || driver.compare(dialect.m_driver, Qt::CaseInsensitive) == 0)
        return dialect;
    dialect.m_driver = driver;
    // A PostgreSQL line that names another driver changes the name alone; port attribute, options
    // and addressing stay.
    if (line.kind == ServerLine::Kind::SqlServer) {
        dialect.m_portAttribute.clear();
        dialect.m_extraAttributes = QStringLiteral("Encrypt=yes;TrustServerCertificate=no;");
    }
    return dialect;
}

} // namespace pu::server
