/*
 * Runs IpTable against real ip.dbf files, with a fresh temporary folder for each test run. The
 * table is either made by IpTable itself on first use or written by writeIp with a chosen field
 * list, then read, changed through setDefault or setLine, and read again. The number of the
 * default line is stored in every record, so changing it touches the whole table, while a line's
 * server data sits in the one record at its position. Each _data function fills the rows that the
 * slot of the same name fetches by column name.
 */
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
    void setLineWritesOneLine_data();
    void setLineWritesOneLine();
    void oldExampleLineIsEmpty();
    void statementLimitPerLine_data();
    void statementLimitPerLine();
    void driverOfALine_data();
    void driverOfALine();

private:
    // An ip.dbf with the given fields and rows of (server, database, default[, kind[, timeout]]).
    static void writeIp(const QString& path, const std::vector<DbfField>& fields, const std::vector<QStringList>& rows);
};

// A failed QVERIFY in here returns from this helper only: the calling test is marked as failed but
// goes on with a missing or partial file.
void TestIpTable::writeIp(const QString& path, const std::vector<DbfField>& fields,
                          const std::vector<QStringList>& rows)
{
    auto table = DbfTable::openOrCreate(path, DbfTable::Access::Exclusive, fields);
    QVERIFY(table);
    std::vector<QByteArray> records;
    for (const QStringList& row : rows) {
        DbfRecordBuilder record = table.value()->newRecord();
        // Field names are looked up without regard to case: the older tables declare SERVER and
        // DATABASE in capitals and are filled through these same calls.
        QVERIFY(!record.setText("server", row.at(0)));
        QVERIFY(!record.setText("database", row.at(1)));
        // The parsed figure is dereferenced unchecked, so the default and timeout texts in a row
        // must be valid numbers.
        QVERIFY(!record.setNumber("default", *Figure::parse(row.at(2))));
        // A row may stop after the default, which is what a field list without KIND needs; fields
        // that a row leaves out stay as newRecord() made them.
        if (row.size() > 3)
            QVERIFY(!record.setText("kind", row.at(3)));
        if (row.size() > 4)
            QVERIFY(!record.setNumber("timeout", *Figure::parse(row.at(4))));
        records.push_back(record.bytes());
    }
    // The table is new, so the callback has no old record to judge and the built ones are simply
    // added. Their order counts: the first row becomes Line1, the second Line2.
    QVERIFY(!table.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, records));
}

void TestIpTable::missingFileIsCreatedWithTheStandardLines()
{
    QTemporaryDir dir;
    const IpTable ip{QDir(dir.path())};
    // Nothing has been written yet: it is read() that has to create the table in the empty folder.
    const StoreResult<IpLines> lines = ip.read();
    QVERIFY2(lines, qPrintable(lines ? QString() : lines.error().describe()));
    QVERIFY(QFile::exists(dir.filePath("ip.dbf")));
    QCOMPARE(lines->defaultLine, 1);
    QCOMPARE(lines->line(1).kind, ServerLine::Kind::Embedded);
    QVERIFY(!lines->line(1).isEmpty());
    // Only the line that works: Line2 waits for an administrator to set it.
    QVERIFY(lines->line(2).isEmpty());
    QCOMPARE(lines->line(2).server, QString());
    // Only lines that are not empty are counted: the embedded Line1 counts although it names no
    // server, the empty Line2 does not.
    QCOMPARE(lines->offered(), 1);
    QCOMPARE(lines->line(2).statementLimit, ServerLine::defaultStatementLimit);
    // A second read finds the same two lines, not two more.
    const StoreResult<IpLines> again = ip.read();
    QVERIFY(again);
    QVERIFY(again->line(2).isEmpty());
    QVERIFY(!ip.setLine(2, ServerLine{ServerLine::Kind::SqlServer, "db,1433", "pu"}));
    QCOMPARE(ip.read()->line(2).server, QStringLiteral("db,1433"));
}

