/*
 * Saves mixtures through MixtureTable into a DBF file in a temporary directory and reads them
 * back. The path is replace to write a name's component rows together with its totals, then load,
 * totals, names and pickerList to look at the result. Tests that take a kind run once for t03.dbf
 * and once for t04.dbf. A status that converts to false means success, hence the negated checks
 * around replace and remove.
 */
#include "store/MixtureTable.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pu::core;
using namespace pu::store;

namespace {

// Dereferences the parse result unchecked, so the text must be a valid number.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// A component with its figures in the fields of the table's kind.
ComponentRow component(Product kind, const QString& desc, const char* quantity, const char* a, const char* b,
                       int mode = 1)
{
    // The other kind's figures keep their defaults, because the tests compare whole rows after a
    // load.
    ComponentRow row;
    row.desc = desc;
    row.mode = mode;
    row.quantity = fig(quantity);
    if (kind == Product::Resin) {
        row.ohvalue = fig(a);
        row.oh = fig(b);
        // Resin rows carry a third figure that no caller varies, so it is fixed here.
        row.ohew = fig("33.0000");
    } else {
        row.nco = fig(a);
        row.ncoew = fig(b);
    }
    return row;
}

SavedMixtureTotals totalsOf(Product kind, const char* value)
{
    SavedMixtureTotals totals;
    // A resin total takes one figure. A curing agent total takes two, and the comma keeps both
    // assignments in the one else branch.
    if (kind == Product::Resin)
        totals.ohvalue = fig(value);
    else
        totals.nco = fig(value), totals.ncoew = fig("420");
    return totals;
}

// A picker list's names; an entry that is not a mixture's (cc 1, solid content 0) shows as such.
QStringList namesOf(const StoreResult<PickerList>& list)
{
    QStringList names;
    // The condition tests the list before its size is read, so a failed list gives no names.
    for (qsizetype row = 0; list && row < list->size(); ++row) {
        const bool mixture = list->cc(row) == 1 && list->sc(row).isZero();
        names << (mixture ? list->savename(row) : QStringLiteral("not a mixture: ") + list->savename(row));
    }
    return names;
}

} // namespace

class TestMixtureTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files saved by another. The assignment also deletes the previous directory.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void kinds_data();
    // Qt Test finds test data by the _data suffix, so each test sharing the two kinds needs its
    // own forwarding slot.
    void replaceKeepsComponentsAndTotalsApart_data() { kinds_data(); }
    void replaceKeepsComponentsAndTotalsApart();
    void emptyMixtureRemovesTheName_data() { kinds_data(); }
    void emptyMixtureRemovesTheName();
    void pickerListsOnlyNamesWithTotals();
    void curingAgentTotalsKeepInf();

private:
    // Returns null on failure, which callers check first. Shared access lets
    // pickerListsOnlyNamesWithTotals open the same file a second time while this table is still
    // open.
    std::unique_ptr<MixtureTable> openTable(Product kind)
    {
        auto table = MixtureTable::open(QDir(m_dir->path()), kind, DbfTable::Access::Shared);
        return table ? std::move(table.value()) : nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMixtureTable::kinds_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels as an int and is cast back to Product in the test.
    QTest::newRow("t03 resin") << int(Product::Resin);
    QTest::newRow("t04 curing agent") << int(Product::CuringAgent);
}

void TestMixtureTable::replaceKeepsComponentsAndTotalsApart()
{
    QFETCH(int, kind);
    const Product k = Product(kind);
    auto table = openTable(k);
    QVERIFY(table);
    QCOMPARE(QFileInfo(table->path()).fileName(), k == Product::Resin ? "t03.dbf" : "t04.dbf");
    // Mode 0 with appmode and infsw set, and initsw on the next row, make the flags part of the
    // round trip.
    ComponentRow thinner = component(k, QStringLiteral("Suggested thinner"), "12.5", "0", "0", 0);
    thinner.appmode = 1;
    thinner.infsw = true;
    ComponentRow fresh = component(k, QStringLiteral("新加的原料"), "1", "0", "0", 0);
    fresh.initsw = true;
    const std::vector<ComponentRow> first
        = {component(k, QStringLiteral("丙烯酸树脂 A"), "60", "120.5", "3.6524"), thinner};
    const std::vector<ComponentRow> second = {fresh, component(k, "B", "40", "80", "2.4242", 2)};

    QVERIFY(!table->replace("Mix", first, totalsOf(k, "99.1")));
    QVERIFY(!table->replace("Mix 2", first, totalsOf(k, "7")));
    // The second save of "Mix" must drop its first rows and totals without touching "Mix 2", whose
    // name begins with the same letters.
    QVERIFY(!table->replace("Mix", second, totalsOf(k, "55.5")));

    QCOMPARE(table->load("Mix").value(), second);
    QCOMPARE(table->load("Mix 2").value(), first);
    QCOMPARE(table->totals("Mix").value(), std::optional(totalsOf(k, "55.5")));
    QCOMPARE(table->totals("Mix 2").value(), std::optional(totalsOf(k, "7")));
    // "Mi" is only the beginning of both names, so it must find nothing.
    QCOMPARE(table->totals("Mi").value(), std::nullopt);
    QCOMPARE(table->names().value(), QStringList({"Mix", "Mix 2"}));
}

