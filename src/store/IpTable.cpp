#include "store/IpTable.h"

#include "store/DbfTable.h"

namespace pu::store {

using core::Figure;
using server::ServerLine;

namespace {

constexpr QByteArrayView kServer = "SERVER";
constexpr QByteArrayView kDatabase = "DATABASE";
constexpr QByteArrayView kDefault = "DEFAULT";
constexpr QByteArrayView kKind = "KIND";

QString kindText(ServerLine::Kind kind)
{
    switch (kind) {
    case ServerLine::Kind::Embedded: return QStringLiteral("EMBEDDED");
    case ServerLine::Kind::PostgreSql: return QStringLiteral("POSTGRESQL");
    case ServerLine::Kind::SqlServer: break;
    }
    return QStringLiteral("SQLSERVER");
}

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

StoreError missingField(const QString& file, QByteArrayView name)
{
    StoreError error;
    error.kind = StoreError::Kind::MissingField;
    error.file = file;
    error.field = QString::fromLatin1(name);
    return error;
}

} // namespace

IpTable::IpTable(QDir folder) : m_folder(std::move(folder)) { }

QString IpTable::path() const { return m_folder.filePath(QStringLiteral("ip.dbf")); }

std::vector<DbfField> IpTable::fields()
{
    // Wide enough for a host name with a port and for Chinese database names.
    return {
        {"SERVER", 'C', 100, 0, 0},
        {"DATABASE", 'C', 80, 0, 0},
        {"DEFAULT", 'N', 1, 0, 0},
        {"KIND", 'C', 10, 0, 0},
    };
}

StoreStatus IpTable::createWithDefaults() const
{
    // Exclusive, so that two copies starting at once do not both fill the new table.
    StoreResult<std::unique_ptr<DbfTable>> table
        = DbfTable::openOrCreate(path(), DbfTable::Access::Exclusive, fields());
    if (!table)
        return table.error();
    bool empty = true;
    if (StoreStatus failed = table.value()->scan([&](const DbfRecord&) -> StoreResult<bool> {
            empty = false;
            return false;
        }))
        return failed;
    if (!empty)
        return std::nullopt;

    ServerLine embedded;
    embedded.kind = ServerLine::Kind::Embedded;
    ServerLine central;
    central.kind = ServerLine::Kind::SqlServer;
    central.server = QStringLiteral("sqlserver.example.local");
    central.database = QStringLiteral("pu");
    std::vector<QByteArray> rows;
    for (const ServerLine& line : {embedded, central}) {
        DbfRecordBuilder row = table.value()->newRecord();
        for (StoreStatus failed : {row.setText(kServer, line.server), row.setText(kDatabase, line.database),
                                   row.setNumber(kDefault, 1), row.setText(kKind, kindText(line.kind))}) {
            if (failed)
                return failed;
        }
        rows.push_back(row.bytes());
    }
    return table.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, rows);
}

StoreResult<IpLines> IpTable::read() const
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::open(path(), DbfTable::Access::Shared);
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
    for (auto [field, name] : {std::pair{server, kServer}, {database, kDatabase}, {defaultLine, kDefault}}) {
        if (!field)
            return missingField(path(), name);
    }

    IpLines result;
    int count = 0;
    StoreStatus failed = table.value()->scan([&](const DbfRecord& record) -> StoreResult<bool> {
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
                error.record = count + 1;
                return error;
            }
            line.kind = *lineKind;
        }
        if (count == 0) {
            StoreResult<Figure> number = record.number(*defaultLine);
            if (!number)
                return number.error();
            result.defaultLine = number.value() == Figure(2) ? 2 : 1;
        }
        ++count;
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
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::open(path(), DbfTable::Access::Exclusive);
    if (!table)
        return table.error();
    DbfTable& ip = *table.value();
    const DbfField* defaultLine = ip.layout().find(kDefault);
    if (!defaultLine)
        return missingField(path(), kDefault);
    // Every record is rewritten in its place in the order, then the old ones are dropped.
    std::vector<QByteArray> rows;
    StoreStatus failed = ip.scan([&](const DbfRecord& record) -> StoreResult<bool> {
        DbfRecordBuilder row(ip.layout(), record.raw());
        if (StoreStatus tooWide = row.setNumber(*defaultLine, line))
            return *tooWide;
        rows.push_back(row.bytes());
        return true;
    });
    if (failed)
        return failed;
    if (StoreStatus updated = ip.update([](const DbfRecord&) -> StoreResult<bool> { return true; }, rows))
        return updated;
    return ip.compact();
}

} // namespace pu::store
