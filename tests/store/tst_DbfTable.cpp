/*
 * Checks the dBASE table engine on real files, down to single bytes. Most tests start from
 * sample(), which writes three rows and flags the middle one, then patch the bytes, plant a
 * journal or a link, or hold a lock from a child process, and open the table again to see what it
 * makes of that. Python's dbf and dbfread serve as independent readers. The byte offsets used
 * throughout follow from kFields and the dBASE header, so a change of the fields must be carried
 * through to them.
 */
#include "store/DbfJournal.h"
#include "store/DbfTable.h"
#include "store/SolidContentTable.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace pu::core;
using namespace pu::store;

namespace {

// A record is 1 + 80 + 10 + 1 = 92 bytes, the first being the deletion flag. NAME therefore starts
// at byte 1 of a record, VALUE at 81 and OK at 91; the tests below use these numbers directly.
const std::vector<DbfField> kFields = {{"NAME", 'C', 80, 0, 0}, {"VALUE", 'N', 10, 4, 0}, {"OK", 'L', 1, 0, 0}};

// A file that cannot be opened gives the same empty array as an empty file, so callers that need
// the difference check it themselves.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The selection for update() that flags no record, for changes that only append.
StoreResult<bool> none(const DbfRecord&) { return false; }

// Rows of (name, value, ok) in file order, as the engine reads them.
QStringList readRows(DbfTable& table)
{
    QStringList rows;
    const DbfLayout& layout = table.layout();
    const StoreStatus failed = table.scan([&](const DbfRecord& record) -> StoreResult<bool> {
        rows << QStringLiteral("%1|%2|%3")
                    .arg(record.text(*layout.find("name")), record.number(*layout.find("value")).value().toText(2),
                         record.logical(*layout.find("ok")).value() ? "T" : "F");
        // True makes the scan go on to the next record; in update() the same answer means that the
        // record is to be flagged.
        return true;
    });
    // An error becomes one more row, so a comparison with the expected rows fails and shows the
    // error's text.
    if (failed)
        rows << failed->describe();
    return rows;
}

// Runs a Python script over the file with Debian's interpreter (which has dbf and dbfread).
QJsonArray python(const char* script, const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {"-c", QString::fromLatin1(script), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning() << process.readAllStandardError();
    // A script that fails prints no valid JSON, which gives an empty array here and so fails the
    // caller's comparison.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

// This reader keeps the flagged records in a list of their own, so "deleted" comes last in its
// output, though it is the middle row of the file.
constexpr char kDbfread[] = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], encoding='cp936', load=True)
out = [['live', r['NAME'], '%.2f' % r['VALUE'], r['OK']] for r in t.records]
out += [['deleted', r['NAME']] for r in t.deleted]
print(json.dumps(out))
)";

// This reader gives the records in file order with their flag, so it shows whether a row is merely
// flagged or really gone.
constexpr char kDbf[] = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1], codepage='cp936')
t.open(dbf.READ_ONLY)
print(json.dumps([[dbf.is_deleted(r), r.name.rstrip(), '%.2f' % r.value, r.ok] for r in t]))
)";

} // namespace

class TestDbfTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each of its data rows, so every case gets
    // an empty folder; replacing the pointer removes the previous one.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void newTableIsDbaseIiiInCodePage936();
    void independentReadersReadOurFiles();
    void olderProgramsFilesAreRead_data();
    void olderProgramsFilesAreRead();
    void brokenFilesAreClearErrors_data();
    void brokenFilesAreClearErrors();
    void storedValuesThatDoNotParse_data();
    void storedValuesThatDoNotParse();
    void anotherProcessSeesTheLock_data();
    void anotherProcessSeesTheLock();
    void cutOffChangeIsFinishedOrUndone_data();
    void cutOffChangeIsFinishedOrUndone();
    void plantedLinksAreNeverFollowed_data();
    void plantedLinksAreNeverFollowed();
    void refusedSaveLeavesNoJournal();

