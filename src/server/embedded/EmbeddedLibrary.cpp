/*
 * Keeps published versions in SQLite under triggers, so the database itself refuses later changes,
 * whichever connection tries them. ready() checks the store and creates the tables once per
 * object; write() needs those tables and adds the entry, its next version and the rows in a single
 * transaction, then reads the entry back. Retraction and the keeper question are only handed out
 * as SQL with bound values, built around the login of the connection.
 */
#include "EmbeddedLibrary.h"

#include "EmbeddedStore.h"
#include "server/LibraryColumns.h"
#include "server/StaleFinder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pu::server {

namespace {

// Run in this order, tables before the index and triggers on them. IF NOT EXISTS makes a rerun
// harmless, but also means an edited definition does not reach a store that already has the
// object. lib_row_counted needs the version inserted before its rows: with row_count 3 the inserts
// see 0, 1 and 2 rows and pass, a fourth sees 3 and aborts, and an unknown version counts as 0 and
// takes none. retracted may go from 0 to 1, never back.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS lib_entry (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, "
    "name TEXT NOT NULL, UNIQUE (kind, name))",
    "CREATE TABLE IF NOT EXISTS lib_version (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "entry_id INTEGER NOT NULL REFERENCES lib_entry (id), version INTEGER NOT NULL, author TEXT NOT NULL, "
    "published TEXT NOT NULL, comment TEXT NOT NULL DEFAULT '', retracted INTEGER NOT NULL DEFAULT 0, "
    "resin_name TEXT NOT NULL DEFAULT '', curing_name TEXT NOT NULL DEFAULT '', er TEXT NOT NULL DEFAULT '0.0000', "
    "row_count INTEGER NOT NULL, "
    "UNIQUE (entry_id, version))",
    "CREATE TABLE IF NOT EXISTS lib_row (version_id INTEGER NOT NULL REFERENCES lib_version (id), "
    "seq INTEGER NOT NULL, part INTEGER NOT NULL, description TEXT NOT NULL, mode INTEGER NOT NULL, "
    "sc TEXT NOT NULL, quantity TEXT NOT NULL, ohvalue TEXT NOT NULL, oh TEXT NOT NULL, ohew TEXT NOT NULL, "
    "nco TEXT NOT NULL, ncoew TEXT NOT NULL, infsw INTEGER NOT NULL, initsw INTEGER NOT NULL, "
    "appmode INTEGER NOT NULL, PRIMARY KEY (version_id, seq))",
    "CREATE INDEX IF NOT EXISTS lib_row_description ON lib_row (description)",
    "CREATE TABLE IF NOT EXISTS lib_keeper (code TEXT PRIMARY KEY NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS lib_version_kept BEFORE UPDATE ON lib_version "
    "WHEN NEW.id IS NOT OLD.id OR NEW.entry_id IS NOT OLD.entry_id OR NEW.version IS NOT OLD.version "
    "OR NEW.author IS NOT OLD.author OR NEW.published IS NOT OLD.published OR NEW.comment IS NOT OLD.comment "
    "OR NEW.resin_name IS NOT OLD.resin_name OR NEW.curing_name IS NOT OLD.curing_name OR NEW.er IS NOT OLD.er "
    "OR NEW.row_count IS NOT OLD.row_count "
    "OR NEW.retracted < OLD.retracted "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_version_undeleted BEFORE DELETE ON lib_version "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never deleted'); END",
    // A version takes the rows it was published with, and no more.
    "CREATE TRIGGER IF NOT EXISTS lib_row_counted BEFORE INSERT ON lib_row "
    "WHEN (SELECT count(*) FROM lib_row WHERE version_id = NEW.version_id) "
    ">= coalesce((SELECT row_count FROM lib_version WHERE id = NEW.version_id), 0) "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_row_unchanged BEFORE UPDATE ON lib_row "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_row_undeleted BEFORE DELETE ON lib_row "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
};

// Ends an open transaction unless it was committed.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase& db) : m_db(db) { }
    ~Transaction()
    {
        // Uses a query of its own, so the caller's query and its error are left alone.
        if (m_open)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
    // IMMEDIATE takes the write lock at once, so two publishers cannot both read the same highest
    // version. If it fails, m_open stays false and nothing is rolled back.
    bool begin(QSqlQuery& query) { return m_open = query.exec(QStringLiteral("BEGIN IMMEDIATE")); }
    bool commit(QSqlQuery& query)
    {
        // A failed commit leaves m_open set, and the destructor then rolls back.
        if (!query.exec(QStringLiteral("COMMIT")))
            return false;
        m_open = false;
        return true;
    }

private:
    QSqlDatabase& m_db;
    bool m_open = false;
};

const QString kListed
    = QStringLiteral("FROM lib_version v JOIN lib_entry e ON e.id = v.entry_id WHERE v.retracted = 0");

} // namespace

// Both patterns are substring tests with the column put in for %1. Unlike LIKE, instr takes % and
// _ literally; SQLite's built-in lower() folds ASCII letters only.
EmbeddedLibrary::EmbeddedLibrary(EmbeddedStore& store, QString login, std::function<QString()> lostReason)
    : SqlLibrary({QStringLiteral("instr(%1, ?) > 0"), QStringLiteral("instr(lower(%1), lower(?)) > 0")}),
      m_store(store),
      m_login(std::move(login)),
      m_lostReason(std::move(lostReason))
{ }

