/*
 * Builds healthy tables in a temporary folder, breaks one stored value by writing straight into
 * the file's bytes, and checks how loading answers. write fills a table through the store classes
 * and hands back its path and field list; load opens it again and reduces the outcome to an error
 * or nothing; patch finds the bytes from the header and the field widths. A refusal case first
 * proves that the untouched calculation loads, so the later error comes from the patched value.
 * Errors count records from 1, while the test data and patch count from 0.
 */
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/WorkspaceTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace pu::core;
using namespace pu::store;

namespace {

Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// The two figures go to different fields by kind: ohvalue and oh for Resin, nco and ncoew
// otherwise. Fields not assigned here keep the defaults of SolidContentRow.
SolidContentRow solid(Product kind, const char* sc, const char* a, const char* b)
{
    SolidContentRow row;
    row.mode = 1;
    row.sc = fig(sc);
    if (kind == Product::Resin)
        row.ohvalue = fig(a), row.oh = fig(b), row.ohew = fig("33");
    else
        row.nco = fig(a), row.ncoew = fig(b);
    return row;
}

ComponentRow component(const QString& desc, int appmode = 0)
{
    ComponentRow row;
    row.desc = desc;
    row.mode = 1;
    row.quantity = fig("10");
    row.ohvalue = fig("56.1");
    row.nco = fig("12.5");
    row.appmode = appmode;
    return row;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Saved rows that no screen could have written, as a damaged or hand-edited file holds them:
// loading the calculation that holds one is refused with an error that names the table, the
// saved calculation and the row, and the file is left as it was.
class TestCorruptRows : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void refusedAtLoad_data();
    void refusedAtLoad();
    void messageInBothLanguages();

private:
    // The tables as the program writes them; the calculation under test is "Calc", followed in
    // the file by one row of "Other". Answers the file and its field list.
    std::pair<QString, std::vector<DbfField>> write(const QString& table);
    // The calculation "Calc" of the table, loaded: an empty text, or the error.
    std::optional<StoreError> load(const QString& table);
    // Puts `text` into the field of the record (0-based), as a number or text field holds it.
    static void patch(const QString& path, const std::vector<DbfField>& fields, int record, const QByteArray& field,
                      const QByteArray& text);

    std::unique_ptr<QTemporaryDir> m_dir;
};

std::pair<QString, std::vector<DbfField>> TestCorruptRows::write(const QString& table)
{
    const QDir folder(m_dir->path());
    if (table == u"t01" || table == u"t02") {
        const Product kind = table == u"t01" ? Product::Resin : Product::CuringAgent;
        // The handle is a local, so the exclusive hold ends when write returns and load can open
        // the same file in shared mode. replace answers an error or nothing, hence the missing
        // negation. A failure gives an empty path, which the callers check before patching.
        auto t = SolidContentTable::open(folder, kind, DbfTable::Access::Exclusive);
        // Records 0 to 2: "Calc" at 100, 50 and 0 %; record 3: "Other".
        if (!t
            || t.value()->replace(
                "Calc", {solid(kind, "100", "10", "1"), solid(kind, "50", "5", "2"), solid(kind, "0", "0", "0")})
            || t.value()->replace("Other", {solid(kind, "100", "1", "1")}))
            return {};
        return {t.value()->path(), SolidContentTable::fields(kind)};
    }
    if (table == u"t03" || table == u"t04") {
        const Product kind = table == u"t03" ? Product::Resin : Product::CuringAgent;
        auto t = MixtureTable::open(folder, kind, DbfTable::Access::Exclusive);
        // Records 0 and 1: the components "A" and "B"; 2 and 3: two suggested-thinner rows;
        // 4: the totals row; 5 and 6: "Other".
        const ComponentRow thinner = component("Suggested thinner", 1);
        // The same thinner row goes in twice: with appmode 1 the repeat must still load, while two
        // rows of appmode 0 with one name are refused as Repeated. Each replace also writes its
        // own totals row, which is why "Other" takes up records 5 and 6.
        if (!t || t.value()->replace("Calc", {component("A"), component("B"), thinner, thinner}, {})
            || t.value()->replace("Other", {component("A")}, {}))
            return {};
        return {t.value()->path(), MixtureTable::fields(kind)};
    }
    auto t = WorkspaceTable::open(folder, DbfTable::Access::Exclusive);
    // Records 0 and 1: resin components "A" and "B"; 2: the curing agent component "A"; 3: "Other".
    SavedWorkspace workspace;
    workspace.resinName = "Paint";
    workspace.resinRows = {component("A"), component("B")};
    workspace.curingAgentName = "Hardener";
    workspace.curingAgentRows = {component("A")};
    workspace.er = fig("1.05");
    SavedWorkspace other = workspace;
    other.resinRows = {component("A")};
    other.curingAgentRows.clear();
    if (!t || t.value()->replace("Calc", workspace) || t.value()->replace("Other", other))
        return {};
    return {t.value()->path(), WorkspaceTable::fields()};
}

std::optional<StoreError> TestCorruptRows::load(const QString& table)
{
    const QDir folder(m_dir->path());
    // Generic so that it takes the load result of whichever table; it drops the rows and keeps
    // just the error. A failed open comes back the same way, so the caller cannot take it for a
    // loaded calculation.
    const auto failure = [](const auto& loaded) {
        return loaded ? std::optional<StoreError>() : std::optional<StoreError>(loaded.error());
    };
    if (table == u"t01" || table == u"t02") {
        auto t = SolidContentTable::open(folder, table == u"t01" ? Product::Resin : Product::CuringAgent,
                                         DbfTable::Access::Shared);
        return t ? failure(t.value()->load("Calc")) : t.error();
    }
    if (table == u"t03" || table == u"t04") {
        auto t = MixtureTable::open(folder, table == u"t03" ? Product::Resin : Product::CuringAgent,
                                    DbfTable::Access::Shared);
        return t ? failure(t.value()->load("Calc")) : t.error();
    }
    auto t = WorkspaceTable::open(folder, DbfTable::Access::Shared);
    return t ? failure(t.value()->load("Calc")) : t.error();
}

void TestCorruptRows::patch(const QString& path, const std::vector<DbfField>& fields, int record,
                            const QByteArray& field, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(12);
    // Both lengths are two bytes, low byte first; << binds tighter than |, so the high byte is
    // shifted before the two are joined. Bytes C1 00 give 193. Without quint8 a byte of 0x80 or
    // more could be negative and spoil the result.
    const int headerLength = quint8(header[8]) | quint8(header[9]) << 8;
    const int recordLength = quint8(header[10]) | quint8(header[11]) << 8;
    int offset = 1; // after the deletion flag
    for (const DbfField& f : fields) {
        if (f.name == field) {
            // The padding below does not cut, so a longer text would run over into the next field.
            // In a number field six wide, "7" becomes five spaces and the digit; in a text field
            // the spaces follow.
            QVERIFY(text.size() <= f.width);
            const QByteArray value = f.type == 'C' ? text.leftJustified(f.width, ' ') : text.rightJustified(f.width);
            // Records lie end to end after the header, each starting with its deletion flag. With
            // a header of 193, records of 195 and offset 1, record 1 is patched at 193 + 195 + 1 =
            // 389.
            QVERIFY(file.seek(headerLength + qint64(record) * recordLength + offset));
            QCOMPARE(file.write(value), qint64(value.size()));
            return;
        }
        offset += f.width;
    }
    QFAIL(qPrintable("no field " + field));
}

void TestCorruptRows::refusedAtLoad_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("record"); // 0-based
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind"); // -1: the calculation loads
    using Kind = StoreError::Kind;

