/*
 * Reads and rewrites the two server lines kept in ip.dbf. read() opens the table shared, has
 * createWithDefaults() make it when it is missing, and turns the first two live records into
 * IpLines. The setters go through rewrite(), which opens the table exclusively, lets a callback
 * alter a copy of each record, swaps all rows in one update and compacts the file. kindOf() and
 * limitOf() check what comes in, writeLine() and kindText() shape what goes out. Each call lets
 * its table close before it returns, which matters where one call needs the shared and then the
 * exclusive access.
 */
#include "store/IpTable.h"

#include "store/DbfTable.h"

#include <chrono>
#include <optional>

namespace pu::store {

using core::Figure;
using server::ServerLine;

namespace {

constexpr QByteArrayView kServer = "SERVER";
constexpr QByteArrayView kDatabase = "DATABASE";
constexpr QByteArrayView kDefault = "DEFAULT";
constexpr QByteArrayView kKind = "KIND";
constexpr QByteArrayView kTimeout = "TIMEOUT";
constexpr QByteArrayView kDriver = "DRIVER";

QString kindText(ServerLine::Kind kind)
{
    switch (kind) {
    case ServerLine::Kind::Embedded: return QStringLiteral("EMBEDDED");
    case ServerLine::Kind::PostgreSql: return QStringLiteral("POSTGRESQL");
    case ServerLine::Kind::SqlServer: break;
    }
    return QStringLiteral("SQLSERVER");
}

// Ignores letter case and outer blanks, so " embedded " is Embedded. An unknown word gives
// nullopt, which read() reports as BadServerKind instead of falling back to a kind the line was
// not meant for.
std::optional<ServerLine::Kind> kindOf(const QString& text)
{
    const QString kind = text.trimmed().toUpper();
    if (kind.isEmpty() || kind == u"SQLSERVER")
        return ServerLine::Kind::SqlServer;
    if (kind == u"EMBEDDED")
        return ServerLine::Kind::Embedded;
    if (kind == u"POSTGRESQL")
        return ServerLine::Kind::PostgreSql;
    return std::nullopt;
}

// A host that earlier versions wrote into a new table's Line2 as an example; it never
// answers, so such a line is taken as empty.
constexpr QStringView kOldPlaceholder = u"sqlserver.example.local";

// The statement limit of a TIMEOUT value: blank or 0 the default; whole seconds up to the
// longest limit otherwise; anything else has none.
std::optional<std::chrono::seconds> limitOf(const Figure& seconds)
{
    if (seconds.isZero())
        return ServerLine::defaultStatementLimit;
    const Figure longest(int(ServerLine::longestStatementLimit.count()));
    // Rounding to no decimals changes a value with a fraction, so 2.5 is refused here, while 45
    // passes and becomes 45 seconds. The range is checked before the conversion, so toInt() only
    // sees a whole number within the limit.
    if (seconds.rounded(0) != seconds || seconds < Figure(1) || seconds > longest)
        return std::nullopt;
    return std::chrono::seconds(seconds.toText(0).toInt());
}

StoreError missingField(const QString& file, QByteArrayView name)
{
    StoreError error;
    error.kind = StoreError::Kind::MissingField;
    error.file = file;
    error.field = QString::fromLatin1(name);
    return error;
}

// The line's SERVER, DATABASE and KIND; an empty line is written all blank, which older
// programs read as a SQL Server line without a server.
StoreStatus writeLine(DbfRecordBuilder& row, const DbfLayout& layout, const ServerLine& line, const QString& file)
{
    // An embedded line has no server, database or driver of its own, so whatever those members
    // hold is dropped and blanks are written, which also clears what the record held before.
    const bool empty = line.isEmpty();
    const bool embedded = line.kind == ServerLine::Kind::Embedded;
    const QString server = empty || embedded ? QString() : line.server.trimmed();
    const QString database = empty || embedded ? QString() : line.database.trimmed();
    if (StoreStatus failed = row.setText(kServer, server))
        return failed;
    if (StoreStatus failed = row.setText(kDatabase, database))
        return failed;
    const QString driver = empty || embedded ? QString() : line.driver.trimmed();
    if (layout.find(kDriver)) {
        if (StoreStatus failed = row.setText(kDriver, driver))
            return failed;
    } else if (!driver.isEmpty()) {
        return missingField(file, kDriver); // an older table knows the kinds' own drivers only
    }
    // A refusal from here on comes after SERVER and DATABASE were already set, but `row` is only a
    // record in memory: the callers return before their update(), so the file keeps its old lines.
    // An empty optional means success.
    if (!layout.find(kKind)) {
        // An older table knows SQL Server lines only.
        if (empty || line.kind == ServerLine::Kind::SqlServer)
            return std::nullopt;
        return missingField(file, kKind);
    }
    return row.setText(kKind, empty ? QString() : kindText(line.kind));
}

} // namespace

IpTable::IpTable(QDir folder) : m_folder(std::move(folder)) { }

QString IpTable::path() const { return m_folder.filePath(QStringLiteral("ip.dbf")); }

std::vector<DbfField> IpTable::fields()
{
    // Wide enough for a host name with a port and for Chinese database names. New files hold
    // TIMEOUT 0: the default limit until an administrator sets one; and a blank DRIVER.
    return {
        {"SERVER", 'C', 100, 0, 0}, {"DATABASE", 'C', 80, 0, 0}, {"DEFAULT", 'N', 1, 0, 0},
        {"KIND", 'C', 10, 0, 0},    {"TIMEOUT", 'N', 3, 0, 0},   {"DRIVER", 'C', 60, 0, 0},
    };
}

StoreStatus IpTable::createWithDefaults() const
{
    // Exclusive, so that two copies starting at once do not both fill the new table.
    StoreResult<std::unique_ptr<DbfTable>> table
        = DbfTable::openOrCreate(path(), DbfTable::Access::Exclusive, fields());
    if (!table)
        return table.error();
    // Another copy may have filled the table between the caller finding it missing and this
    // exclusive open. One live row is enough to know that, so the scan stops at the first, and a
    // table with rows is left as it is.
    bool empty = true;
    if (StoreStatus failed = table.value()->scan([&](const DbfRecord&) -> StoreResult<bool> {
            empty = false;
            return false;
        }))
        return failed;
    if (!empty)
        return std::nullopt;

    // Only a line that works is made: Line1 the embedded server. Line2 stays empty until an
    // administrator sets it (pu-admin line).
    ServerLine embedded;
    embedded.kind = ServerLine::Kind::Embedded;
    std::vector<QByteArray> rows;
    // The order of this list is the order of the records, and so decides which one is Line1. Both
    // get DEFAULT 1, since that field has the same value in every record.
    for (const ServerLine& line : {embedded, ServerLine{}}) {
        DbfRecordBuilder row = table.value()->newRecord();
        if (StoreStatus failed = row.setNumber(kDefault, 1))
            return failed;
        if (StoreStatus failed = writeLine(row, table.value()->layout(), line, path()))
            return failed;
        rows.push_back(row.bytes());
    }
    // Answering false for each row flags nothing, so this only appends. Both rows go in as one
    // change, so no reader meets a table with just the first line.
    return table.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, rows);
}

