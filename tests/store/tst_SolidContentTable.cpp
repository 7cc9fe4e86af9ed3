/*
 * Exercises a table of saved solid contents on real .dbf files, each test in a temporary directory
 * of its own. Rows go in through replace and come back through load, names, pickerList and rowAt,
 * and the tests compare whole rows, so a field lost on the way shows. Where the form on disk
 * matters, file bytes and sizes are read directly, or a second DbfTable handle writes records that
 * replace would not produce. The order of calls within a test counts, since records are appended
 * and old ones only flagged until compact.
 */
#include "store/SolidContentTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::core;
using namespace pu::store;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid figure; texts that are
// none have to be written as raw bytes instead.
Figure fig(const QByteArray& text) { return *Figure::parse(QString::fromLatin1(text)); }

// a, b and c become ohvalue, oh and ohew in that order. The nco and ncoew fields keep their
// defaults, and asNco moves the first two figures there.
SolidContentRow row(const char* sc, const char* a, const char* b, const char* c = "0", int mode = 1)
{
    SolidContentRow r;
    r.mode = mode;
    r.sc = fig(sc);
    r.ohvalue = fig(a);
    r.oh = fig(b);
    r.ohew = fig(c);
    return r;
}

// The same row as an NCO table keeps it: nco/ncoew from the first two figures.
SolidContentRow asNco(SolidContentRow r)
{
    r.nco = r.ohvalue;
    r.ncoew = r.oh;
    // Loaded rows are compared whole, so the OH fields must be back at the default Figure. The
    // ohew figure has no NCO counterpart and is dropped.
    r.ohvalue = r.oh = r.ohew = Figure();
    return r;
}

// A picker list's entries, each as Load hands it back.
std::vector<PickedComponent> entries(const StoreResult<PickerList>& list)
{
    std::vector<PickedComponent> out;
    // An error comes out as an empty vector, so a test that expects a failure looks at the
    // StoreResult itself.
    if (!list)
        return out;
    for (qsizetype row = 0; row < list->size(); ++row)
        out.push_back(list->at(row));
    return out;
}

// Two calls around a refused write show a change anywhere in the file, header included. A file
// that cannot be opened gives an empty array.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs init before each test function and again before each row of its _data function, so
// no test sees another's files.
class TestSolidContentTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replaceAndLoadKeepRowsAndOrder_data();
    void replaceAndLoadKeepRowsAndOrder();
    void namesMatchWholeAndCaseSensitive_data();
    void namesMatchWholeAndCaseSensitive();
    void valueTooWideIsRefusedBeforeWriting_data();
    void valueTooWideIsRefusedBeforeWriting();
    void nameListIsInCodePageOrder();
    void deletingTheLastSolidContentDropsTheName();
    void pickerListOrderAndSearch();
    void pickerListOfRowsOtherToolsWrote();
    void componentLookUps();
    void flaggedRowsStayUntilCompact();

private:
    std::unique_ptr<SolidContentTable> openTable(Product kind, DbfTable::Access access = DbfTable::Access::Exclusive);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Assigning a new directory destroys the previous one together with its files. The tables are
// locals of the test functions and are closed by then.
void TestSolidContentTable::init() { m_dir = std::make_unique<QTemporaryDir>(); }

// Gives null when the table cannot be opened, after printing the reason, so callers check the
// pointer before using it. The default access is exclusive; tests that open a second handle on the
// file must ask for Shared.
std::unique_ptr<SolidContentTable> TestSolidContentTable::openTable(Product kind, DbfTable::Access access)
{
    auto table = SolidContentTable::open(QDir(m_dir->path()), kind, access);
    if (!table)
        qWarning() << table.error().describe();
    return table ? std::move(table.value()) : nullptr;
}

void TestSolidContentTable::replaceAndLoadKeepRowsAndOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("t01 OH") << int(Product::Resin);
    QTest::newRow("t02 NCO") << int(Product::CuringAgent);
}

