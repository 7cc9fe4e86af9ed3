#pragma once

#include "server/SqlLibrary.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace pu::server {

class EmbeddedStore;

// The team library in the embedded server's SQLite store, for the accounts of that store:
//
//   lib_entry(id, kind, name)                  one per published name of a kind
//   lib_version(id, entry_id, version, author, published, comment, retracted, row_count,
//               resin_name, curing_name, er)   one per publishing, never overwritten
//   lib_row(version_id, seq, part, description, mode, sc, ..., appmode)
//   lib_keeper(code)                           the accounts that may retract any version
//
// Triggers refuse every change of a version but its retraction and every change of its rows.
// Author and time come from the connection's login and SQLite's clock. A statement that fails
// (a store gone, a lock held past the statement time limit) answers Lost.
class EmbeddedLibrary : public SqlLibrary
{
public:
    // `lostReason` answers why the store cannot be used any more, empty while it can.
    EmbeddedLibrary(EmbeddedStore& store, QString login, std::function<QString()> lostReason);

    // The library's tables in a store, created when missing; the error text, or empty.
    static QString ensureSchema(QSqlDatabase& db);
    // pu-admin's grant (or withdrawal) of the keeper right; false when the store refused.
    static bool setKeeper(QSqlDatabase& db, const QString& code, bool keeper);

protected:
    QSqlDatabase database() const override;
    LibraryReply<LibraryEntry> write(LibraryKind kind, const QString& name, const QString& comment,
                                     const LibraryContent& content) override;
    // Empty when the store is usable and holds the library's tables; otherwise why not.
    QString ready() override;
    LibraryStatements::Statement retractStatement(qint64 versionId) const override;
    LibraryStatements::Statement keeperStatement() const override;

private:
    EmbeddedStore& m_store;
    QString m_login;
    std::function<QString()> m_lostReason;
    bool m_schemaReady = false;
};

} // namespace pu::server
