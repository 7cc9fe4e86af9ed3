/*
 * Works across two processes: a child program writes to the team library as one account, while
 * this process keeps a session open as another and only reads. Each of 30 rounds starts a child,
 * waits for its ready line, kills it after a short delay and then checks the library and the
 * child's local table. The server and the folder are kept from round to round, so versions pile up
 * and damage done by one kill can still show in later rounds.
 */
#include "TestBackends.h"

#include "server/TeamLibrary.h"
#include "store/PublishedCalculation.h"
#include "store/SolidContentTable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace pu::core;
using namespace pu::server;
using namespace pu::store;

using Kind = TestBackend::Kind;

Q_DECLARE_METATYPE(TestBackend::Kind)

// A copy of the program publishing and taking is killed (SIGKILL) at random moments: the
// library holds every version whole or not at all, numbered without gaps, and the local table
// holds the last taken version whole.
class TestLibraryCrash : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats these rows as global data: the test below runs once for each of them and
    // reads its row with QFETCH_GLOBAL.
    void initTestCase_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("embedded") << Kind::Embedded;
        QTest::newRow("postgres") << Kind::Postgres;
    }

    void killedPublishAndTakeAreWholeOrNothing()
    {
        QFETCH_GLOBAL(Kind, kind);
        QString error;
        auto backend = TestBackend::create(kind, &error);
        QVERIFY2(backend, qPrintable(error));
        const QString writer = TestBackend::freshAccount();
        const QString reader = TestBackend::freshAccount();
        QVERIFY(backend->createAccount(writer, QStringLiteral("secret"), 0, &error));
        QVERIFY(backend->createAccount(reader, QStringLiteral("secret"), 0, &error));
        QTemporaryDir locals; // the writer's local tables (the embedded store's folder for it)
        const QString folder = kind == Kind::Embedded ? backend->workFolder().path() : locals.path();
        auto session = backend->connect(reader, QStringLiteral("secret"), &error);
        QVERIFY2(session, qPrintable(error));
        TeamLibrary& library = *session->library();

        // The fixed seed repeats the same delays on every run; where in its work the child is hit
        // still varies.
        QRandomGenerator random(20270101);
        int kills = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess child;
            child.start(QStringLiteral(LIBRARY_CHILD),
                        {kind == Kind::Postgres ? QStringLiteral("postgres") : QStringLiteral("embedded"), folder,
                         backend->line().server, backend->line().database, writer, QStringLiteral("secret")});
            QVERIFY(child.waitForStarted());
            // The delay is counted from the ready line, so a slow start does not use it up before
            // any publishing begins.
            QVERIFY(child.waitForReadyRead(10000));
            QCOMPARE(child.readLine().trimmed(), "ready");
            // The upper bound is exclusive: 5 to 59 ms.
            QThread::msleep(random.bounded(5, 60));
            if (child.state() == QProcess::Running) {
                child.kill();
                ++kills;
            }
            // The child must be gone before its local table is opened here.
            child.waitForFinished();
            // A killed process is reported as CrashExit, so NormalExit means the child ended on
            // its own.
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, "the child stopped by itself");

            // Every version whole: as many rows as its comment says, numbered 1, 2, ... without gaps.
            LibraryQuery query;
            query.author = writer;
            const auto listed = library.browse(query);
            QVERIFY2(listed.ok(), qPrintable(listed.error));
            int expected = int(listed.value.size());
            for (const LibraryEntry& entry : listed.value) {
                // Versions are listed newest first: with three published they must read 3, 2, 1,
                // and a gap or a duplicate fails at once.
                QCOMPARE(entry.version, expected--);
                const auto content = library.content(entry.id);
                QVERIFY(content.ok());
                QCOMPARE(int(content.value.rows.size()), entry.comment.toInt());
            }
            // The local table: the taken calculation whole, as one of the published versions.
            auto table = SolidContentTable::open(QDir(folder), Product::Resin, DbfTable::Access::Shared);
            QVERIFY2(table, qPrintable(table ? QString() : table.error().describe()));
            const auto taken = table.value()->load(QStringLiteral("Taken"));
            QVERIFY(taken);
            // Empty is allowed, since a child may be killed before its first take is finished.
            if (!taken.value().empty()) {
                const int rows = int(taken.value().size());
                // The first row's ohvalue carries the row count of its version: a version of 7
                // rows must load as 7 rows with 7 in front.
                QCOMPARE(taken.value().front().ohvalue, Figure(rows));
            }
        }
        // A child that crashed by itself also gives CrashExit but is not counted, so most rounds
        // must have ended in a real kill.
        QVERIFY(kills > 20);
        LibraryQuery query;
        query.author = writer;
        QVERIFY2(library.browse(query).value.size() > 5, "the children published too little to show anything");
    }
};

QTEST_GUILESS_MAIN(TestLibraryCrash)
#include "tst_LibraryCrash.moc"