void TestIpTable::setDefaultWritesEveryRecordAndLasts()
{
    QTemporaryDir dir;
    const IpTable ip{QDir(dir.path())};
    QVERIFY(ip.read());
    QVERIFY(!ip.setDefault(2));
    // A new IpTable object does the reading, so the 2 must come from the file and not from
    // anything the first object remembers.
    QCOMPARE(IpTable{QDir(dir.path())}.read()->defaultLine, 2);

    {
        // The shared handle lives until the end of this block. It has to be closed before the last
        // setDefault(1), which would otherwise be refused as the one inside the block is.
        auto table = DbfTable::open(ip.path(), DbfTable::Access::Shared);
        QVERIFY(table);
        const DbfField* field = table.value()->layout().find("default");
        QStringList defaults;
        QStringList servers;
        // Returning true keeps the scan going, so both records are collected.
        QVERIFY(!table.value()->scan([&](const DbfRecord& record) -> StoreResult<bool> {
            defaults << record.number(*field).value().toText(0);
            servers << record.text(*table.value()->layout().find("server"));
            return true;
        }));
        // Every record, in the order of the lines, and no flagged copies left behind.
        QCOMPARE(defaults, QStringList({"2", "2"}));
        QCOMPARE(servers, QStringList({"", ""}));
        // Header 32 + 6 field descriptors of 32 + 1 terminator = 225 bytes; each record is 1 byte
        // for the deletion flag plus the field widths, 255 in all, so two take 510; the end mark
        // adds 1, giving 736. A flagged copy left in the file would add another 255. Adding or
        // widening a field in IpTable::fields() changes this sum.
        QCOMPARE(QFileInfo(ip.path()).size(), 32 + 6 * 32 + 1 + 2 * (1 + 100 + 80 + 1 + 10 + 3 + 60) + 1);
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
    // KIND, TIMEOUT and DRIVER are all absent here, so the kind and the statement limit read below
    // can only come from read()'s fallbacks.
    writeIp(path, {{"SERVER", 'C', 20, 0, 0}, {"DATABASE", 'C', 10, 0, 0}, {"DEFAULT", 'N', 1, 0, 0}},
            {{"srv1", "db1", "2"}, {"srv2,1433", "数据库", "2"}});
    const StoreResult<IpLines> lines = IpTable{QDir(dir.path())}.read();
    QVERIFY(lines);
    QCOMPARE(lines->defaultLine, 2);
    QCOMPARE(lines->line(1).kind, ServerLine::Kind::SqlServer);
    QCOMPARE(lines->line(1).server, QStringLiteral("srv1"));
    QCOMPARE(lines->line(2).server, QStringLiteral("srv2,1433"));
    QCOMPARE(lines->line(2).database, QStringLiteral("数据库"));
    QCOMPARE(lines->line(2).statementLimit, ServerLine::defaultStatementLimit);
    // Changing the default needs no more than the DEFAULT field, so the older layout takes it as
    // it is.
    QVERIFY(!IpTable{QDir(dir.path())}.setDefault(1));
    QCOMPARE(IpTable{QDir(dir.path())}.read()->defaultLine, 1);
}

void TestIpTable::brokenTablesAreErrors_data()
{
    QTest::addColumn<std::vector<QStringList>>("rows");
    // This is the expected StoreError kind, not a server kind; it travels and is compared as an
    // int.
    QTest::addColumn<int>("kind");
    QTest::newRow("one line only") << std::vector<QStringList>{{"a", "b", "1", "SQLSERVER"}}
                                   << int(StoreError::Kind::TooFewLines);
    // Two records are given so that the line count is right and the unknown kind in the first is
    // the only thing to refuse; a blank kind, as in the second, is accepted.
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

void TestIpTable::setLineWritesOneLine_data()
{
    QTest::addColumn<bool>("older"); // a table without KIND
    QTest::addColumn<int>("defaultBefore");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("kind"); // -1: an empty line
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("defaultAfter"); // 0: refused with MissingField
    // The digit is the enumerator's number in ServerLine::Kind (0 Embedded, 1 SqlServer, 2
    // PostgreSql), so renumbering that enum breaks these texts. E marks an empty line.
    QTest::addColumn<QString>("expected"); // the two lines after it, as kind:server/database

    const int pg = int(ServerLine::Kind::PostgreSql);
    const int ss = int(ServerLine::Kind::SqlServer);
    const int em = int(ServerLine::Kind::Embedded);
    QTest::newRow("PostgreSQL on Line2, trimmed")
        << false << 1 << 2 << pg << " pg.host,5432 " << 1 << "0:/ 2:pg.host,5432/pu";
    // The default cannot stay on a line that setLine has just emptied, so it goes from 2 to 1 in
    // the same call.
    QTest::newRow("emptying the default moves it") << false << 2 << 2 << -1 << "" << 1 << "0:/ E:/";
    QTest::newRow("emptying the other keeps it") << false << 1 << 2 << -1 << "" << 1 << "0:/ E:/";
    QTest::newRow("the embedded server drops host and database") << false << 1 << 2 << em << "x" << 1 << "0:/ 0:/";
    QTest::newRow("older table, SQL Server") << true << 2 << 1 << ss << "srv9" << 2 << "1:srv9/pu 1:srv2/db2";
    QTest::newRow("older table, emptied default") << true << 2 << 2 << -1 << "" << 1 << "1:srv1/db1 E:/";
    // Without a KIND field the record could not say that it is PostgreSQL, so the call is refused
    // and both lines stay as they were.
    QTest::newRow("older table refuses PostgreSQL") << true << 1 << 2 << pg << "pg" << 0 << "1:srv1/db1 1:srv2/db2";
}

// One line is rewritten, the other kept; every record keeps one default.
void TestIpTable::setLineWritesOneLine()
{
    QFETCH(bool, older);
    QFETCH(int, defaultBefore);
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(QString, server);
    QFETCH(int, defaultAfter);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const IpTable ip{QDir(dir.path())};
    // Both branches end with two filled lines. In the second, setLine on the empty folder also
    // creates the table, which supplies the embedded Line1.
    if (older)
        writeIp(ip.path(), {{"SERVER", 'C', 20, 0, 0}, {"DATABASE", 'C', 10, 0, 0}, {"DEFAULT", 'N', 1, 0, 0}},
                {{"srv1", "db1", "1"}, {"srv2", "db2", "1"}});
    else
        QVERIFY(!ip.setLine(2, ServerLine{ServerLine::Kind::SqlServer, "srv2", "db2"}));
    QVERIFY(!ip.setDefault(defaultBefore));

    // Left untouched for kind -1: a default-constructed ServerLine is the empty line, and passing
    // it to setLine empties the record.
    ServerLine line;
    if (kind >= 0)
        line = ServerLine{ServerLine::Kind(kind), server, QStringLiteral(" pu ")};
    const StoreStatus failed = ip.setLine(number, line);
    if (defaultAfter == 0)
        QCOMPARE(failed->kind, StoreError::Kind::MissingField);
    else
        QVERIFY2(!failed, qPrintable(failed ? failed->describe() : QString()));

    const StoreResult<IpLines> lines = ip.read();
    QVERIFY(lines);
    // A refused call must leave the default alone too, hence the value from before when
    // defaultAfter is 0.
    QCOMPARE(lines->defaultLine, defaultAfter ? defaultAfter : defaultBefore);
    QStringList shown;
    // An embedded line has neither server nor database and shows as 0:/, so only isEmpty() tells
    // it from an emptied line, E:/.
    for (const ServerLine& read : lines->lines)
        shown << (read.isEmpty() ? QStringLiteral("E") : QString::number(int(read.kind))) + u':' + read.server + u'/'
                + read.database;
    QCOMPARE(shown.join(u' '), expected);
}

// The example host that earlier versions wrote into Line2 is not offered.
void TestIpTable::oldExampleLineIsEmpty()
{
    QTemporaryDir dir;
    writeIp(dir.filePath("ip.dbf"), IpTable::fields(),
            {{"", "", "2", "EMBEDDED"}, {"sqlserver.example.local", "pu", "2", "SQLSERVER"}});
    const StoreResult<IpLines> lines = IpTable{QDir(dir.path())}.read();
    QVERIFY(lines);
    QVERIFY(lines->line(2).isEmpty());
    // Reading does not move the default off an empty line; only emptying the line through setLine
    // does.
    QCOMPARE(lines->defaultLine, 2);
    QCOMPARE(lines->offered(), 1);
}

void TestIpTable::statementLimitPerLine_data()
{
    QTest::addColumn<DbfField>("field");
    QTest::addColumn<QString>("line2"); // TIMEOUT of Line2; Line1 holds 0
    QTest::addColumn<int>("seconds");   // -1: the table is refused

    // Three digits hold at most 999. The rows for 1000 and 2.5 bring a wider field, so that the
    // value gets into the file and read() is what refuses it.
    const DbfField n3{"TIMEOUT", 'N', 3, 0, 0};
    QTest::newRow("whole seconds") << n3 << "45" << 45;
    QTest::newRow("the longest") << n3 << "999" << 999;
    QTest::newRow("one second") << n3 << "1" << 1;
    QTest::newRow("negative") << n3 << "-1" << -1;
    QTest::newRow("beyond the longest") << DbfField{"TIMEOUT", 'N', 4, 0, 0} << "1000" << -1;
    QTest::newRow("a fraction") << DbfField{"TIMEOUT", 'N', 5, 1, 0} << "2.5" << -1;
}

// Each line has its own limit; 0 (blank) and an older file without the field mean 30 s.
void TestIpTable::statementLimitPerLine()
{
    QFETCH(DbfField, field);
    QFETCH(QString, line2);
    QFETCH(int, seconds);
    QTemporaryDir dir;
    std::vector<DbfField> fields = IpTable::fields();
    // The field is swapped in place, matched by name, so the order of the fields stays that of
    // IpTable::fields().
    for (DbfField& each : fields) {
        if (each.name == field.name)
            each = field;
    }
    writeIp(dir.filePath("ip.dbf"), fields, {{"a", "b", "1", "POSTGRESQL", "0"}, {"c", "d", "1", "", line2}});
    const StoreResult<IpLines> lines = IpTable{QDir(dir.path())}.read();
    if (seconds < 0) {
        QVERIFY(!lines);
        QCOMPARE(lines.error().kind, StoreError::Kind::BadTimeLimit);
        // Records are counted from 1, so the bad value in Line2 is reported as record 2; Line1's 0
        // is valid.
        QCOMPARE(lines.error().record, 2);
        QVERIFY(lines.error().describe().contains(line2));
        return;
    }
    QVERIFY2(lines, qPrintable(lines ? QString() : lines.error().describe()));
    QCOMPARE(lines->line(1).statementLimit, std::chrono::seconds(30));
    QCOMPARE(lines->line(2).statementLimit, std::chrono::seconds(seconds));
    // Setting the line's server leaves its limit.
    const IpTable ip{QDir(dir.path())};
    QVERIFY(!ip.setLine(2, ServerLine{ServerLine::Kind::SqlServer, "e", "f"}));
    QCOMPARE(ip.read()->line(2).statementLimit, std::chrono::seconds(seconds));
}

void TestIpTable::driverOfALine_data()
{
    QTest::addColumn<bool>("withDriverField");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Microsoft's driver") << true << " ODBC Driver 18 for SQL Server " << true;
    // An empty name stands for the driver that goes with the kind, so nothing needs storing and a
    // table without DRIVER can accept it.
    QTest::newRow("the kind's own") << true << "" << true;
    QTest::newRow("older table, the kind's own") << false << "" << true;
    QTest::newRow("older table refuses a named driver") << false << "ODBC Driver 18 for SQL Server" << false;
}

// A central line may name its ODBC driver; a table made before DRIVER keeps its fields and
// takes the kinds' own drivers only. Setting the line again without a driver clears it.
void TestIpTable::driverOfALine()
{
    QFETCH(bool, withDriverField);
    QFETCH(QString, driver);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    std::vector<DbfField> fields = IpTable::fields();
    // This removes DRIVER by dropping the last field, so it depends on DRIVER staying at the end
    // of IpTable::fields().
    if (!withDriverField)
        fields.pop_back();
    QVERIFY(fields.back().name != "DRIVER" || withDriverField);
    writeIp(dir.filePath("ip.dbf"), fields, {{"", "", "1", "EMBEDDED", "0"}, {"", "", "1", "", "0"}});
    const IpTable ip{QDir(dir.path())};
    ServerLine line{ServerLine::Kind::SqlServer, "db,1433", "pu"};
    line.driver = driver;
    const StoreStatus failed = ip.setLine(2, line);
    QCOMPARE(!failed, stored);
    // The refusal names the field that the table lacks, and Line2 must still be empty: the server
    // may not be stored without its driver.
    if (!stored) {
        QCOMPARE(failed->kind, StoreError::Kind::MissingField);
        QCOMPARE(failed->field, QStringLiteral("DRIVER"));
        QVERIFY(ip.read()->line(2).isEmpty());
        return;
    }
    QCOMPARE(ip.read()->line(2).driver, driver.trimmed());
    QVERIFY(!ip.setLine(2, ServerLine{ServerLine::Kind::SqlServer, "db,1433", "pu"}));
    QCOMPARE(ip.read()->line(2).driver, QString());
}

// The moc include has to come after the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled in the same file.
QTEST_GUILESS_MAIN(TestIpTable)
#include "tst_IpTable.moc"
