#pragma once

#include "server/ServerLine.h"
#include "server/SqlLibrary.h"

#include <QString>

#include <chrono>

namespace pu::server {

class StatementWatch;

// The team library on PostgreSQL or SQL Server (sql/*/04_library.sql) over the calculation
// server's own ODBC connection. A publishing is one call of pu_lib_publish with the rows as one
// JSON text, so the server writes the version whole or not at all and stamps its author and
// time itself; the server's rights (row-level security on PostgreSQL) decide who retracts.
// Every statement runs under the connection's time limit and its watch, as the conversions do.
class OdbcLibrary : public SqlLibrary
{
public:
    // `watch` belongs to the connection and outlives this object; null when there is none.
    OdbcLibrary(QString connectionName, ServerLine::Kind kind, StatementWatch* watch, std::chrono::seconds limit);

    // On PostgreSQL the list comes as one JSON text that the server builds: the driver's cost
    // of every value read apart is what a long list spends most on.
    LibraryReply<std::vector<LibraryEntry>> browse(const LibraryQuery& query) override;

    // The rows as the JSON array that pu_lib_publish reads.
    static QString rowsJson(const LibraryContent& content);

protected:
    QSqlDatabase database() const override;
    LibraryReply<LibraryEntry> write(LibraryKind kind, const QString& name, const QString& comment,
                                     const LibraryContent& content) override;
    QString ready() override { return {}; }
    LibraryStatements::Statement retractStatement(qint64 versionId) const override;
    LibraryStatements::Statement keeperStatement() const override;
    bool run(QSqlQuery& query, const LibraryStatements::Statement& statement) override;
    QString failure(const QSqlQuery& query) const override;

private:
    QString m_connectionName;
    ServerLine::Kind m_kind;
    StatementWatch* m_watch;
    std::chrono::seconds m_limit;
    bool m_cut = false; // the last statement ran past its limit and the watch cut the connection
};

} // namespace pu::server