void TestMixtureTable::emptyMixtureRemovesTheName()
{
    QFETCH(int, kind);
    const Product k = Product(kind);
    auto table = openTable(k);
    QVERIFY(table);
    QVERIFY(!table->replace("Mix", {component(k, "A", "1", "1", "1")}, totalsOf(k, "1")));
    QVERIFY(!table->replace("Mixer", {component(k, "A", "1", "1", "1")}, totalsOf(k, "1")));
    // An empty component list deletes the name, and the totals passed with it are not kept.
    // "Mixer" has to survive although it starts with "Mix".
    QVERIFY(!table->replace("Mix", {}, totalsOf(k, "1")));
    QCOMPARE(table->exists("Mix").value(), false);
    QCOMPARE(table->totals("Mix").value(), std::nullopt);
    QCOMPARE(table->names().value(), QStringList{"Mixer"});
    QCOMPARE(namesOf(table->pickerList("")), QStringList{"Mixer"});
    QVERIFY(!table->remove("Mixer"));
    QCOMPARE(table->names().value(), QStringList());
}

void TestMixtureTable::pickerListsOnlyNamesWithTotals()
{
    auto table = openTable(Product::Resin);
    QVERIFY(table);
    // Default totals still count as totals: these three names appear in the picker list below.
    QVERIFY(!table->replace("Gamma", {component(Product::Resin, "A", "1", "1", "1")}, {}));
    QVERIFY(!table->replace("alpha", {component(Product::Resin, "A", "1", "1", "1")}, {}));
    QVERIFY(!table->replace("Beta 树脂", {component(Product::Resin, "A", "1", "1", "1")}, {}));
    // A component row without its totals row, as an interrupted older program might leave.
    auto opened = DbfTable::open(table->path(), DbfTable::Access::Shared);
    QVERIFY(opened);
    DbfTable& raw = *opened.value();
    DbfRecordBuilder orphan = raw.newRecord();
    QVERIFY(!orphan.setText("SAVENAME", "Delta"));
    // The callback answers false for each existing record, which leaves them alone, so the update
    // only appends the orphan.
    QVERIFY(!raw.update([](const DbfRecord&) -> StoreResult<bool> { return false; }, {orphan.bytes()}));

    // Capitals sort before small letters, which puts "alpha" last. "Delta" is a name here but is
    // left out of the picker list.
    QCOMPARE(table->names().value(), QStringList({"Beta 树脂", "Delta", "Gamma", "alpha"}));
    QCOMPARE(namesOf(table->pickerList(" ")), QStringList({"Beta 树脂", "Gamma", "alpha"}));
    // No name contains an "a" with a blank on both sides, so the three hits show that the search
    // text is trimmed first.
    QCOMPARE(namesOf(table->pickerList(" a ")), QStringList({"Beta 树脂", "Gamma", "alpha"}));
    QCOMPARE(namesOf(table->pickerList("树脂")), QStringList({"Beta 树脂"}));
    QCOMPARE(namesOf(table->pickerList("G")), QStringList({"Gamma"}));
    QCOMPARE(namesOf(table->pickerList("x")), QStringList());
}

void TestMixtureTable::curingAgentTotalsKeepInf()
{
    auto table = openTable(Product::CuringAgent);
    QVERIFY(table);
    SavedMixtureTotals inf;
    inf.nco = Figure();
    inf.infsw = true;
    QVERIFY(!table->replace("Thinner only", {component(Product::CuringAgent, "Solvent", "10", "0", "0")}, inf));
    // Compares the whole struct, so infsw must come back set beside a default nco.
    QCOMPARE(table->totals("Thinner only").value(), std::optional(inf));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestMixtureTable)
#include "tst_MixtureTable.moc"
