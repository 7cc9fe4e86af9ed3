/*
 * Builds the library's reading statements and turns their result rows into values. Texts and keys
 * from the caller travel as bound values, never inside the SQL, and each value is appended
 * together with its "?", because binding goes by position. The statements and their readers agree
 * on column positions: the stale statements put their own columns first and the row columns after
 * them.
 */
#include "LibraryStatements.h"

#include "LibraryColumns.h"

#include <QVariant>

namespace pu::server {

namespace {

const QString kVersions = QStringLiteral("FROM lib_version v JOIN lib_entry e ON e.id = v.entry_id");

// Puts the alias before each column: with "r", "part, description" becomes "r.part,
// r.description". This relies on the names being separated by exactly a comma and one blank.
QString rowColumnsOf(const QString& alias)
{
    return alias + QStringLiteral(".") + LibraryColumns::rowColumns().replace(QStringLiteral(", "), ", " + alias + ".");
}

// The single products listed in more than one version.
const QString kRepublished
    = QStringLiteral("SELECT e2.id FROM lib_entry e2 JOIN lib_version v2 ON v2.entry_id = e2.id "
                     "WHERE e2.kind IN (1, 2) AND v2.retracted = 0 GROUP BY e2.id HAVING count(*) > 1");

} // namespace

LibraryStatements::Statement LibraryStatements::browseSource(const Dialect& dialect, const LibraryQuery& query)
{
    // Starting with a condition lets each later one be added with a plain AND.
    Statement s{kVersions + QStringLiteral(" WHERE v.retracted = 0"), {}};
    if (query.kind) {
        s.sql += QStringLiteral(" AND e.kind = ?");
        s.values << kindNumber(*query.kind);
    }
    // A whole name takes precedence and is compared even when blank; a blank name to search for
    // adds no condition.
    if (query.wholeName) {
        s.sql += QStringLiteral(" AND e.name = ?");
        s.values << LibraryColumns::description(query.name);
    } else if (const QString name = query.name.trimmed(); !name.isEmpty()) {
        // The arg call fills the column into whichever dialect text was chosen; its "?" stays for
        // the value added next.
        s.sql += QStringLiteral(" AND ")
            + (query.caseSensitive ? dialect.containsWithCase : dialect.containsWithoutCase)
                  .arg(QStringLiteral("e.name"));
        s.values << name;
    }
    if (const QString author = query.author.trimmed(); !author.isEmpty()) {
        s.sql += QStringLiteral(" AND upper(v.author) = upper(?)");
        s.values << author;
    }
    // Blankness is tested on the trimmed text, but the bound value keeps its leading blanks, as
    // stored descriptions do. Part 1 is the totals row, which is no component.
    if (const QString used = LibraryColumns::description(query.usedComponent); !used.trimmed().isEmpty()) {
        s.sql
            += QStringLiteral(" AND e.kind IN (3, 4, 5) AND EXISTS (SELECT 1 FROM lib_row r WHERE r.version_id = v.id "
                              "AND r.part <> 1 AND r.description = ?)");
        s.values << used;
    }
    return s;
}

QString LibraryStatements::browseOrder() { return QStringLiteral("e.kind, e.name, v.version DESC"); }

LibraryStatements::Statement LibraryStatements::browse(const Dialect& dialect, const LibraryQuery& query)
{
    Statement s = browseSource(dialect, query);
    // The added columns and order hold no "?", so the values still match. The three texts go in
    // with one arg call, so a percent sign inside one of them is not taken for a place marker.
    s.sql = QStringLiteral("SELECT %1 %2 ORDER BY %3").arg(LibraryColumns::entryColumns(), s.sql, browseOrder());
    return s;
}

LibraryStatements::Statement LibraryStatements::entry(qint64 versionId)
{
    return {QStringLiteral("SELECT %1 %2 WHERE v.id = ?").arg(LibraryColumns::entryColumns(), kVersions), {versionId}};
}

LibraryStatements::Statement LibraryStatements::content(qint64 versionId)
{
    // The join gives no record at all for a version without rows, so an empty result does not tell
    // such a version from an unknown key.
    return {QStringLiteral("SELECT v.resin_name, v.curing_name, v.er, %1 FROM lib_version v "
                           "JOIN lib_row r ON r.version_id = v.id WHERE v.id = ? ORDER BY r.seq")
                .arg(rowColumnsOf(QStringLiteral("r"))),
            {versionId}};
}

LibraryStatements::Statement LibraryStatements::listedCount(qint64 versionId)
{
    return {QStringLiteral("SELECT count(*) FROM lib_version WHERE id = ? AND retracted = 0"), {versionId}};
}

QString LibraryStatements::staleProducts()
{
    // Three columns come before the row's, which is why productRow reads the row from column 3.
    // Retracted versions are left out here as well as in the count of versions.
    return QStringLiteral("SELECT e.kind, e.name, v.version, %1 %2 JOIN lib_row r ON r.version_id = v.id "
                          "WHERE v.retracted = 0 AND e.id IN (%3)")
        .arg(rowColumnsOf(QStringLiteral("r")), kVersions, kRepublished);
}

QString LibraryStatements::staleComponents()
{
    // Two columns come before the row's, matching componentRow. The match is by description
    // against the product's name alone; the kind is selected so that the reader can tell them
    // apart.
    return QStringLiteral(
               "SELECT v.id, e.kind, %1 %2 JOIN lib_row r ON r.version_id = v.id "
               "WHERE v.retracted = 0 AND e.kind IN (3, 4, 5) AND r.part <> 1 AND r.description IN "
               "(SELECT e3.name FROM lib_entry e3 WHERE e3.id IN (%3)) ORDER BY e.kind, e.name, v.version DESC, r.seq")
        .arg(rowColumnsOf(QStringLiteral("r")), kVersions, kRepublished);
}

bool LibraryStatements::run(QSqlQuery& query, const Statement& statement)
{
    // Must be set before the query runs; rows can then be read once, from first to last, which
    // suits `all`.
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        return false;
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    return query.exec();
}

std::optional<StaleFinder::ProductRow> LibraryStatements::productRow(const QSqlQuery& query)
{
    // The row is moved out only after both it and the kind have proved valid.
    std::optional<LibraryRow> row = LibraryColumns::readRow(query, 3);
    const int kind = query.value(0).toInt();
    if (!row || !validKindNumber(kind))
        return std::nullopt;
    return StaleFinder::ProductRow{LibraryKind(kind), query.value(1).toString(), query.value(2).toInt(),
                                   std::move(*row)};
}

std::optional<StaleFinder::ComponentRow> LibraryStatements::componentRow(const QSqlQuery& query)
{
    std::optional<LibraryRow> row = LibraryColumns::readRow(query, 2);
    const int kind = query.value(1).toInt();
    if (!row || !validKindNumber(kind))
        return std::nullopt;
    return StaleFinder::ComponentRow{query.value(0).toLongLong(), LibraryKind(kind), std::move(*row)};
}

} // namespace pu::server