void TestSolidContentTable::replaceAndLoadKeepRowsAndOrder()
{
    QFETCH(int, kind);
    const Product k = Product(kind);
    auto adapt = [&](SolidContentRow r) { return k == Product::Resin ? r : asNco(r); };
    // The only row here with mode 0 and with both switches set, so that these fields are seen to
    // survive saving as well.
    SolidContentRow inf = row("50.00", "0", "0", "0", 0);
    inf.infsw = true;
    inf.initsw = true;
    const std::vector<SolidContentRow> first = {adapt(row("100", "3300", "100", "17.0000")), adapt(inf)};
    // Values at the limit: 99999.9999 fills the 10 characters of its field in t01 and
    // 12345678.1234 the 13 of OHEW.
    const std::vector<SolidContentRow> second = {adapt(row("75.5", "-12.3456", "99999.9999", "12345678.1234", 2))};
    const QString name = QStringLiteral("聚氨酯树脂甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥一二三");
    // Thirty Chinese characters take 60 bytes in code page 936, well past 30 but within the 80
    // bytes of the name field.
    QCOMPARE(name.size(), 30);
    {
        // The block closes the table before it is opened again, so the checks below read what
        // reached the file.
        auto table = openTable(k);
        QVERIFY(table);
        QCOMPARE(QFileInfo(table->path()).fileName(), k == Product::Resin ? "t01.dbf" : "t02.dbf");
        // A StoreStatus is set when there is an error, so the negation means success. A
        // StoreResult is the other way round: it tests true when it holds a value.
        QVERIFY(!table->replace(name, first));
        QVERIFY(!table->replace("other", second));
        QVERIFY(!table->replace(name, second)); // replaced in place of the first rows
        QVERIFY(!table->replace(name + "x", first));
    }
    auto table = openTable(k);
    QVERIFY(table);
    QCOMPARE(table->load(name).value(), second);
    QCOMPARE(table->load(name + "x").value(), first);
    // The names come back sorted, not in the order saved: ASCII before Chinese, and a name before
    // the same name with an x added.
    QCOMPARE(table->names().value(), QStringList({"other", name, name + "x"}));
}

void TestSolidContentTable::namesMatchWholeAndCaseSensitive_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("same") << "Mix" << true;
    QTest::newRow("trailing blanks ignored") << "Mix   " << true;
    QTest::newRow("other case") << "mix" << false;
    QTest::newRow("leading blank counts") << " Mix" << false;
    QTest::newRow("prefix of the name") << "Mi" << false;
    QTest::newRow("longer name elsewhere") << "Mix 2" << true;
    // A look-up with a character that code page 936 lacks finds nothing and is no error, whereas
    // replace refuses such a name as Unencodable.
    QTest::newRow("unsavable character") << "Mix\U0001F600" << false;
}

void TestSolidContentTable::namesMatchWholeAndCaseSensitive()
{
    QFETCH(QString, asked);
    QFETCH(bool, found);
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    QVERIFY(!table->replace("Mix", {row("100", "10", "1")}));
    QVERIFY(!table->replace("Mix 2", {row("90", "20", "2")}));
    QVERIFY(!table->replace("Mixture", {row("80", "30", "3")}));

    QCOMPARE(table->exists(asked).value(), found);
    QCOMPARE(table->load(asked).value().size(), found ? 1u : 0u);
    // Removing a name that is not there counts as success, so this holds for the rows with found
    // false too.
    QVERIFY(!table->remove(asked));
    // Removing one name never touches the names it is a prefix of, or that are a prefix of it.
    const int remaining = table->names().value().size();
    // Three names were saved. Asking for "Mix   " removes "Mix" and leaves "Mix 2" and "Mixture";
    // asking for "Mi" leaves all three.
    QCOMPARE(remaining, found ? 2 : 3);
    QCOMPARE(table->exists("Mixture").value(), true);
}

void TestSolidContentTable::valueTooWideIsRefusedBeforeWriting_data()
{
    QTest::addColumn<SolidContentRow>("bad");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    // Each bad value is one character too wide. With four decimals 123456789.12345 takes 14
    // characters where OHEW has 13, -99999.9999 takes 11 where OHVALUE has 10, and mode 10 takes
    // two where MODE has one.
    QTest::newRow("ohew 14 characters") << row("100", "1", "1", "123456789.12345")
                                        << int(StoreError::Kind::ValueTooWide) << "OHEW";
    QTest::newRow("ohvalue negative overflow")
        << row("100", "-99999.9999", "1") << int(StoreError::Kind::ValueTooWide) << "OHVALUE";
    QTest::newRow("sc 1000") << row("1000", "1", "1") << int(StoreError::Kind::ValueTooWide) << "SC";
    QTest::newRow("mode 10") << row("100", "1", "1", "0", 10) << int(StoreError::Kind::ValueTooWide) << "MODE";
}

