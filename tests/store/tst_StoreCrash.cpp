#include "CrashModel.h"

#include "store/MixtureTable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <limits>

using namespace pu::core;
using namespace pu::store;

// A child that saves, deletes and compacts is killed (SIGKILL) at random moments; after every
// kill the table must open, every mixture must be as the committed changes left it, and the
// one change under way must be wholly done or wholly undone.
class TestStoreCrash : public QObject
{
    Q_OBJECT

public:
    // PU_STORE_CRASH_ROUNDS, 300 unless set (scripts/store-crash-soak.sh runs more).
    static int rounds()
    {
        return qEnvironmentVariableIsSet("PU_STORE_CRASH_ROUNDS")
            ? qEnvironmentVariableIntValue("PU_STORE_CRASH_ROUNDS")
            : 300;
    }

private slots:
    void killedChangesAreAllOrNothing();

private:
    static constexpr int kAbsent = -1;
    static constexpr int kTorn = -2;
    // The version a mixture's rows show, kAbsent, or kTorn for anything no save wrote.
    static int stateOf(const MixtureTable& table, int name);
    static int canonical(int version) { return version % 4 == 0 ? kAbsent : version; }
};

int TestStoreCrash::stateOf(const MixtureTable& table, int name)
{
    const auto rows = table.load(CrashModel::name(name));
    const auto totals = table.totals(CrashModel::name(name));
    if (!rows || !totals)
        return kTorn;
    if (rows.value().empty() && !totals.value())
        return kAbsent;
    if (!totals.value())
        return kTorn;
    const int version = totals.value()->ohvalue.toText(0).toInt();
    return rows.value() == CrashModel::rows(version) ? version : kTorn;
}

void TestStoreCrash::killedChangesAreAllOrNothing()
{
    const int rounds = TestStoreCrash::rounds();
    QTemporaryDir dir;
    std::vector<int> expected(CrashModel::kNames);
    {
        auto table = MixtureTable::open(QDir(dir.path()), Product::Resin, DbfTable::Access::Exclusive);
        QVERIFY(table);
        for (int name = 0; name < CrashModel::kNames; ++name) {
            expected[name] = name * 4 + 1 + name % 3;
            QVERIFY(!table.value()->replace(CrashModel::name(name), CrashModel::rows(expected[name]),
                                            CrashModel::totals(expected[name])));
        }
    }
    QRandomGenerator random(20261222);
    int cutOff = 0;
    int committed = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QStringLiteral(STORE_CHILD), {"churn", dir.path(), QString::number(random.generate())});
        QVERIFY(child.waitForStarted());
        QThread::msleep(20 + random.bounded(60));
        child.kill();
        QVERIFY(child.waitForFinished());

        // What the child finished before it was killed, and the change it was in.
        int inFlightName = -1;
        int inFlightVersion = kAbsent;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            QVERIFY2(!line.startsWith('E'), line.constData());
            if (line.startsWith("B ")) {
                inFlightName = words.at(1) == "compact" ? -1 : words.at(2).toInt();
                inFlightVersion = words.at(1) == "save" ? canonical(words.at(3).toInt()) : kAbsent;
                if (words.at(1) == "compact")
                    inFlightName = -2;
            } else if (line == "C") {
                if (inFlightName >= 0)
                    expected[inFlightName] = inFlightVersion;
                inFlightName = -1;
                ++committed;
            }
        }
        auto table = MixtureTable::open(QDir(dir.path()), Product::Resin, DbfTable::Access::Exclusive);
        QVERIFY2(table, qPrintable(table ? QString() : table.error().describe()));
        for (int name = 0; name < CrashModel::kNames; ++name) {
            const int state = stateOf(*table.value(), name);
            if (name == inFlightName) {
                QVERIFY2(state == expected[name] || state == inFlightVersion,
                         qPrintable(QStringLiteral("round %1: %2 is %3, neither %4 nor %5")
                                        .arg(round)
                                        .arg(name)
                                        .arg(state)
                                        .arg(expected[name])
                                        .arg(inFlightVersion)));
                cutOff += state != inFlightVersion;
                expected[name] = state;
            } else {
                QVERIFY2(state == expected[name],
                         qPrintable(QStringLiteral("round %1: %2 is %3, expected %4")
                                        .arg(round)
                                        .arg(name)
                                        .arg(state)
                                        .arg(expected[name])));
            }
        }
    }
    qInfo("%d rounds, %d changes committed, %d killed before their commit point", rounds, committed, cutOff);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Qt Test ends a test function after QTEST_FUNCTION_TIMEOUT milliseconds (five minutes
    // unless set), which a soak of many rounds outlasts by design. The limit grows with the
    // rounds instead: a second a round, where a round takes about 60 ms; never below the limit
    // given, so it still ends a round that hangs.
    constexpr qint64 kDefaultLimit = 5 * 60 * 1000;
    bool given = false;
    const qint64 limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &given);
    const qint64 wanted = std::min<qint64>(qint64(TestStoreCrash::rounds()) * 1000, std::numeric_limits<int>::max());
    if (wanted > (given && limit > 0 ? limit : kDefaultLimit))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(wanted));
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_StoreCrash.moc"