QSqlDatabase EmbeddedLibrary::database() const { return m_store.database(); }

QString EmbeddedLibrary::ensureSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // One exec for each statement, as Qt's SQLite driver runs a single statement at a time. After
    // an error the objects already made stay, and the next run passes over them.
    for (const char* statement : kSchema)
        if (!query.exec(QString::fromLatin1(statement)))
            return query.lastError().text();
    return {};
}

// Granting twice or withdrawing a right not held also succeeds. The code must be in its stored
// form, since it is compared exactly with the login, and whether such an account exists is not
// checked here.
bool EmbeddedLibrary::setKeeper(QSqlDatabase& db, const QString& code, bool keeper)
{
    if (!ensureSchema(db).isEmpty())
        return false;
    QSqlQuery query(db);
    query.prepare(keeper ? QStringLiteral("INSERT OR IGNORE INTO lib_keeper (code) VALUES (?)")
                         : QStringLiteral("DELETE FROM lib_keeper WHERE code = ?"));
    query.addBindValue(code);
    return query.exec();
}

QString EmbeddedLibrary::ready()
{
    if (QString reason = m_lostReason(); !reason.isEmpty())
        return reason;
    // Set only after success, so a failed creation is tried again on the next call. The check for
    // a lost store above runs every time.
    if (!m_schemaReady) {
        if (QString error = ensureSchema(m_store.database()); !error.isEmpty())
            return error;
        m_schemaReady = true;
    }
    return {};
}

LibraryReply<LibraryEntry> EmbeddedLibrary::write(LibraryKind kind, const QString& key, const QString& comment,
                                                  const LibraryContent& content)
{
    QSqlDatabase& db = m_store.database();
    QSqlQuery query(db);
    Transaction transaction(db);
    if (!transaction.begin(query))
        return lost<LibraryEntry>(query);
    // A name already published keeps its entry, and the new version joins it.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO lib_entry (kind, name) VALUES (?, ?)"));
    query.addBindValue(kindNumber(kind));
    query.addBindValue(key);
    if (!query.exec())
        return lost<LibraryEntry>(query);
    // The entry is looked up by kind and name because an ignored insert yields no new id.
    // Retracted versions count for the maximum: after 1, 2 and a retracted 3 comes 4, and a new
    // entry starts at 1.
    query.prepare(QStringLiteral("INSERT INTO lib_version (entry_id, version, author, published, comment, "
                                 "resin_name, curing_name, er, row_count) "
                                 "SELECT e.id, (SELECT coalesce(max(version), 0) + 1 FROM lib_version "
                                 "WHERE entry_id = e.id), ?, datetime('now', 'localtime'), ?, ?, ?, ?, ? "
                                 "FROM lib_entry e WHERE e.kind = ? AND e.name = ?"));
    query.addBindValue(m_login);
    query.addBindValue(LibraryColumns::bound(comment));
    query.addBindValue(LibraryColumns::description(content.resinName));
    query.addBindValue(LibraryColumns::description(content.curingAgentName));
    query.addBindValue(LibraryColumns::figureText(content.er));
    // Must equal the number of rows inserted below, since the trigger admits exactly that many.
    query.addBindValue(qlonglong(content.rows.size()));
    query.addBindValue(kindNumber(kind));
    query.addBindValue(key);
    if (!query.exec())
        return lost<LibraryEntry>(query);
    // Read before the row inserts, which would replace the last id.
    const qint64 versionId = query.lastInsertId().toLongLong();
    // Two placeholders for version_id and seq, then one for each row column; bindRow must bind in
    // the order of rowColumns().
    query.prepare(
        QStringLiteral("INSERT INTO lib_row (version_id, seq, %1) VALUES (?, ?%2)")
            .arg(LibraryColumns::rowColumns(), QStringLiteral(", ?").repeated(LibraryColumns::rowColumnCount)));
    int seq = 0;
    for (const LibraryRow& row : content.rows) {
        query.addBindValue(versionId);
        query.addBindValue(++seq);
        LibraryColumns::bindRow(query, row);
        // One refused row undoes the whole publishing, entry and version included.
        if (!query.exec())
            return lost<LibraryEntry>(query);
    }
    if (!transaction.commit(query))
        return lost<LibraryEntry>(query);
    return listedEntry(versionId);
}

// Right and state are tested inside the UPDATE, so nothing can change between check and
// retraction. An unknown version, one already retracted and a login that is neither author nor
// keeper all leave zero rows changed.
LibraryStatements::Statement EmbeddedLibrary::retractStatement(qint64 versionId) const
{
    return {QStringLiteral("UPDATE lib_version SET retracted = 1 WHERE id = ? AND retracted = 0 AND "
                           "(author = ? OR EXISTS (SELECT 1 FROM lib_keeper WHERE code = ?))"),
            {versionId, m_login, m_login}};
}

LibraryStatements::Statement EmbeddedLibrary::keeperStatement() const
{
    // The code is the primary key, so the count is 0 or 1.
    return {QStringLiteral("SELECT count(*) FROM lib_keeper WHERE code = ?"), {m_login}};
}

} // namespace pu::server