void TestSolidContentTable::valueTooWideIsRefusedBeforeWriting()
{
    QFETCH(SolidContentRow, bad);
    QFETCH(int, kind);
    QFETCH(QString, field);
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    QVERIFY(!table->replace("keep", {row("100", "1", "2", "3")}));
    // Taken after "keep" is saved, so the comparison also shows that its old row was not flagged
    // by the refused replace.
    const QByteArray before = bytesOf(table->path());
    // The good row first: nothing of the calculation may reach the file.
    const StoreStatus failed = table->replace("keep", {row("90", "1", "1"), bad});
    QVERIFY(failed);
    QCOMPARE(int(failed->kind), kind);
    QCOMPARE(failed->field, field);
    QVERIFY(failed->describe().contains(table->path()));
    QCOMPARE(bytesOf(table->path()), before);
    QCOMPARE(table->replace("x\U0001F600", {row("1", "1", "1")})->kind, StoreError::Kind::Unencodable);
    // 41 characters of two bytes each make 82 bytes, just over the 80 of the name field. The limit
    // is on encoded bytes, not on characters.
    QCOMPARE(table->replace(QString(41, QChar(0x4E00)), {row("1", "1", "1")})->kind, StoreError::Kind::TextTooLong);
    QCOMPARE(bytesOf(table->path()), before);
}

void TestSolidContentTable::nameListIsInCodePageOrder()
{
    // Capitals before small letters, a name before its longer forms, names that agree in many
    // leading bytes, and Chinese after ASCII in pinyin order (code page 936 bytes).
    const QStringList ordered
        = {"Zeta", "x-aaaaaaaa",         "x-aaaaaaaa1",          "x-aaaaaaaa2",       "x-aaaaaaab",
           "x-b",  QStringLiteral("啊"), QStringLiteral("白色"), QStringLiteral("中")};
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    // Each index comes once, in mixed order, so file order cannot pass for sorted order. Two rows
    // per name check that a name is listed once.
    for (int i : {4, 7, 2, 0, 8, 1, 6, 3, 5})
        QVERIFY(!table->replace(ordered.at(i), {row("100", "1", "1"), row("50", "1", "1")}));
    // A sort that compares only the first eight bytes would see this name and its four neighbours
    // as equal and fall back on file order, which this save changes.
    QVERIFY(!table->replace(ordered.at(2), {row("100", "2", "2")})); // moved to the end of the file
    QCOMPARE(table->names().value(), ordered);
}

void TestSolidContentTable::deletingTheLastSolidContentDropsTheName()
{
    // Shared access here, so deleting is also covered without exclusive hold of the file.
    auto table = openTable(Product::CuringAgent, DbfTable::Access::Shared);
    QVERIFY(table);
    QVERIFY(!table->replace("A", {asNco(row("100", "10", "420")), asNco(row("50", "5", "840"))}));
    QVERIFY(!table->replace("B", {asNco(row("100", "1", "4200"))}));
    QVERIFY(!table->removeSolidContent("A", fig("50")));
    QCOMPARE(table->load("A").value(), std::vector<SolidContentRow>{asNco(row("100", "10", "420"))});
    // The row was saved from "100" and is found by "100.00", as solid contents are matched by
    // value and not by text.
    QVERIFY(!table->removeSolidContent("A", fig("100.00")));
    // A name exists only through its rows, so it goes with the last of them and needs no removal
    // of its own.
    QCOMPARE(table->exists("A").value(), false);
    QCOMPARE(table->names().value(), QStringList{"B"});
    QCOMPARE(entries(table->pickerList("")), (std::vector<PickedComponent>{{"B", fig("100")}}));
}

void TestSolidContentTable::pickerListOrderAndSearch()
{
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    QVERIFY(!table->replace("resin b", {row("60", "1", "1"), row("80", "1", "1")}));
    // Solid content 40 stands twice under this name but gives one entry in the picker list. The
    // rows are also saved lowest first, while the list runs highest first.
    QVERIFY(!table->replace("Resin A", {row("40", "1", "1"), row("100", "1", "1"), row("40", "2", "2")}));
    QVERIFY(!table->replace("树脂", {row("70", "1", "1")}));
    using List = std::vector<PickedComponent>;
    QCOMPARE(entries(table->pickerList("  ")),
             (List{{"Resin A", fig("100")},
                   {"Resin A", fig("40")},
                   {"resin b", fig("80")},
                   {"resin b", fig("60")},
                   {"树脂", fig("70")}}));
    // The blanks around the search text are dropped before matching; with them "esin" would be
    // found in neither name.
    QCOMPARE(entries(table->pickerList(" esin ")),
             (List{{"Resin A", fig("100")}, {"Resin A", fig("40")}, {"resin b", fig("80")}, {"resin b", fig("60")}}));
    QCOMPARE(entries(table->pickerList("Resin")), (List{{"Resin A", fig("100")}, {"Resin A", fig("40")}}));
    QCOMPARE(entries(table->pickerList("树")), (List{{"树脂", fig("70")}}));
}