private:
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    static std::unique_ptr<DbfTable> sample(const QString& file);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// A table with rows "甲", "deleted", "b" (the middle one flagged).
std::unique_ptr<DbfTable> TestDbfTable::sample(const QString& file)
{
    auto table = DbfTable::openOrCreate(file, DbfTable::Access::Exclusive, kFields);
    if (!table)
        return nullptr;
    std::vector<QByteArray> rows;
    for (auto [name, value, ok] :
         {std::tuple{"聚氨酯 甲", "12.5", true}, {"deleted", "1", false}, {"b", "-0.25", false}}) {
        DbfRecordBuilder row = table.value()->newRecord();
        // Each setter returns a status that is true on failure, so the chain stops at the first
        // value that does not fit and the caller gets a null table.
        if (row.setText("name", QString::fromUtf8(name))
            || row.setNumber("value", *Figure::parse(QString::fromLatin1(value))) || row.setLogical("ok", ok))
            return nullptr;
        rows.push_back(row.bytes());
    }
    if (table.value()->update(none, rows))
        return nullptr;
    // Record indexes count from 0 in file order, so 1 is the middle row. It stays in the file as a
    // flagged record.
    const StoreStatus flagged
        = table.value()->update([](const DbfRecord& record) -> StoreResult<bool> { return record.index() == 1; }, {});
    // The table is handed over still open with exclusive access; a test that opens the file again
    // lets go of it first.
    return flagged ? nullptr : std::move(table.value());
}

void TestDbfTable::newTableIsDbaseIiiInCodePage936()
{
    auto table = sample(path("t.dbf"));
    QVERIFY(table);
    const QByteArray bytes = bytesOf(path("t.dbf"));
    QCOMPARE(quint8(bytes[0]), 0x03);
    QCOMPARE(quint8(bytes[29]), 0x7A);
    const QDate today = QDate::currentDate();
    // Bytes 1 to 3 hold the date of the last change: years since 1900, month, day.
    QCOMPARE(QDate(1900 + quint8(bytes[1]), bytes[2], bytes[3]), today);
    QCOMPARE(bytes.back(), char(0x1A));
    QCOMPARE(readRows(*table), QStringList({"聚氨酯 甲|12.50|T", "b|-0.25|F"}));
}

void TestDbfTable::independentReadersReadOurFiles()
{
    auto table = sample(path("t.dbf"));
    QVERIFY(table);
    // The table is still open while the scripts read, so what update() wrote must have reached the
    // file by the time it returned.
    const QJsonArray viaDbfread = python(kDbfread, path("t.dbf"));
    QCOMPARE(QJsonDocument(viaDbfread).toJson(QJsonDocument::Compact),
             QByteArray(R"([["live","聚氨酯 甲","12.50",true],["live","b","-0.25",false],["deleted","deleted"]])"));
    const QJsonArray viaDbf = python(kDbf, path("t.dbf"));
    QCOMPARE(
        QJsonDocument(viaDbf).toJson(QJsonDocument::Compact),
        QByteArray(R"([[false,"聚氨酯 甲","12.50",true],[true,"deleted","1.00",false],[false,"b","-0.25",false]])"));
    // And after a compaction, for good.
    QVERIFY(!table->compact());
    // This script also lists flagged records, so two rows instead of three mean that compaction
    // took the flagged one out of the file.
    QCOMPARE(python(kDbf, path("t.dbf")).size(), 2);
}

void TestDbfTable::olderProgramsFilesAreRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("codePageByte");
    // Two files with three marks each give six cases. The names must read the same whatever byte
    // 29 says, including 0 for no code page at all.
    for (const char* file : {"older_db3_cp936.dbf", "older_vfp_cp936.dbf"}) {
        QTest::addRow("%s marked 0x4D", file) << QString::fromLatin1(file) << 0x4D;
        QTest::addRow("%s marked 0x7A", file) << QString::fromLatin1(file) << 0x7A;
        QTest::addRow("%s unmarked", file) << QString::fromLatin1(file) << 0x00;
    }
}

