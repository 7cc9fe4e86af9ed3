#include "EmbeddedLibrary.h"

#include "EmbeddedStore.h"
#include "server/LibraryChecks.h"
#include "server/LibraryColumns.h"
#include "server/StaleFinder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pu::server {

namespace {

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS lib_entry (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, "
    "name TEXT NOT NULL, UNIQUE (kind, name))",
    "CREATE TABLE IF NOT EXISTS lib_version (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "entry_id INTEGER NOT NULL REFERENCES lib_entry (id), version INTEGER NOT NULL, author TEXT NOT NULL, "
    "published TEXT NOT NULL, comment TEXT NOT NULL DEFAULT '', retracted INTEGER NOT NULL DEFAULT 0, "
    "resin_name TEXT NOT NULL DEFAULT '', curing_name TEXT NOT NULL DEFAULT '', er TEXT NOT NULL DEFAULT '0.0000', "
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
    "OR NEW.retracted < OLD.retracted "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_version_undeleted BEFORE DELETE ON lib_version "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never deleted'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_row_unchanged BEFORE UPDATE ON lib_row "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
    "CREATE TRIGGER IF NOT EXISTS lib_row_undeleted BEFORE DELETE ON lib_row "
    "BEGIN SELECT RAISE(ABORT, 'a published version is never changed'); END",
};

template <class T>
LibraryReply<T> lost(const QSqlQuery& query)
{
    return LibraryReply<T>::failed(query.lastError().text());
}

// Ends an open transaction unless it was committed.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase& db) : m_db(db) { }
    ~Transaction()
    {
        if (m_open)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
    bool begin(QSqlQuery& query) { return m_open = query.exec(QStringLiteral("BEGIN IMMEDIATE")); }
    bool commit(QSqlQuery& query)
    {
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

EmbeddedLibrary::EmbeddedLibrary(EmbeddedStore& store, QString login, std::function<QString()> lostReason)
    : m_store(store), m_login(std::move(login)), m_lostReason(std::move(lostReason))
{ }

QString EmbeddedLibrary::ensureSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    for (const char* statement : kSchema)
        if (!query.exec(QString::fromLatin1(statement)))
            return query.lastError().text();
    return {};
}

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
    if (!m_schemaReady) {
        if (QString error = ensureSchema(m_store.database()); !error.isEmpty())
            return error;
        m_schemaReady = true;
    }
    return {};
}

LibraryReply<LibraryEntry> EmbeddedLibrary::publish(LibraryKind kind, const QString& name, const QString& comment,
                                                    const LibraryContent& content)
{
    using Reply = LibraryReply<LibraryEntry>;
    if (const LibraryRefusal refusal = LibraryChecks::publishing(name, comment, content);
        refusal != LibraryRefusal::None)
        return Reply::refused(refusal);
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    const QString key = LibraryChecks::keyName(name);
    QSqlDatabase& db = m_store.database();
    QSqlQuery query(db);
    Transaction transaction(db);
    if (!transaction.begin(query))
        return lost<LibraryEntry>(query);
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO lib_entry (kind, name) VALUES (?, ?)"));
    query.addBindValue(kindNumber(kind));
    query.addBindValue(key);
    if (!query.exec())
        return lost<LibraryEntry>(query);
    query.prepare(QStringLiteral("INSERT INTO lib_version (entry_id, version, author, published, comment, "
                                 "resin_name, curing_name, er) "
                                 "SELECT e.id, (SELECT coalesce(max(version), 0) + 1 FROM lib_version "
                                 "WHERE entry_id = e.id), ?, datetime('now', 'localtime'), ?, ?, ?, ? "
                                 "FROM lib_entry e WHERE e.kind = ? AND e.name = ?"));
    query.addBindValue(m_login);
    query.addBindValue(LibraryColumns::bound(comment));
    query.addBindValue(LibraryColumns::description(content.resinName));
    query.addBindValue(LibraryColumns::description(content.curingAgentName));
    query.addBindValue(LibraryColumns::figureText(content.er));
    query.addBindValue(kindNumber(kind));
    query.addBindValue(key);
    if (!query.exec())
        return lost<LibraryEntry>(query);
    const qint64 versionId = query.lastInsertId().toLongLong();
    query.prepare(
        QStringLiteral("INSERT INTO lib_row (version_id, seq, %1) VALUES (?, ?%2)")
            .arg(LibraryColumns::rowColumns(), QStringLiteral(", ?").repeated(LibraryColumns::rowColumnCount)));
    int seq = 0;
    for (const LibraryRow& row : content.rows) {
        query.addBindValue(versionId);
        query.addBindValue(++seq);
        LibraryColumns::bindRow(query, row);
        if (!query.exec())
            return lost<LibraryEntry>(query);
    }
    query.prepare(QStringLiteral("SELECT %1 FROM lib_version v JOIN lib_entry e ON e.id = v.entry_id WHERE v.id = ?")
                      .arg(LibraryColumns::entryColumns()));
    query.addBindValue(versionId);
    if (!query.exec() || !query.next())
        return lost<LibraryEntry>(query);
    const std::optional<LibraryEntry> entry = LibraryColumns::readEntry(query);
    query.finish();
    if (!entry || !transaction.commit(query))
        return lost<LibraryEntry>(query);
    return Reply::answered(*entry);
}

LibraryReply<std::vector<LibraryEntry>> EmbeddedLibrary::browse(const LibraryQuery& wanted)
{
    using Reply = LibraryReply<std::vector<LibraryEntry>>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QString sql = QStringLiteral("SELECT %1 %2").arg(LibraryColumns::entryColumns(), kListed);
    QVariantList values;
    if (const QString name = wanted.name.trimmed(); !name.isEmpty()) {
        sql += wanted.caseSensitive ? QStringLiteral(" AND instr(e.name, ?) > 0")
                                    : QStringLiteral(" AND instr(lower(e.name), lower(?)) > 0");
        values << name;
    }
    if (const QString author = wanted.author.trimmed(); !author.isEmpty()) {
        sql += QStringLiteral(" AND upper(v.author) = upper(?)");
        values << author;
    }
    if (const QString used = LibraryColumns::description(wanted.usedComponent); !used.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND e.kind IN (3, 4, 5) AND EXISTS (SELECT 1 FROM lib_row r WHERE r.version_id = v.id "
                              "AND r.part <> 1 AND r.description = ?)");
        values << used;
    }
    sql += QStringLiteral(" ORDER BY e.kind, e.name, v.version DESC");
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        return lost<std::vector<LibraryEntry>>(query);
    std::vector<LibraryEntry> entries;
    while (query.next()) {
        std::optional<LibraryEntry> entry = LibraryColumns::readEntry(query);
        if (!entry)
            return Reply::failed(QStringLiteral("lib_version: a version of an unknown kind"));
        entries.push_back(std::move(*entry));
    }
    return Reply::answered(std::move(entries));
}

LibraryReply<LibraryContent> EmbeddedLibrary::content(qint64 versionId)
{
    using Reply = LibraryReply<LibraryContent>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT resin_name, curing_name, er FROM lib_version WHERE id = ?"));
    query.addBindValue(versionId);
    if (!query.exec())
        return lost<LibraryContent>(query);
    if (!query.next())
        return Reply::refused(LibraryRefusal::NoSuchVersion);
    LibraryContent content;
    content.resinName = query.value(0).toString();
    content.curingAgentName = query.value(1).toString();
    content.er = LibraryColumns::figure(query.value(2)).value_or(core::Figure());
    query.prepare(
        QStringLiteral("SELECT %1 FROM lib_row WHERE version_id = ? ORDER BY seq").arg(LibraryColumns::rowColumns()));
    query.addBindValue(versionId);
    if (!query.exec())
        return lost<LibraryContent>(query);
    while (query.next()) {
        std::optional<LibraryRow> row = LibraryColumns::readRow(query, 0);
        if (!row)
            return Reply::failed(QStringLiteral("lib_row: a row that does not read"));
        content.rows.push_back(std::move(*row));
    }
    return Reply::answered(std::move(content));
}

LibraryReply<bool> EmbeddedLibrary::retract(qint64 versionId)
{
    using Reply = LibraryReply<bool>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query(m_store.database());
    query.prepare(QStringLiteral("UPDATE lib_version SET retracted = 1 WHERE id = ? AND retracted = 0 AND "
                                 "(author = ? OR EXISTS (SELECT 1 FROM lib_keeper WHERE code = ?))"));
    query.addBindValue(versionId);
    query.addBindValue(m_login);
    query.addBindValue(m_login);
    if (!query.exec())
        return lost<bool>(query);
    if (query.numRowsAffected() == 1)
        return Reply::answered(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM lib_version WHERE id = ? AND retracted = 0"));
    query.addBindValue(versionId);
    if (!query.exec() || !query.next())
        return lost<bool>(query);
    return Reply::refused(query.value(0).toInt() == 0 ? LibraryRefusal::NoSuchVersion : LibraryRefusal::NotAllowed);
}

LibraryReply<bool> EmbeddedLibrary::isKeeper()
{
    if (const QString reason = ready(); !reason.isEmpty())
        return LibraryReply<bool>::failed(reason);
    QSqlQuery query(m_store.database());
    query.prepare(QStringLiteral("SELECT count(*) FROM lib_keeper WHERE code = ?"));
    query.addBindValue(m_login);
    if (!query.exec() || !query.next())
        return lost<bool>(query);
    return LibraryReply<bool>::answered(query.value(0).toInt() > 0);
}

LibraryReply<std::vector<StaleMark>> EmbeddedLibrary::staleMarks()
{
    using Reply = LibraryReply<std::vector<StaleMark>>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    // The single products listed in more than one version, and the components that bear their names.
    const QString republished
        = QStringLiteral("SELECT e.id FROM lib_entry e JOIN lib_version v ON v.entry_id = e.id "
                         "WHERE e.kind IN (1, 2) AND v.retracted = 0 GROUP BY e.id HAVING count(*) > 1");
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT e.kind, e.name, v.version, r.%1 FROM lib_entry e "
                           "JOIN lib_version v ON v.entry_id = e.id JOIN lib_row r ON r.version_id = v.id "
                           "WHERE v.retracted = 0 AND e.id IN (%2)")
                .arg(LibraryColumns::rowColumns().replace(QStringLiteral(", "), QStringLiteral(", r.")), republished)))
        return lost<std::vector<StaleMark>>(query);
    std::vector<StaleFinder::ProductRow> products;
    while (query.next()) {
        std::optional<LibraryRow> row = LibraryColumns::readRow(query, 3);
        if (!row)
            return Reply::failed(QStringLiteral("lib_row: a row that does not read"));
        products.push_back(
            {LibraryKind(query.value(0).toInt()), query.value(1).toString(), query.value(2).toInt(), std::move(*row)});
    }
    if (products.empty())
        return Reply::answered({});
    if (!query.exec(
            QStringLiteral(
                "SELECT v.id, e.kind, r.%1 FROM lib_entry e "
                "JOIN lib_version v ON v.entry_id = e.id JOIN lib_row r ON r.version_id = v.id "
                "WHERE v.retracted = 0 AND e.kind IN (3, 4, 5) AND r.part <> 1 AND r.description IN "
                "(SELECT name FROM lib_entry WHERE id IN (%2)) ORDER BY e.kind, e.name, v.version DESC, r.seq")
                .arg(LibraryColumns::rowColumns().replace(QStringLiteral(", "), QStringLiteral(", r.")), republished)))
        return lost<std::vector<StaleMark>>(query);
    std::vector<StaleFinder::ComponentRow> components;
    while (query.next()) {
        std::optional<LibraryRow> row = LibraryColumns::readRow(query, 2);
        if (!row)
            return Reply::failed(QStringLiteral("lib_row: a row that does not read"));
        components.push_back({query.value(0).toLongLong(), LibraryKind(query.value(1).toInt()), std::move(*row)});
    }
    return Reply::answered(StaleFinder::marks(products, components));
}

} // namespace pu::server