    QTest::newRow("t01 mode 7") << "t01" << 1 << QByteArray("MODE") << QByteArray("7") << int(Kind::OutOfRange);
    // The upper limit of MODE depends on the table: 3 loads from t01, while the t02 row below is
    // refused with the same digit.
    QTest::newRow("t01 mode 3 is OH(EW)") << "t01" << 1 << QByteArray("MODE") << QByteArray("3") << -1;
    QTest::newRow("t01 mode a lone sign")
        << "t01" << 0 << QByteArray("MODE") << QByteArray("-") << int(Kind::BadNumber);
    QTest::newRow("t02 mode 3") << "t02" << 1 << QByteArray("MODE") << QByteArray("3") << int(Kind::OutOfRange);
    QTest::newRow("t01 solid content above 100")
        << "t01" << 1 << QByteArray("SC") << QByteArray("100.01") << int(Kind::OutOfRange);
    QTest::newRow("t02 solid content below 0")
        << "t02" << 2 << QByteArray("SC") << QByteArray("-0.01") << int(Kind::OutOfRange);
    // Record 2 held 0; as 50 it matches record 1. The later of the two, row 3 in the message, is
    // the one the error must name.
    QTest::newRow("t01 solid content 50 twice")
        << "t01" << 2 << QByteArray("SC") << QByteArray("50.00") << int(Kind::Repeated);
    QTest::newRow("t01 the 100 % row twice")
        << "t01" << 1 << QByteArray("SC") << QByteArray("100") << int(Kind::Repeated);
    QTest::newRow("t01 solid content with three decimals")
        << "t01" << 1 << QByteArray("SC") << QByteArray("50.125") << int(Kind::DoesNotFit);
    QTest::newRow("t01 OH value wider than 99,999.9999")
        << "t01" << 0 << QByteArray("OHVALUE") << QByteArray("1234567890") << int(Kind::DoesNotFit);
    QTest::newRow("t02 NCO % with five decimals")
        << "t02" << 0 << QByteArray("NCO") << QByteArray("1.23456") << int(Kind::DoesNotFit);
    // Record 3 belongs to "Other". Loading "Calc" must succeed, so damage in one calculation does
    // not block another in the same table.
    QTest::newRow("t01 corrupt row of another calculation")
        << "t01" << 3 << QByteArray("MODE") << QByteArray("7") << -1;
    QTest::newRow("t03 mode 4") << "t03" << 0 << QByteArray("MODE") << QByteArray("4") << int(Kind::OutOfRange);
    QTest::newRow("t04 mode 3") << "t04" << 1 << QByteArray("MODE") << QByteArray("3") << int(Kind::OutOfRange);
    QTest::newRow("t03 appmode 2") << "t03" << 1 << QByteArray("APPMODE") << QByteArray("2") << int(Kind::OutOfRange);
    QTest::newRow("t04 cc 2") << "t04" << 1 << QByteArray("CC") << QByteArray("2") << int(Kind::OutOfRange);
    // Record 6 is the totals row of "Other". Renamed to "Calc", it joins record 4, and "Calc" then
    // has two totals rows.
    QTest::newRow("t03 two totals rows") << "t03" << 6 << QByteArray("SAVENAME") << QByteArray("Calc")
                                         << int(Kind::Repeated);
    QTest::newRow("t03 a component twice")
        << "t03" << 1 << QByteArray("DESC") << QByteArray("A") << int(Kind::Repeated);
    QTest::newRow("t04 quantity too wide")
        << "t04" << 0 << QByteArray("QUANTITY") << QByteArray("9999999999") << int(Kind::DoesNotFit);
    QTest::newRow("t05 page 3") << "t05" << 1 << QByteArray("PAGE") << QByteArray("3") << int(Kind::OutOfRange);
    QTest::newRow("t05 OH(EW) mode on the curing agent page")
        << "t05" << 2 << QByteArray("MODE") << QByteArray("3") << int(Kind::OutOfRange);
    // Record 2 already holds "A", so the patch writes the same text again. The case shows that a
    // name is compared within its page and not across the resin and curing agent pages.
    QTest::newRow("t05 the same component on both pages") << "t05" << 2 << QByteArray("DESC") << QByteArray("A") << -1;
    QTest::newRow("t05 a component twice on one page")
        << "t05" << 1 << QByteArray("DESC") << QByteArray("A") << int(Kind::Repeated);
    QTest::newRow("t05 ER too wide") << "t05" << 2 << QByteArray("ER") << QByteArray("1234567890")
                                     << int(Kind::DoesNotFit);
}

