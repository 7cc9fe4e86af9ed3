/*
 * Checks that a saved workspace survives being written to a table and read back, and which of its
 * figures the table keeps. Each test opens a table of its own in a temporary directory, saves
 * under a name with replace(), and then compares what load(), exists() or names() report. The rows
 * are built with OH and NCO figures both filled, so a figure missing after load() was dropped by
 * the table.
 */
#include "store/WorkspaceTable.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pu::core;
using namespace pu::store;

namespace {

// The parse result is dereferenced unchecked, so text must be a valid figure.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

ComponentRow row(const QString& desc, const char* quantity, const char* oh, const char* nco)
{
    ComponentRow r;
    r.desc = desc;
    r.mode = 1;
    r.quantity = fig(quantity);
    r.ohvalue = fig(oh);
    r.oh = fig(oh);
    r.ohew = fig(oh);
    r.nco = fig(nco);
    r.ncoew = fig(nco);
    return r;
}

} // namespace

class TestWorkspaceTable : public QObject
{
    Q_OBJECT

private slots:
    void pagesRoundTripWithTheirOwnFigures();
    void emptyBlendsStoreNothing();
};

void TestWorkspaceTable::pagesRoundTripWithTheirOwnFigures()
{
    QTemporaryDir dir;
    auto table = WorkspaceTable::open(QDir(dir.path()), DbfTable::Access::Exclusive);
    QVERIFY(table);
    SavedWorkspace workspace;
    workspace.resinName = QStringLiteral("白色面漆");
    workspace.resinRows = {row("R1", "60", "100", "9"), row("R2", "40", "50", "9")};
    workspace.curingAgentName = QStringLiteral("Hardener");
    workspace.curingAgentRows = {row("H1", "100", "9", "12.5")};
    workspace.er = fig("1.05");
    // An empty status means success, hence the negation; a failure carries a StoreError.
    QVERIFY(!table.value()->replace("Work", workspace));
    QVERIFY(!table.value()->replace("Work 2", workspace));

    const SavedWorkspace loaded = table.value()->load("Work").value();
    QCOMPARE(loaded.resinName, workspace.resinName);
    QCOMPARE(loaded.curingAgentName, workspace.curingAgentName);
    QCOMPARE(loaded.er, fig("1.05"));
    // A resin row keeps no NCO figures, a curing agent row no OH figures.
    QCOMPARE(loaded.resinRows.at(1).nco, Figure());
    QCOMPARE(loaded.resinRows.at(1).ohvalue, fig("50"));
    QCOMPARE(loaded.curingAgentRows.at(0).ohew, Figure());
    QCOMPARE(loaded.curingAgentRows.at(0).ncoew, fig("12.5"));
    // It would be 4 if load("Work") also took the rows of "Work 2", whose name begins the same.
    QCOMPARE(loaded.resinRows.size(), 2u);
    QCOMPARE(loaded.resinRows.at(0).desc, QStringLiteral("R1"));

    workspace.er = fig("1234567.1"); // 12 characters in N(10,4)
    QCOMPARE(table.value()->replace("Work", workspace)->kind, StoreError::Kind::ValueTooWide);
    // The refused replace() must leave the earlier save whole, so er is still 1.05.
    QCOMPARE(table.value()->load("Work").value().er, fig("1.05"));
}

void TestWorkspaceTable::emptyBlendsStoreNothing()
{
    QTemporaryDir dir;
    auto table = WorkspaceTable::open(QDir(dir.path()), DbfTable::Access::Exclusive);
    QVERIFY(table);
    SavedWorkspace onlyCuring;
    // A resin name without resin rows is not kept and loads as an empty string.
    onlyCuring.resinName = QStringLiteral("forgotten");
    onlyCuring.curingAgentName = QStringLiteral("H");
    onlyCuring.curingAgentRows = {row("H1", "1", "0", "10")};
    onlyCuring.er = fig("1");
    QVERIFY(!table.value()->replace("W", onlyCuring));
    const SavedWorkspace loaded = table.value()->load("W").value();
    QCOMPARE(loaded.resinName, QString());
    QCOMPARE(loaded.curingAgentRows.size(), 1u);

    // With both blends empty, replace() succeeds but leaves no trace: the earlier save of "W" goes
    // and er = 2 is not stored.
    SavedWorkspace empty;
    empty.er = fig("2");
    QVERIFY(!table.value()->replace("W", empty));
    QCOMPARE(table.value()->exists("W").value(), false);
    QCOMPARE(table.value()->names().value(), QStringList());
}

QTEST_GUILESS_MAIN(TestWorkspaceTable)
#include "tst_WorkspaceTable.moc"
