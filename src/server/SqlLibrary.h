#pragma once

#include "LibraryStatements.h"
#include "TeamLibrary.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace pu::server {

// The reading half of the team library over a Qt SQL connection, shared by the servers that
// keep it in SQL (the embedded store, PostgreSQL and SQL Server): browse, a version's content,
// retract, the keeper question and the stale marks, each in a fixed number of statements. A
// backend gives its connection, the reason it cannot be used any more (the connection-lost
// rule), its dialect, its publishing and the statements that differ.
class SqlLibrary : public TeamLibrary
{
public:
    // Refuses what LibraryChecks refuses, before anything is sent; then the backend writes.
    LibraryReply<LibraryEntry> publish(LibraryKind kind, const QString& name, const QString& comment,
                                       const LibraryContent& content) final;
    LibraryReply<std::vector<LibraryEntry>> browse(const LibraryQuery& query) override;
    LibraryReply<LibraryContent> content(qint64 versionId) override;
    LibraryReply<bool> retract(qint64 versionId) override;
    LibraryReply<bool> isKeeper() override;
    LibraryReply<std::vector<StaleMark>> staleMarks() override;

protected:
    explicit SqlLibrary(LibraryStatements::Dialect dialect) : m_dialect(std::move(dialect)) { }

    virtual QSqlDatabase database() const = 0;
    // Writes a checked publishing (`name` without its trailing blanks), all of it or nothing.
    virtual LibraryReply<LibraryEntry> write(LibraryKind kind, const QString& name, const QString& comment,
                                             const LibraryContent& content)
        = 0;
    // Empty while the connection can be used; otherwise why not (answered as Lost).
    virtual QString ready() = 0;
    // The update that retracts the version when this account may, changing no row otherwise; or a
    // procedure that answers the number of versions it retracted as one row.
    virtual LibraryStatements::Statement retractStatement(qint64 versionId) const = 0;
    // One row, one column: 1 when the account holds the keeper right, else 0.
    virtual LibraryStatements::Statement keeperStatement() const = 0;
    // Runs a statement under the backend's time limit; false when it failed or ran past it.
    virtual bool run(QSqlQuery& query, const LibraryStatements::Statement& statement);
    // The text of a failed statement.
    virtual QString failure(const QSqlQuery& query) const;

    QSqlQuery newQuery() const;
    // The listed version by its key, for a publishing's answer.
    LibraryReply<LibraryEntry> listedEntry(qint64 versionId);

    template <class T>
    LibraryReply<T> lost(const QSqlQuery& query) const
    {
        return LibraryReply<T>::failed(failure(query));
    }

private:
    LibraryStatements::Dialect m_dialect;
};

} // namespace pu::server