void TestDbfTable::olderProgramsFilesAreRead()
{
    QFETCH(QString, file);
    QFETCH(int, codePageByte);
    // Written by python3-dbf: other field order, SAVENAME C(40), a flagged row.
    QByteArray bytes = bytesOf(QStringLiteral(PU_TEST_DATA "/store/") + file);
    QVERIFY(!bytes.isEmpty());
    bytes[29] = char(codePageByte);
    // SolidContentTable is given a folder and a product and picks the file name itself, so the
    // patched copy has to be called t01.dbf.
    writeBytes(path("t01.dbf"), bytes);
    {
        auto t01 = SolidContentTable::open(QDir(m_dir->path()), Product::Resin, DbfTable::Access::Exclusive);
        QVERIFY2(t01, qPrintable(t01 ? QString() : t01.error().describe()));
        QCOMPARE(t01.value()->names().value(), QStringList({"Old resin", "旧树脂"}));
        const auto rows = t01.value()->load("旧树脂").value();
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(rows.at(1).ohew, *Figure::parse(u"931.1203"));
        QCOMPARE(t01.value()->load("Old resin").value().at(0).initsw, true);
        // Appending and compacting keep the file the older program's.
        SolidContentRow row;
        row.sc = 100;
        row.ohvalue = 7;
        // Replacing appends the new row and flags the old one, which is why "Old resin" stands
        // last in the final listing, after both rows of the other name.
        QVERIFY(!t01.value()->replace("Old resin", {row}));
        // The character takes two bytes in code page 936, so 21 of them need 42 bytes and do not
        // fit the 40 of SAVENAME. The listing at the end shows that the refused save added
        // nothing.
        QCOMPARE(t01.value()->replace(QString(21, QChar(0x6811)), {row})->kind, StoreError::Kind::TextTooLong);
        QVERIFY(!t01.value()->compact());
    }
    const QByteArray after = bytesOf(path("t01.dbf"));
    QCOMPARE(after[0], bytes[0]);
    QCOMPARE(after[29], bytes[29]);
    // Bytes 8 and 9 hold the header length, low byte first. The comparison starts at byte 32
    // because the part before it holds the date and record count, which a save may change.
    QCOMPARE(after.mid(32, int(quint8(bytes[8]) | quint8(bytes[9]) << 8) - 32),
             bytes.mid(32, int(quint8(bytes[8]) | quint8(bytes[9]) << 8) - 32)); // fields and backlink
    constexpr char kCheck[] = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1], codepage='cp936')
t.open(dbf.READ_ONLY)
print(json.dumps([[r.savename.rstrip(), '%.2f' % r.sc, '%.4f' % r.ohvalue] for r in t]))
)";
    QCOMPARE(
        QJsonDocument(python(kCheck, path("t01.dbf"))).toJson(QJsonDocument::Compact),
        QByteArray(R"([["旧树脂","100.00","120.5000"],["旧树脂","50.00","60.2500"],["Old resin","100.00","7.0000"]])"));
}

void TestDbfTable::brokenFilesAreClearErrors_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<int>("kind");
    const QByteArray good = [] {
        QTemporaryDir dir;
        const auto table = sample(dir.filePath("good.dbf"));
        return bytesOf(dir.filePath("good.dbf"));
    }();
    // Overwrites bytes in a copy of the good file without changing its length, so each patched
    // case differs from a readable table in that one place.
    const auto patched = [&](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };
    QTest::newRow("missing") << QByteArray() << int(StoreError::Kind::Missing);
    QTest::newRow("empty") << QByteArray("") << int(StoreError::Kind::NotDbase);
    QTest::newRow("text file") << QByteArray("savename,sc\nmix,100\n").repeated(8) << int(StoreError::Kind::NotDbase);
    QTest::newRow("unknown version") << patched(0, QByteArray(1, char(0x02))) << int(StoreError::Kind::NotDbase);
    // The field descriptors take 32 bytes each from byte 32 on, so a cut at 60 falls inside the
    // first of them.
    QTest::newRow("header cut off") << good.left(60) << int(StoreError::Kind::Truncated);
    // Takes off the end mark and the last 9 bytes of the third record, leaving 83 of its 92.
    QTest::newRow("last record cut off") << good.left(good.size() - 10) << int(StoreError::Kind::Truncated);
    // Bytes 4 to 7 hold the record count, low byte first: 9 are claimed where 3 are stored.
    QTest::newRow("more records counted")
        << patched(4, QByteArray("\x09\x00\x00\x00", 4)) << int(StoreError::Kind::Truncated);
    // 4294967295 records of 92 bytes do not fit a 32-bit size, so a size check done in 32 bits
    // could wrap round and miss the cut.
    QTest::newRow("huge record count") << patched(4, QByteArray("\xff\xff\xff\xff", 4))
                                       << int(StoreError::Kind::Truncated);
    // Claims 16 bytes a record, while the fields add up to 92.
    QTest::newRow("record length disagrees")
        << patched(10, QByteArray("\x10\x00", 2)) << int(StoreError::Kind::BadFields);
    // The terminator follows the three descriptors, at byte 32 + 3 * 32 = 128.
    QTest::newRow("field terminator lost")
        << patched(32 + 3 * 32, QByteArray(1, 'X')) << int(StoreError::Kind::BadFields);
    // Byte 16 of a descriptor is the field's width and byte 17 its decimals, so this clears both
    // for NAME.
    QTest::newRow("field of width 0") << patched(32 + 16, QByteArray(2, '\0')) << int(StoreError::Kind::BadFields);
}

