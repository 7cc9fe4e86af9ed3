/*
 * Runs the team library's statements on an ODBC connection looked up by name, choosing the SQL
 * text by the kind of server. Publishing packs the rows into one JSON text and passes it to a
 * server procedure; browsing on PostgreSQL gets its list back as one JSON text and unpacks it
 * here. Both go through run(), which puts the statement under the watch and notes whether the
 * watch cut it. failure() words its message from that note, so it has to be asked before the next
 * statement runs.
 */
#include "OdbcLibrary.h"

#include "OdbcConnectionString.h"
#include "StatementWatch.h"
#include "server/LibraryColumns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QVariant>

namespace pu::server {

namespace {

bool postgres(ServerLine::Kind kind) { return kind == ServerLine::Kind::PostgreSql; }

LibraryStatements::Dialect dialectOf(ServerLine::Kind kind)
{
    if (postgres(kind))
        return {QStringLiteral("strpos(%1, ?) > 0"), QStringLiteral("strpos(lower(%1), lower(?)) > 0")};
    // The binary collation makes the first search exact, so "Ab" does not find "ab"; the second
    // lowers both sides. CHARINDEX takes the sought text first and strpos takes it second, but
    // each condition holds one placeholder, so the binding is the same.
    return {QStringLiteral("CHARINDEX(?, %1 COLLATE Latin1_General_100_BIN2) > 0"),
            QStringLiteral("CHARINDEX(lower(?), lower(%1)) > 0")};
}

} // namespace

OdbcLibrary::OdbcLibrary(QString connectionName, ServerLine::Kind kind, StatementWatch* watch,
                         std::chrono::seconds limit)
    : SqlLibrary(dialectOf(kind)),
      m_connectionName(std::move(connectionName)),
      m_kind(kind),
      m_watch(watch),
      m_limit(limit)
{ }

// The false keeps Qt from opening a closed connection as a side effect of the lookup.
QSqlDatabase OdbcLibrary::database() const { return QSqlDatabase::database(m_connectionName, false); }

QString OdbcLibrary::rowsJson(const LibraryContent& content)
{
    QJsonArray rows;
    int seq = 0;
    for (const LibraryRow& row : content.rows) {
        QJsonObject o;
        // Incremented before use, so the rows count from 1 in the order of content.rows.
        o[QStringLiteral("seq")] = ++seq;
        o[QStringLiteral("part")] = int(row.part);
        o[QStringLiteral("description")] = LibraryColumns::description(row.desc);
        o[QStringLiteral("mode")] = row.mode;
        const std::pair<const char*, const core::Figure*> figures[]
            = {{"sc", &row.sc},     {"quantity", &row.quantity}, {"ohvalue", &row.ohvalue}, {"oh", &row.oh},
               {"ohew", &row.ohew}, {"nco", &row.nco},           {"ncoew", &row.ncoew}};
        for (const auto& [key, figure] : figures)
            o[QLatin1String(key)] = LibraryColumns::figureText(*figure);
        o[QStringLiteral("infsw")] = row.infsw ? 1 : 0;
        o[QStringLiteral("initsw")] = row.initsw ? 1 : 0;
        o[QStringLiteral("appmode")] = row.appmode;
        rows.append(o);
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

LibraryReply<LibraryEntry> OdbcLibrary::write(LibraryKind kind, const QString& name, const QString& comment,
                                              const LibraryContent& content)
{
    // Both texts take the same seven values in the same order, so one binding list serves them.
    // The casts settle the parameter types for PostgreSQL's choice of function, whatever types the
    // driver sends.
    const QString statement = postgres(m_kind)
        ? QStringLiteral("SELECT pu_lib_publish(CAST(? AS integer), CAST(? AS text), CAST(? AS text), "
                         "CAST(? AS text), CAST(? AS text), CAST(? AS numeric), CAST(? AS json))")
        : QStringLiteral("EXEC pu_lib_publish ?, ?, ?, ?, ?, ?, ?");
    QSqlQuery query = newQuery();
    if (!run(query,
             {statement,
              {kindNumber(kind), name, LibraryColumns::bound(comment), LibraryColumns::description(content.resinName),
               LibraryColumns::description(content.curingAgentName), LibraryColumns::figureText(content.er),
               rowsJson(content)}})
        || !query.next())
        return lost<LibraryEntry>(query);
    return listedEntry(query.value(0).toLongLong());
}

LibraryReply<std::vector<LibraryEntry>> OdbcLibrary::browse(const LibraryQuery& wanted)
{
    using Reply = LibraryReply<std::vector<LibraryEntry>>;
    if (!postgres(m_kind))
        return SqlLibrary::browse(wanted);
    LibraryStatements::Statement statement = LibraryStatements::browseSource(dialectOf(m_kind), wanted);
    // Only the SQL text is wrapped: the bound values stay as browseSource set them, so the wrapper
    // must add no placeholder of its own. json_agg over no rows gives NULL, and the coalesce turns
    // that into '[]', so an empty library reads as an empty list and not as a failure.
    statement.sql
        = QStringLiteral("SELECT coalesce(json_agg(json_build_array(v.id, e.kind, e.name, v.version, v.author, "
                         "v.published, v.comment, v.retracted) ORDER BY %1), "
                         "'[]')::text %2")
              .arg(LibraryStatements::browseOrder(), statement.sql);
    QSqlQuery query = newQuery();
    if (!run(query, statement) || !query.next())
        return lost<std::vector<LibraryEntry>>(query);
    const QJsonDocument document = QJsonDocument::fromJson(query.value(0).toString().toUtf8());
    if (!document.isArray())
        return Reply::failed(QStringLiteral("the library's list does not read"));
    const QJsonArray rows = document.array();
    std::vector<LibraryEntry> entries;
    entries.reserve(size_t(rows.size()));
    for (const QJsonValue& value : rows) {
        const QJsonArray row = value.toArray();
        const int kind = row.at(1).toInt();
        // at() past the end gives an undefined value, read as 0, so taking the kind before this
        // size check does no harm. One bad row fails the whole list.
        if (row.size() != 8 || !validKindNumber(kind))
            return Reply::failed(QStringLiteral("the library's list does not read"));
        // The positions follow json_build_array above. JSON writes a timestamp with a 'T' between
        // day and time, shown here as a space.
        entries.push_back({row.at(0).toInteger(), LibraryKind(kind), row.at(2).toString(), row.at(3).toInt(),
                           row.at(4).toString(), row.at(5).toString().replace(QLatin1Char('T'), QLatin1Char(' ')),
                           row.at(6).toString(), row.at(7).toInt() != 0});
    }
    return Reply::answered(std::move(entries));
}

// The condition on retracted makes a repeated retraction on PostgreSQL match no row.
LibraryStatements::Statement OdbcLibrary::retractStatement(qint64 versionId) const
{
    // The server's own rights decide: PostgreSQL's row-level security leaves a version the
    // account may not retract untouched; on SQL Server the accounts retract through a procedure
    // that answers how many versions it retracted.
    if (postgres(m_kind))
        return {QStringLiteral("UPDATE lib_version SET retracted = 1 WHERE id = ? AND retracted = 0"), {versionId}};
    return {QStringLiteral("EXEC pu_lib_retract ?"), {versionId}};
}

LibraryStatements::Statement OdbcLibrary::keeperStatement() const
{
    if (postgres(m_kind))
        return {QStringLiteral("SELECT CASE WHEN pg_has_role(session_user, 'pu_library_keeper', 'MEMBER') THEN 1 "
                               "ELSE 0 END"),
                {}};
    // IS_ROLEMEMBER gives NULL when the role does not exist; that counts as no keeper.
    return {QStringLiteral("SELECT coalesce(IS_ROLEMEMBER('pu_library_keeper'), 0)"), {}};
}

bool OdbcLibrary::run(QSqlQuery& query, const LibraryStatements::Statement& statement)
{
    StatementWatch::Running running(m_watch);
    const bool ran = LibraryStatements::run(query, statement);
    // Set anew by each run, so an earlier cut does not colour a later failure. A statement that
    // was cut counts as failed even if the driver reported success.
    m_cut = running.finish();
    return ran && !m_cut;
}

QString OdbcLibrary::failure(const QSqlQuery& query) const
{
    if (m_cut)
        return QStringLiteral("no answer within %1 s: the connection was cut").arg(m_limit.count());
    return OdbcConnectionString::scrubbed(query.lastError().text(), QString());
}

} // namespace pu::server
