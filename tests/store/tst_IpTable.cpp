#include "store/DbfTable.h"
#include "store/IpTable.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pu::core;
using namespace pu::server;
using namespace pu::store;

class TestIpTable : public QObject
{
    Q_OBJECT

private slots:
    void missingFileIsCreatedWithTheStandardLines();
    void setDefaultWritesEveryRecordAndLasts();
    void olderFileWithoutKindMeansSqlServer();
    void brokenTablesAreErrors_data();
    void brokenTablesAreErrors();

private:
    // An ip.dbf with the given fields and rows of (server, database, default[, kind]).
    static void writeIp(const QString& path, const std::vector<DbfField>& fields, const std::vector<QStringList>& rows);
};

void TestIpTable::writeIp(const QString& path, const std::vector<DbfField>& fields,
                          const std::vector<QStringList>& rows)
{
    auto table = DbfTable::openOrCreate(path, DbfTable::Access::Exclusive, fields);
    QVERIFY(table);
    std::vector<QByteArray> records;
    for (const QStringList& row : rows) {
        DbfRecordBuilder record = table.value()->newRecord();
        QVERIFY(!record.setText("server", row.at(0)));
        QVERIFY(!record.setText("database", row.at(1)));
        QVERIFY(!record.setNumber("default", *Figure::parse(row.at(2))));
        if (row.size() > 3)
            QVERIFY(!record.setText("kind", row.at(3)));
        records.push_back(record.bytes());
    }
    QVERIFY(!table.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, records));
}

void TestIpTable::missingFileIsCreatedWithTheStandardLines()
{
    QTemporaryDir dir;
    const IpTable ip{QDir(dir.path())};
    const StoreResult<IpLines> lines = ip.read();
    QVERIFY2(lines, qPrintable(lines ? QString() : lines.error().describe()));
    QVERIFY(QFile::exists(dir.filePath("ip.dbf")));
    QCOMPARE(lines->defaultLine, 1);
    QCOMPARE(lines->line(1).kind, ServerLine::Kind::Embedded);
    QCOMPARE(lines->line(2).kind, ServerLine::Kind::SqlServer);
    QCOMPARE(lines->line(2).server, QStringLiteral("sqlserver.example.local"));
    QCOMPARE(lines->line(2).database, QStringLiteral("pu"));
    // A second read finds the same two lines, not two more.
    const StoreResult<IpLines> again = ip.read();
    QVERIFY(again);
    QCOMPARE(again->line(2).server, lines->line(2).server);
}

void TestIpTable::setDefaultWritesEveryRecordAndLasts()
{
    QTemporaryDir dir;
    const IpTable ip{QDir(dir.path())};
    QVERIFY(ip.read());
    QVERIFY(!ip.setDefault(2));
    QCOMPARE(IpTable{QDir(dir.path())}.read()->defaultLine, 2);

    {
        auto table = DbfTable::open(ip.path(), DbfTable::Access::Shared);
        QVERIFY(table);
        const DbfField* field = table.value()->layout().find("default");
        QStringList defaults;
        QStringList servers;
        QVERIFY(!table.value()->scan([&](const DbfRecord& record) -> StoreResult<bool> {
            defaults << record.number(*field).value().toText(0);
            servers << record.text(*table.value()->layout().find("server"));
            return true;
        }));
        // Every record, in the order of the lines, and no flagged copies left behind.
        QCOMPARE(defaults, QStringList({"2", "2"}));
        QCOMPARE(servers, QStringList({"", "sqlserver.example.local"}));
        QCOMPARE(QFileInfo(ip.path()).size(), 32 + 4 * 32 + 1 + 2 * (1 + 100 + 80 + 1 + 10) + 1);
        // While this copy reads it, the table cannot be rewritten.
        QCOMPARE(ip.setDefault(1)->kind, StoreError::Kind::InUse);
    }

    QVERIFY(!ip.setDefault(1));
    QCOMPARE(ip.read()->defaultLine, 1);
}

void TestIpTable::olderFileWithoutKindMeansSqlServer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ip.dbf");
    writeIp(path, {{"SERVER", 'C', 20, 0, 0}, {"DATABASE", 'C', 10, 0, 0}, {"DEFAULT", 'N', 1, 0, 0}},
            {{"srv1", "db1", "2"}, {"srv2,1433", "数据库", "2"}});
    const StoreResult<IpLines> lines = IpTable{QDir(dir.path())}.read();
    QVERIFY(lines);
    QCOMPARE(lines->defaultLine, 2);
    QCOMPARE(lines->line(1).kind, ServerLine::Kind::SqlServer);
    QCOMPARE(lines->line(1).server, QStringLiteral("srv1"));
    QCOMPARE(lines->line(2).server, QStringLiteral("srv2,1433"));
    QCOMPARE(lines->line(2).database, QStringLiteral("数据库"));
    QVERIFY(!IpTable{QDir(dir.path())}.setDefault(1));
    QCOMPARE(IpTable{QDir(dir.path())}.read()->defaultLine, 1);
}

void TestIpTable::brokenTablesAreErrors_data()
{
    QTest::addColumn<std::vector<QStringList>>("rows");
    QTest::addColumn<int>("kind");
    QTest::newRow("one line only") << std::vector<QStringList>{{"a", "b", "1", "SQLSERVER"}}
                                   << int(StoreError::Kind::TooFewLines);
    QTest::newRow("unknown kind") << std::vector<QStringList>{{"a", "b", "1", "ORACLE"}, {"c", "d", "1", ""}}
                                  << int(StoreError::Kind::BadServerKind);
}

void TestIpTable::brokenTablesAreErrors()
{
    QFETCH(std::vector<QStringList>, rows);
    QFETCH(int, kind);
    QTemporaryDir dir;
    writeIp(dir.filePath("ip.dbf"), IpTable::fields(), rows);
    const StoreResult<IpLines> lines = IpTable{QDir(dir.path())}.read();
    QVERIFY(!lines);
    QCOMPARE(int(lines.error().kind), kind);
    QVERIFY(lines.error().describe().contains(dir.filePath("ip.dbf")));
}

QTEST_GUILESS_MAIN(TestIpTable)
#include "tst_IpTable.moc"