StoreResult<IpLines> IpTable::read() const
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::open(path(), DbfTable::Access::Shared);
    // Only a missing file leads to creation; any other error is passed on, so an existing table
    // that cannot be opened is not touched. createWithDefaults() has closed its exclusive table
    // when it returns, which lets the shared open below succeed.
    if (!table && table.error().kind == StoreError::Kind::Missing) {
        if (StoreStatus failed = createWithDefaults())
            return *failed;
        table = DbfTable::open(path(), DbfTable::Access::Shared);
    }
    if (!table)
        return table.error();
    const DbfLayout& layout = table.value()->layout();
    const DbfField* server = layout.find(kServer);
    const DbfField* database = layout.find(kDatabase);
    const DbfField* defaultLine = layout.find(kDefault);
    const DbfField* kind = layout.find(kKind);
    const DbfField* timeout = layout.find(kTimeout);
    const DbfField* driver = layout.find(kDriver);
    // These three fields are required and are checked before the scan dereferences them. `kind`,
    // `timeout` and `driver` may stay null for older tables and are tested where they are used.
    for (auto [field, name] : {std::pair{server, kServer}, {database, kDatabase}, {defaultLine, kDefault}}) {
        if (!field)
            return missingField(path(), name);
    }

    IpLines result;
    int count = 0;
    StoreStatus failed = table.value()->scan([&](const DbfRecord& record) -> StoreResult<bool> {
        // `count` is 0 or 1 here, because the visitor ends the scan after the second record; at()
        // would throw for a third.
        ServerLine& line = result.lines.at(count);
        line.server = record.text(*server);
        line.database = record.text(*database);
        if (kind) {
            const std::optional<ServerLine::Kind> lineKind = kindOf(record.text(*kind));
            if (!lineKind) {
                StoreError error;
                error.kind = StoreError::Kind::BadServerKind;
                error.file = path();
                error.value = record.text(*kind).trimmed();
                // Counts live records from 1, so rows flagged deleted are not included in the
                // number reported.
                error.record = count + 1;
                return error;
            }
            line.kind = *lineKind;
        }
        // Needs the kind decoded above: a driver name stored with an embedded line is ignored.
        if (driver && line.kind != ServerLine::Kind::Embedded)
            line.driver = record.text(*driver).trimmed();
        // Also depends on the kind: the same host in a PostgreSQL line is kept.
        if (line.kind == ServerLine::Kind::SqlServer && line.server.trimmed() == kOldPlaceholder) {
            line.server.clear();
            line.database.clear();
        }
        if (timeout) {
            StoreResult<Figure> seconds = record.number(*timeout);
            if (!seconds)
                return seconds.error();
            const std::optional<std::chrono::seconds> limit = limitOf(seconds.value());
            if (!limit) {
                StoreError error;
                error.kind = StoreError::Kind::BadTimeLimit;
                error.file = path();
                error.value = record.text(*timeout).trimmed();
                error.record = count + 1;
                return error;
            }
            line.statementLimit = *limit;
        }
        // DEFAULT is the same in every record, so the first one decides. A 2 chooses Line2; any
        // other number, such as 0 or 7, chooses Line1, which keeps defaultLine within 1 and 2.
        if (count == 0) {
            StoreResult<Figure> number = record.number(*defaultLine);
            if (!number)
                return number.error();
            result.defaultLine = number.value() == Figure(2) ? 2 : 1;
        }
        ++count;
        // Live records after the second are ignored.
        return count < 2;
    });
    if (failed)
        return *failed;
    if (count < 2) {
        StoreError error;
        error.kind = StoreError::Kind::TooFewLines;
        error.file = path();
        return error;
    }
    return result;
}

