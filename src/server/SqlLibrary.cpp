/*
 * Takes library requests along one path: ready() says whether the connection can be used, run()
 * executes a statement, and the rows are decoded into a LibraryReply. A reason from ready(), a
 * failed statement and a row that does not decode come back as failed replies; a broken rule or a
 * missing version comes back as refused. Publishing is only checked here, then handed to the
 * backend's write().
 */
#include "SqlLibrary.h"

#include "LibraryChecks.h"
#include "LibraryColumns.h"

#include <QSqlError>
#include <QVariant>

namespace pu::server {

namespace {
// For rows that arrive but do not decode: the statement itself succeeded, so the driver has no
// error text to pass on.
const QString kUnreadable = QStringLiteral("the library holds a row that does not read");
} // namespace

QSqlQuery SqlLibrary::newQuery() const
{
    // High precision asks the driver to give numbers as text where it can, so that a decimal
    // figure does not lose digits on its way through a double. It is set before the query runs.
    QSqlQuery query(database());
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

bool SqlLibrary::run(QSqlQuery& query, const LibraryStatements::Statement& statement)
{
    return LibraryStatements::run(query, statement);
}

QString SqlLibrary::failure(const QSqlQuery& query) const { return query.lastError().text(); }

LibraryReply<LibraryEntry> SqlLibrary::publish(LibraryKind kind, const QString& name, const QString& comment,
                                               const LibraryContent& content)
{
    using Reply = LibraryReply<LibraryEntry>;
    // Checked ahead of ready(), so a publishing that breaks a rule is answered as refused even
    // when the connection can no longer be used.
    if (const LibraryRefusal refusal = LibraryChecks::publishing(name, comment, content);
        refusal != LibraryRefusal::None)
        return Reply::refused(refusal);
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    return write(kind, LibraryChecks::keyName(name), comment, content);
}

LibraryReply<std::vector<LibraryEntry>> SqlLibrary::browse(const LibraryQuery& wanted)
{
    using Reply = LibraryReply<std::vector<LibraryEntry>>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query = newQuery();
    if (!run(query, LibraryStatements::browse(m_dialect, wanted)))
        return lost<std::vector<LibraryEntry>>(query);
    // No value means that the rows did not decode; an empty list is still a normal answer.
    auto entries = LibraryStatements::all<LibraryEntry>(query, &LibraryColumns::readEntry);
    if (!entries)
        return Reply::failed(kUnreadable);
    return Reply::answered(std::move(*entries));
}

LibraryReply<LibraryEntry> SqlLibrary::listedEntry(qint64 versionId)
{
    // Unlike the public requests, this does not ask ready(): the caller has to have settled that
    // the connection can be used.
    QSqlQuery query = newQuery();
    if (!run(query, LibraryStatements::entry(versionId)) || !query.next())
        return lost<LibraryEntry>(query);
    const std::optional<LibraryEntry> entry = LibraryColumns::readEntry(query);
    if (!entry)
        return LibraryReply<LibraryEntry>::failed(kUnreadable);
    return LibraryReply<LibraryEntry>::answered(*entry);
}

LibraryReply<LibraryContent> SqlLibrary::content(qint64 versionId)
{
    using Reply = LibraryReply<LibraryContent>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query = newQuery();
    if (!run(query, LibraryStatements::content(versionId)))
        return lost<LibraryContent>(query);
    LibraryContent content;
    // Each result row repeats the version's heading in columns 0 to 2 and holds one library row
    // from column 3 on. The heading is therefore read only while no row is stored: with three
    // result rows, the first pass fills the names and er, and the other two only append.
    while (query.next()) {
        if (content.rows.empty()) {
            content.resinName = query.value(0).toString();
            content.curingAgentName = query.value(1).toString();
            const std::optional<core::Figure> er = LibraryColumns::figure(query.value(2));
            if (!er)
                return Reply::failed(kUnreadable);
            content.er = *er;
        }
        std::optional<LibraryRow> row = LibraryColumns::readRow(query, 3);
        if (!row)
            return Reply::failed(kUnreadable);
        content.rows.push_back(std::move(*row));
    }
    // Every published version has rows: none, and there is no such version.
    if (content.rows.empty())
        return Reply::refused(LibraryRefusal::NoSuchVersion);
    return Reply::answered(std::move(content));
}

LibraryReply<bool> SqlLibrary::retract(qint64 versionId)
{
    using Reply = LibraryReply<bool>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query = newQuery();
    if (!run(query, retractStatement(versionId)))
        return lost<bool>(query);
    // An update tells the rows it changed; a procedure answers their number as a row.
    const int retracted = query.isSelect() && query.next() ? query.value(0).toInt() : query.numRowsAffected();
    if (retracted == 1)
        return Reply::answered(true);
    // Nothing was retracted, so a second statement finds out why: a count of 0 means that the
    // version is not listed, any other count that it is listed but this account may not retract
    // it.
    if (!run(query, LibraryStatements::listedCount(versionId)) || !query.next())
        return lost<bool>(query);
    return Reply::refused(query.value(0).toInt() == 0 ? LibraryRefusal::NoSuchVersion : LibraryRefusal::NotAllowed);
}

LibraryReply<bool> SqlLibrary::isKeeper()
{
    if (const QString reason = ready(); !reason.isEmpty())
        return LibraryReply<bool>::failed(reason);
    QSqlQuery query = newQuery();
    if (!run(query, keeperStatement()) || !query.next())
        return lost<bool>(query);
    return LibraryReply<bool>::answered(query.value(0).toInt() > 0);
}

LibraryReply<std::vector<StaleMark>> SqlLibrary::staleMarks()
{
    using Reply = LibraryReply<std::vector<StaleMark>>;
    if (const QString reason = ready(); !reason.isEmpty())
        return Reply::failed(reason);
    QSqlQuery query = newQuery();
    if (!run(query, {LibraryStatements::staleProducts(), {}}))
        return lost<std::vector<StaleMark>>(query);
    auto products = LibraryStatements::all<StaleFinder::ProductRow>(query, &LibraryStatements::productRow);
    if (!products)
        return Reply::failed(kUnreadable);
    // Without a product that has several versions nothing can be stale, so the second statement is
    // spared.
    if (products->empty())
        return Reply::answered({});
    // The product rows are already copied out, so the query can be used again; running it drops
    // its first result.
    if (!run(query, {LibraryStatements::staleComponents(), {}}))
        return lost<std::vector<StaleMark>>(query);
    auto components = LibraryStatements::all<StaleFinder::ComponentRow>(query, &LibraryStatements::componentRow);
    if (!components)
        return Reply::failed(kUnreadable);
    return Reply::answered(StaleFinder::marks(*products, *components));
}

} // namespace pu::server