void TestSolidContentTable::pickerListOfRowsOtherToolsWrote()
{
    auto table = openTable(Product::Resin, DbfTable::Access::Shared);
    QVERIFY(table);
    auto opened = DbfTable::open(table->path(), DbfTable::Access::Shared);
    QVERIFY(opened);
    // A second handle on the same file. Its update flags the records for which the predicate gives
    // true and appends the given ones, so a predicate that is always false only appends. The
    // reference stays good as long as opened lives.
    DbfTable& raw = *opened.value();
    const DbfField& scField = *raw.layout().find("SC");
    // Rows with the SC text as it stands in the file (right-aligned in 6 bytes).
    const auto rows = [&](std::initializer_list<std::pair<QString, QByteArray>> list) {
        std::vector<QByteArray> out;
        for (const auto& [name, sc] : list) {
            DbfRecordBuilder record = raw.newRecord();
            record.setText("SAVENAME", name);
            QByteArray bytes = record.bytes();
            // The bytes are patched after the builder is done, so any text can stand in SC. It
            // must not be longer than the field: rightJustified does not cut it, and the record
            // would grow.
            bytes.replace(scField.offset, scField.width, sc.rightJustified(scField.width, ' '));
            out.push_back(bytes);
        }
        return out;
    };
    // One name's rows apart, one solid content written twice in two forms, and a name whose
    // second byte in code page 936 is the letter A (0xB0 0x41).
    QVERIFY(!raw.update([](const DbfRecord&) -> StoreResult<bool> { return false; },
                        rows({{"B", "50.00"}, {"A", "100"}, {"B", "80.0"}, {"癆", "10.00"}, {"B", "50.0"}})));
    using List = std::vector<PickedComponent>;
    // The three rows of "B" are scattered and hold 50.00, 80.0 and 50.0. They become two entries,
    // 80 and 50, because equal values merge whatever their text.
    QCOMPARE(entries(table->pickerList("")),
             (List{{"A", fig("100")}, {"B", fig("80")}, {"B", fig("50")}, {"癆", fig("10")}}));
    // A search on the stored bytes would also hit the second byte of 癆 here; the match has to
    // respect character borders.
    QCOMPARE(entries(table->pickerList("A")), (List{{"A", fig("100")}}));
    QCOMPARE(entries(table->pickerList("癆")), (List{{"癆", fig("10")}}));
    QCOMPARE(entries(table->pickerList("a", Qt::CaseInsensitive)), (List{{"A", fig("100")}}));
    QCOMPARE(entries(table->pickerList("b", Qt::CaseInsensitive)), (List{{"B", fig("80")}, {"B", fig("50")}}));

    // The OH value of an entry is its first row's; a text that is no figure shows none.
    const DbfField& ohField = *raw.layout().find("OHVALUE");
    const auto withOh = [&](const QString& name, const QByteArray& sc, const QByteArray& oh) {
        QByteArray bytes = rows({{name, sc}}).front();
        bytes.replace(ohField.offset, ohField.width, oh.rightJustified(ohField.width, ' '));
        return bytes;
    };
    // "20" and "20.00" are one solid content, so the entry takes 12.5 from the first row and 99 is
    // not shown.
    QVERIFY(!raw.update([](const DbfRecord&) -> StoreResult<bool> { return false; },
                        {withOh("D", "20", "12.5"), withOh("D", "20.00", "99"), withOh("D", "10", "1x")}));
    const StoreResult<PickerList> ofD = table->pickerList("D");
    QCOMPARE(entries(ofD), (List{{"D", fig("20")}, {"D", fig("10")}}));
    QCOMPARE(ofD->figure(0), fig("12.5"));
    // A bad OH text leaves just this figure empty, while a bad SC, as further down, makes the
    // whole list fail.
    QCOMPARE(ofD->figure(1), std::nullopt);
    const DbfField& nameField = *raw.layout().find("SAVENAME");
    QVERIFY(
        !raw.update([&](const DbfRecord& record) -> StoreResult<bool> { return record.text(nameField) == "D"; }, {}));

    // Past 64 distinct texts of a solid content: 70 more for "B", in two runs apart.
    std::vector<QByteArray> many;
    // Number 36 goes to "A", which splits the rows of "B" into 1 to 35 and 37 to 70.
    for (int sc = 1; sc <= 70; ++sc) {
        for (auto& bytes : rows({{sc == 36 ? "A" : "B", QByteArray::number(sc) + ".5"}}))
            many.push_back(bytes);
    }
    QVERIFY(!raw.update([](const DbfRecord&) -> StoreResult<bool> { return false; }, many));
    List expected{{"A", fig("100")}, {"A", fig("36.5")}, {"B", fig("80")}};
    // Builds the expected order from the highest down. The older 50 of "B" belongs between 50.5
    // and 49.5, so it is added right after 50.5.
    for (int sc = 70; sc >= 1; --sc) {
        if (sc != 36)
            expected.push_back({"B", fig(QByteArray::number(sc) + ".5")});
        if (sc == 50)
            expected.push_back({"B", fig("50")});
    }
    expected.push_back({"癆", fig("10")});
    QCOMPARE(entries(table->pickerList("")), expected);

    // The second character is the letter O, not a zero, so the text is no figure.
    QVERIFY(!raw.update([](const DbfRecord&) -> StoreResult<bool> { return false; }, rows({{"C", "5O.00"}})));
    const StoreResult<PickerList> broken = table->pickerList("");
    QVERIFY(!broken);
    QCOMPARE(broken.error().kind, StoreError::Kind::BadNumber);
    // Records count from 1: 5 first rows, 3 of "D" and 70 more make 78, so the bad one is number
    // 79.
    QCOMPARE(broken.error().record, 79); // after the rows above, the flagged ones of D among them
    QCOMPARE(broken.error().value, "5O.00");
}