StoreStatus IpTable::setDefault(int line) const
{
    // rewrite() refuses a table without DEFAULT before it calls this, so find() has a field to
    // return. The record number is unused because every record gets the same value.
    return rewrite([line](int, DbfRecordBuilder& row, const DbfLayout& layout) -> StoreStatus {
        return row.setNumber(*layout.find(kDefault), line);
    });
}

StoreStatus IpTable::setTimeout(int number, int seconds) const
{
    // The field is looked up before the record number is compared, so a table without TIMEOUT is
    // refused at its first record. Records other than `number` pass through unchanged.
    return rewrite([&](int record, DbfRecordBuilder& row, const DbfLayout& layout) -> StoreStatus {
        const DbfField* timeout = layout.find(kTimeout);
        if (!timeout)
            return missingField(path(), kTimeout);
        return record == number ? row.setNumber(*timeout, seconds) : std::nullopt;
    });
}

StoreStatus IpTable::setLine(int number, const ServerLine& line) const
{
    // The other line and the present default are needed to decide about moving it. read() has
    // closed its shared table by the time rewrite() asks for exclusive access; it also creates a
    // missing ip.dbf first.
    const StoreResult<IpLines> before = read();
    if (!before)
        return before.error();
    // The default moves away from a line that is emptied, when the other one leads somewhere.
    const int other = number == 1 ? 2 : 1;
    // With default 2 and Line1 filled, emptying Line2 sets DEFAULT to 1. If Line1 is empty too, or
    // the default was already 1, DEFAULT stays as it is.
    const bool moveDefault = line.isEmpty() && before->defaultLine == number && !before->line(other).isEmpty();
    return rewrite([&](int record, DbfRecordBuilder& row, const DbfLayout& layout) -> StoreStatus {
        // Comes before the record check because DEFAULT has to change in both records, while the
        // line itself is written to one only.
        if (moveDefault)
            if (StoreStatus failed = row.setNumber(*layout.find(kDefault), other))
                return failed;
        if (record != number)
            return std::nullopt;
        return writeLine(row, layout, line, path());
    });
}

StoreStatus IpTable::rewrite(const std::function<StoreStatus(int, DbfRecordBuilder&, const DbfLayout&)>& change) const
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::open(path(), DbfTable::Access::Exclusive);
    if (!table)
        return table.error();
    DbfTable& ip = *table.value();
    if (!ip.layout().find(kDefault))
        return missingField(path(), kDefault);
    // Every record is rewritten in its place in the order, then the old ones are dropped.
    std::vector<QByteArray> rows;
    StoreStatus failed = ip.scan([&](const DbfRecord& record) -> StoreResult<bool> {
        // Starting from the record's raw bytes carries over every field that `change` does not
        // set, such as TIMEOUT when a line is written.
        DbfRecordBuilder row(ip.layout(), record.raw());
        // The rows collected so far give the record number: none yet means record 1. This holds
        // because each visited record adds exactly one row. A refusal ends the scan, and the
        // update below is not reached.
        if (StoreStatus refused = change(int(rows.size()) + 1, row, ip.layout()))
            return *refused;
        rows.push_back(row.bytes());
        return true;
    });
    if (failed)
        return failed;
    // Answering true flags every old row, and the new ones are appended in the same change, so a
    // cut-off leaves either the old lines or the new ones.
    if (StoreStatus updated = ip.update([](const DbfRecord&) -> StoreResult<bool> { return true; }, rows))
        return updated;
    // The update leaves the old rows in the file as flagged ones; without this each rewrite would
    // make it longer. An error returned from here comes after the new values were committed.
    return ip.compact();
}

} // namespace pu::store
