/*
 * Opens the local tables as a set through OpenTables and hands the keepers it returns to the
 * shared contract checks, once with shared and once with exclusive access. Further tests look at
 * the files themselves: what release() does to their size, and what remains when one table of the
 * set cannot be opened. The keepers are reached through pointers obtained from the OpenTables
 * object, which therefore stays alive while they are used.
 */
#include "SavedKindsContract.h"

#include "store/MixtureTable.h"
#include "store/OpenTables.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace pu::core;
using namespace pu::store;

// The saved kinds' contract over the local tables, as the screens open them, and what the
// screens' tables do when a screen opens and leaves.
class TestSavedKinds : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so every run starts in an
    // empty folder; replacing the pointer deletes the previous one.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void contractOverTheLocalTables_data();
    void contractOverTheLocalTables();
    void releaseCompactsWhatTheScreenHoldsAlone();
    void aTableInUseOpensNothing();

private:
    QDir folder() const { return QDir(m_dir->path()); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSavedKinds::contractOverTheLocalTables_data()
{
    QTest::addColumn<int>("access");
    QTest::newRow("shared") << int(DbfTable::Access::Shared);
    QTest::newRow("exclusive") << int(DbfTable::Access::Exclusive);
}

void TestSavedKinds::contractOverTheLocalTables()
{
    QFETCH(int, access);
    const auto a = DbfTable::Access(access);
    // The folder is empty, so opening also creates the tables. One set serves both products, which
    // must keep their entries apart.
    auto tables = OpenTables::open(
        folder(),
        {{LocalTable::T01, a}, {LocalTable::T02, a}, {LocalTable::T03, a}, {LocalTable::T04, a}, {LocalTable::T05, a}});
    QVERIFY(tables);
    for (const Product product : {Product::Resin, Product::CuringAgent}) {
        QCOMPARE(tables.value()->singleProducts(product)->product(), product);
        SavedKindsContract::singleProducts(*tables.value()->singleProducts(product));
        QCOMPARE(tables.value()->mixtures(product)->product(), product);
        SavedKindsContract::mixtures(*tables.value()->mixtures(product));
    }
    SavedKindsContract::workspaces(*tables.value()->workspaces());
}

void TestSavedKinds::releaseCompactsWhatTheScreenHoldsAlone()
{
    auto tables = OpenTables::open(
        folder(), {{LocalTable::T01, DbfTable::Access::Shared}, {LocalTable::T03, DbfTable::Access::Exclusive}});
    QVERIFY(tables);
    // A table that was not asked for yields a null pointer, so callers may only dereference what
    // they opened.
    QCOMPARE(tables.value()->workspaces(), nullptr); // not opened
    QCOMPARE(tables.value()->singleProducts(Product::CuringAgent), nullptr);
    SavedSingleProducts& singles = *tables.value()->singleProducts(Product::Resin);
    SavedMixtures& mixtures = *tables.value()->mixtures(Product::Resin);
    using SavedKindsContract::component;
    using SavedKindsContract::solidContent;
    // Saving the same name three times leaves superseded records in the file, which gives
    // release() something to remove.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!singles.replace("A", {solidContent(Product::Resin, "100", "20")}));
        QVERIFY(!mixtures.replace("M", {component(Product::Resin, "R", "1")}, SavedMixtureTotals()));
    }
    const qint64 t01 = QFileInfo(folder().filePath("t01.dbf")).size();
    const qint64 t03 = QFileInfo(folder().filePath("t03.dbf")).size();
    QVERIFY(tables.value()->release().empty());
    QCOMPARE(QFileInfo(folder().filePath("t01.dbf")).size(), t01); // shared: another screen's
    QVERIFY(QFileInfo(folder().filePath("t03.dbf")).size() < t03);
    // The keeper still works after release(), and only the last of the three saves is left, with
    // its one component.
    QCOMPARE(mixtures.load("M").value().size(), size_t(1));
}

void TestSavedKinds::aTableInUseOpensNothing()
{
    // This handle stays open to the end of the test and keeps t04.dbf locked.
    auto held = MixtureTable::open(folder(), Product::CuringAgent, DbfTable::Access::Exclusive);
    QVERIFY(held);
    // The order matters: T01 opens first, T04 fails, and T05 is not reached.
    auto tables = OpenTables::open(folder(),
                                   {{LocalTable::T01, DbfTable::Access::Exclusive},
                                    {LocalTable::T04, DbfTable::Access::Exclusive},
                                    {LocalTable::T05, DbfTable::Access::Exclusive}});
    QVERIFY(!tables);
    QCOMPARE(tables.error().kind, StoreError::Kind::InUse);
    QVERIFY(tables.error().file.endsWith("t04.dbf"));
    // What was opened before it is closed again; what comes after it was never opened.
    QVERIFY(OpenTables::open(folder(), {{LocalTable::T01, DbfTable::Access::Exclusive}}));
    // Opening would have created the file, so its absence shows that the attempt stopped at T04.
    QVERIFY(!QFileInfo::exists(folder().filePath("t05.dbf")));
}

QTEST_GUILESS_MAIN(TestSavedKinds)
#include "tst_SavedKinds.moc"