void TestDbfTable::brokenFilesAreClearErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString file = path("t.dbf");
    // The missing and the empty case carry the same empty bytes, so the row's name decides whether
    // a file is made.
    if (QTest::currentDataTag() != QByteArray("missing"))
        writeBytes(file, bytes);
    for (auto access : {DbfTable::Access::Shared, DbfTable::Access::Exclusive}) {
        const auto table = DbfTable::open(file, access);
        QVERIFY(!table);
        QCOMPARE(int(table.error().kind), kind);
        QVERIFY(table.error().describe().contains(file));
    }
    // A refused open must neither repair the file nor create one.
    if (QTest::currentDataTag() != QByteArray("missing"))
        QCOMPARE(bytesOf(file), bytes);
    else
        QVERIFY(!QFile::exists(file));
}

void TestDbfTable::storedValuesThatDoNotParse_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("kind");
    // The stored texts for VALUE are all exactly 10 characters, the field's width, so that
    // patching them in moves no other byte.
    QTest::newRow("letters in a number") << QByteArray("VALUE") << QByteArray("      abc ")
                                         << int(StoreError::Kind::BadNumber);
    QTest::newRow("grouped digits") << QByteArray("VALUE") << QByteArray("  1,234.50")
                                    << int(StoreError::Kind::BadNumber);
    QTest::newRow("exponent") << QByteArray("VALUE") << QByteArray("       1e3") << int(StoreError::Kind::BadNumber);
    // dBASE programs fill a field with stars when a number is too wide for it.
    QTest::newRow("overflow stars") << QByteArray("VALUE") << QByteArray("**********")
                                    << int(StoreError::Kind::BadNumber);
    QTest::newRow("sign alone") << QByteArray("VALUE") << QByteArray("         -") << int(StoreError::Kind::BadNumber);
    QTest::newRow("logical X") << QByteArray("OK") << QByteArray("X") << int(StoreError::Kind::BadLogical);
}

void TestDbfTable::storedValuesThatDoNotParse()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, stored);
    QFETCH(int, kind);
    const QString file = path("t.dbf");
    {
        auto table = sample(file);
        QVERIFY(table);
    }
    QByteArray bytes = bytesOf(file);
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8;
    const int recordLength = 1 + 80 + 10 + 1;
    // Skips the header and two records, then the flag and NAME (1 + 80 = 81) to reach VALUE, or
    // VALUE as well (91) to reach OK. The patched row is thus the third, "b".
    bytes.replace(headerLength + 2 * recordLength + (field == "OK" ? 91 : 81), stored.size(), stored);
    writeBytes(file, bytes);
    auto table = DbfTable::open(file, DbfTable::Access::Shared);
    QVERIFY(table);
    const DbfField& target = *table.value()->layout().find(field);
    StoreStatus failed = table.value()->scan([&](const DbfRecord& record) -> StoreResult<bool> {
        if (target.type == 'L') {
            StoreResult<bool> value = record.logical(target);
            // The bool returned here answers the scan and is not the field's value, so a stored F
            // must also give true.
            return value ? StoreResult<bool>(true) : value;
        }
        StoreResult<Figure> value = record.number(target);
        return value ? StoreResult<bool>(true) : StoreResult<bool>(value.error());
    });
    QVERIFY(failed);
    QCOMPARE(int(failed->kind), kind);
    // Errors count records from 1 and include flagged ones: the row with index 2 is reported as 3.
    QCOMPARE(failed->record, 3);
    QCOMPARE(failed->field, QString::fromLatin1(field));
    QCOMPARE(failed->value, QString::fromLatin1(stored.trimmed()));
}