void TestSolidContentTable::componentLookUps()
{
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    QVERIFY(!table->replace("ok", {row("100", "3300", "100")}));
    // One row above 100 is enough for the name to count. The limit itself is allowed, as the 100
    // of "ok" shows, and 100.0001 is over it.
    QVERIFY(!table->replace("bad", {row("100", "3400", "100.0001"), row("50", "1700", "50")}));
    QCOMPARE(table->anyPercentAbove100("ok").value(), false);
    QCOMPARE(table->anyPercentAbove100("bad").value(), true);
    QCOMPARE(table->rowAt("bad", fig("50")).value(), std::optional<SolidContentRow>(row("50", "1700", "50")));
    // A solid content that is not there is a successful result holding an empty optional, distinct
    // from a read error.
    QCOMPARE(table->rowAt("bad", fig("60")).value(), std::nullopt);
    QCOMPARE(table->rowAt("ok ", fig("100")).value()->ohvalue, fig("3300"));
}

void TestSolidContentTable::flaggedRowsStayUntilCompact()
{
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    QVERIFY(!table->replace("a", {row("100", "1", "1"), row("50", "1", "1")}));
    QVERIFY(!table->replace("b", {row("100", "2", "2")}));
    // The size with three records. A new QFileInfo is made for each reading, since an existing one
    // may give a cached size.
    const qint64 full = QFileInfo(table->path()).size();
    QVERIFY(!table->replace("a", {row("90", "3", "3")}));
    QVERIFY(!table->remove("b"));
    // One byte for the deletion flag, then the widths of name, mode, SC, OHVALUE, OH, OHEW and the
    // two switches: 123 bytes in all.
    const int recordLength = 1 + 80 + 1 + 6 + 10 + 10 + 13 + 1 + 1;
    QCOMPARE(QFileInfo(table->path()).size(), full + recordLength); // flagged, not removed
    QCOMPARE(table->names().value(), QStringList{"a"});
    QVERIFY(!table->compact());
    // Of four records written, the two old ones of "a" and the one of "b" are flagged. One is
    // left, two fewer than the three counted in full.
    QCOMPARE(QFileInfo(table->path()).size(), full - 2 * recordLength);
    QCOMPARE(table->load("a").value(), std::vector<SolidContentRow>{row("90", "3", "3")});
    // The compacted file is still held: another opener is refused.
    QCOMPARE(SolidContentTable::open(QDir(m_dir->path()), Product::Resin, DbfTable::Access::Shared).error().kind,
             StoreError::Kind::InUse);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSolidContentTable)
#include "tst_SolidContentTable.moc"