void TestCorruptRows::refusedAtLoad()
{
    QFETCH(QString, table);
    QFETCH(int, record);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QFETCH(int, kind);

    const auto [path, fields] = write(table);
    QVERIFY(!path.isEmpty());
    QVERIFY(!load(table)); // as written, the calculation loads
    patch(path, fields, record, field, text);
    // Taken after the patch and before the second load, so the comparison below shows a write made
    // by loading, not by patch.
    const QByteArray before = bytesOf(path);

    const std::optional<StoreError> error = load(table);
    QCOMPARE(bytesOf(path), before);
    if (kind < 0) {
        QVERIFY2(!error, qPrintable(error ? error->describe() : QString()));
        return;
    }
    QVERIFY(error);
    QCOMPARE(int(error->kind), kind);
    if (error->kind == StoreError::Kind::BadNumber)
        return; // told as every unreadable number is
    // A second totals row is told where it repeats the first.
    const QByteArray named = field == "SAVENAME" ? QByteArray("CC") : field;
    QCOMPARE(error->field, QString::fromLatin1(named));
    QCOMPARE(error->savename, QStringLiteral("Calc"));
    QCOMPARE(error->record, record + 1);
    const QString message = error->describe();
    QVERIFY2(message.contains(QStringLiteral("Row %1 of the table %2").arg(record + 1).arg(path)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("\"Calc\"")) && message.contains(QString::fromLatin1(named)),
             qPrintable(message));
}

// The error carries the facts and describe makes the sentence at the time of the call: the same
// object answers in English first and in Chinese once the translator is installed.
void TestCorruptRows::messageInBothLanguages()
{
    const auto [path, fields] = write("t01");
    QVERIFY(!path.isEmpty());
    patch(path, fields, 1, "MODE", "7");
    const std::optional<StoreError> error = load("t01");
    QVERIFY(error);
    QCOMPARE(error->describe(),
             QStringLiteral("Row 2 of the table %1, in the saved calculation \"Calc\", holds 7 in the "
                            "field MODE, which takes 0 to 3 only. The calculation was not loaded.")
                 .arg(path));
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/i18n/pu_store_zh_CN.qm")));
    // installTranslator takes no ownership. The text is stored and the translator removed before
    // the comparison, because a failing QCOMPARE returns from the function at once.
    QCoreApplication::installTranslator(&chinese);
    const QString translated = error->describe();
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(
        translated,
        QStringLiteral("数据表 %1 第 2 行（储存名称“Calc”）的字段 MODE 中是 7，该字段只能是 0 到 3。此计算未载入。")
            .arg(path));
}

// Makes a QCoreApplication without a GUI, which the translator calls above need. The .moc include
// follows because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCorruptRows)
#include "tst_CorruptRows.moc"