void TestDbfTable::anotherProcessSeesTheLock_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("sharedOpens");
    QTest::addColumn<bool>("exclusiveOpens");
    QTest::newRow("held exclusive") << "exclusive" << false << false;
    QTest::newRow("held shared") << "shared" << true << false;
}

void TestDbfTable::anotherProcessSeesTheLock()
{
    QFETCH(QString, held);
    QFETCH(bool, sharedOpens);
    QFETCH(bool, exclusiveOpens);
    const QString file = path("t.dbf");
    QVERIFY(sample(file));
    QProcess child;
    child.start(QStringLiteral(STORE_CHILD), {"hold", file, held});
    // The child says "ready" when it holds the table; opening before that would race with it.
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    const QByteArray before = bytesOf(file);
    // The table opened here is closed again at the end of the statement, so the exclusive attempt
    // below competes with the child alone.
    QCOMPARE(DbfTable::open(file, DbfTable::Access::Shared).ok(), sharedOpens);
    const auto exclusive = DbfTable::open(file, DbfTable::Access::Exclusive);
    QCOMPARE(exclusive.ok(), exclusiveOpens);
    QCOMPARE(exclusive.error().kind, StoreError::Kind::InUse);
    QVERIFY(exclusive.error().describe().contains(file));
    if (sharedOpens) {
        // A shared opener cannot compact under the other copy's feet.
        auto shared = DbfTable::open(file, DbfTable::Access::Shared);
        QCOMPARE(shared.value()->compact()->kind, StoreError::Kind::InUse);
    }
    QCOMPARE(bytesOf(file), before);
    // The line ends the child's hold, and waiting for its exit makes sure the lock is gone before
    // the last open.
    child.write("\n");
    QVERIFY(child.waitForFinished());
    QVERIFY(DbfTable::open(file, DbfTable::Access::Exclusive));
}

void TestDbfTable::cutOffChangeIsFinishedOrUndone_data()
{
    QTest::addColumn<bool>("countMoved");
    QTest::addColumn<QStringList>("rows");
    // The count still says 3, so the half-written row is dropped and the old rows stand.
    QTest::newRow("killed before the commit point") << false << QStringList({"聚氨酯 甲|12.50|T", "b|-0.25|F"});
    // The count already says 4, so the change is completed: row 0 gets its flag and the new row
    // stays.
    QTest::newRow("killed after the commit point") << true << QStringList({"b|-0.25|F", "new|3.00|T"});
}

void TestDbfTable::cutOffChangeIsFinishedOrUndone()
{
    QFETCH(bool, countMoved);
    QFETCH(QStringList, rows);
    const QString file = path("t.dbf");
    QByteArray appended;
    {
        auto table = sample(file);
        QVERIFY(table);
        DbfRecordBuilder row = table->newRecord();
        QVERIFY(!row.setText("name", "new") && !row.setNumber("value", 3) && !row.setLogical("ok", true));
        appended = row.bytes();
    }
    // The state a change "replace row 0 by a new row" leaves when it is killed: the journal
    // written, the new row appended, the count moved or not, the old row not yet flagged.
    QByteArray bytes = bytesOf(file);
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8;
    DbfJournal journal;
    journal.recordLength = 92;
    journal.headerLength = headerLength;
    journal.records = 3;
    journal.appended = 1;
    journal.flagged = {0};
    QVERIFY(journal.write(DbfJournal::pathFor(file)));
    // Removes the end mark, because a new record begins at the byte where the mark stood.
    bytes.chop(1);
    if (countMoved) {
        bytes.append(appended).append(char(0x1A));
        // Byte 4 is the low byte of the record count; going from 3 to 4 is the commit point.
        bytes[4] = 4;
    } else {
        // Only 50 of the 92 bytes arrived, and there is no end mark.
        bytes.append(appended.left(50));
    }
    writeBytes(file, bytes);

    // Opening settles the journal before any row is read, and shared access is enough for it.
    auto table = DbfTable::open(file, DbfTable::Access::Shared);
    QVERIFY(table);
    QCOMPARE(readRows(*table.value()), rows);
    QVERIFY(!QFile::exists(DbfJournal::pathFor(file)));
    // Either 4 * 92 = 368 or 3 * 92 = 276 bytes of records follow the header, then one end mark;
    // no part of the cut-off row may remain.
    QCOMPARE(QFileInfo(file).size(), headerLength + (countMoved ? 4 : 3) * 92 + 1);

    // A journal cut off while it was written means nothing was touched.
    QVERIFY(journal.write(DbfJournal::pathFor(file)));
    QFile cut(DbfJournal::pathFor(file));
    QVERIFY(cut.resize(cut.size() - 3));
    const QByteArray whole = bytesOf(file);
    // The earlier table is released only after the new one is open, so this open meets the damaged
    // journal while another shared opener exists.
    table = DbfTable::open(file, DbfTable::Access::Shared);
    QVERIFY(table);
    QCOMPARE(bytesOf(file), whole);
    QVERIFY(!QFile::exists(DbfJournal::pathFor(file)));
}

void TestDbfTable::plantedLinksAreNeverFollowed_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("victimExists");
    QTest::newRow("compaction copy to a file") << "-compact" << true;
    // The link points to nothing yet, so following it would show as a newly made file.
    QTest::newRow("journal to a new file") << "-journal" << false;
}

// Another user of a shared working folder plants a link in the name of the compaction's copy
// or of the journal while the table is open: the file it points to stays as it was (or is
// never made), and the table stays a file of its own.
void TestDbfTable::plantedLinksAreNeverFollowed()
{
    QFETCH(QString, suffix);
    QFETCH(bool, victimExists);
    const QString file = path("t.dbf");
    const QString victim = path("victim");
    const QByteArray precious("someone else's file");
    if (victimExists)
        writeBytes(victim, precious);
    auto table = sample(file);
    QVERIFY(table);
    // Planted after sample() because its own updates use the journal's name too.
    QVERIFY(QFile::link(victim, file + suffix));

    // Each suffix needs the operation that writes a file of that name: compaction its copy, an
    // update its journal.
    const StoreStatus failed = suffix == "-compact"
        ? table->compact()
        : table->update([](const DbfRecord& record) -> StoreResult<bool> { return record.index() == 0; }, {});
    QVERIFY2(!failed, failed ? qPrintable(failed->describe()) : "");
    QCOMPARE(QFileInfo::exists(victim), victimExists);
    if (victimExists)
        QCOMPARE(bytesOf(victim), precious);
    QVERIFY(!QFileInfo(file).isSymLink());
    QCOMPARE(
        readRows(*table),
        QStringList(suffix == "-compact" ? QStringList{"聚氨酯 甲|12.50|T", "b|-0.25|F"} : QStringList{"b|-0.25|F"}));
    const QStringList rows = readRows(*table);
    // Closes the exclusive table first. Reading the same rows from a fresh open shows that the
    // file under this name is the one the open table was working on.
    table.reset();
    auto reopened = DbfTable::open(file, DbfTable::Access::Shared);
    QVERIFY(reopened);
    QCOMPARE(readRows(*reopened.value()), rows);
}

// A disk that takes no byte more (here a file size limit of 0) refuses the journal: the save
// fails and leaves no empty journal behind.
void TestDbfTable::refusedSaveLeavesNoJournal()
{
    const QString file = path("t.dbf");
    auto table = sample(file);
    QVERIFY(table);
    const QByteArray before = bytesOf(file);
    struct rlimit old
    { };
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the table can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = old;
    // Only the soft limit is lowered, since a process may raise that again up to its hard limit
    // without special rights.
    none.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    // The result is checked only after the limit and the handler are restored: a failing QVERIFY
    // returns at once and would leave the rest of the run unable to write files.
    const StoreStatus failed
        = table->update([](const DbfRecord& record) -> StoreResult<bool> { return record.index() == 0; }, {});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(failed);
    QCOMPARE(failed->kind, StoreError::Kind::IoFailed);
    QVERIFY(!QFileInfo::exists(DbfJournal::pathFor(file)));
    QCOMPARE(bytesOf(file), before);
}

QTEST_GUILESS_MAIN(TestDbfTable)
#include "tst_DbfTable.moc"
