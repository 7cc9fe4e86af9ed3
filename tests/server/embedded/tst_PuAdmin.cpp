#include "server/LoginPassword.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedCalcServer.h"
#include "server/embedded/EmbeddedStore.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::server;

// pu-admin run as the user runs it, in a working folder, without a terminal on stdin.
class TestPuAdmin : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    std::unique_ptr<QTemporaryDir> m_dir;
    QDir folder() const { return QDir(m_dir->path()); }

    Run admin(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(QStringLiteral(PU_ADMIN_PROGRAM), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void ensureAccountWithoutTerminalSaysWhatToRun()
    {
        const Run run = admin({QStringLiteral("ensure-account")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("pu-admin create-account")), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(EmbeddedStore::path(folder())));
    }

    void createdAccountLogsIn()
    {
        const Run run = admin({QStringLiteral("create-account")}, "alice\nSeCret\nsecret\n1\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("Account ALICE created.")), qPrintable(run.out));
        QVERIFY(!run.out.contains(QStringLiteral("ecret"), Qt::CaseInsensitive));

        auto result = EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("secret"));
        QVERIFY2(result.server, qPrintable(result.error));
        QCOMPARE(result.server->accountRow().row->l, 1);

        const Run again = admin({QStringLiteral("ensure-account")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(again.out.isEmpty() && again.err.isEmpty());

        const Run twice = admin({QStringLiteral("create-account")}, "ALICE\nother\nother\n0\n");
        QCOMPARE(twice.exitCode, 1);
        QVERIFY(twice.err.contains(QStringLiteral("exists already")));
    }

    void refusedAnswers_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("passwords differ every time") << QByteArray("BOB\na\nb\nc\nd\ne\nf\n");
        QTest::newRow("input ends before the language") << QByteArray("BOB\npw\npw\n");
        QTest::newRow("account too long every time") << QByteArray("ABCDEFGHIJK\nABCDEFGHIJKL\nABCDEFGHIJKLM\n");
        QTest::newRow("no language but 0 or 1") << QByteArray("BOB\npw\npw\n2\nx\n9\n");
        QTest::newRow("a password of blanks only every time") << QByteArray("BOB\n   \n\t\n \t \n");
    }
    void refusedAnswers()
    {
        QFETCH(QByteArray, input);
        const Run run = admin({QStringLiteral("create-account")}, input);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("No account was created.")));
        QVERIFY(!EmbeddedAccounts::hasAny(folder()));
    }

    void secondTryIsTaken()
    {
        const Run run = admin({QStringLiteral("create-account")}, "\nBOB\npw\nwp\npw\npw\n7\n0\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
    }

    // Kept as the login screen will send it: trimmed, in small letters.
    void passwordWithBlanksAtItsEndsLogsIn()
    {
        const Run run = admin({QStringLiteral("create-account")}, "BOB\n  Pass Word  \npass word\n0\n");
        QCOMPARE(run.exitCode, 0);
        const QString typed = QStringLiteral("  PASS WORD  "); // the login screen's box upper-cases
        auto result = EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), LoginPassword::sent(typed));
        QVERIFY2(result.server, qPrintable(result.error));
    }

    // A store that is there but damaged is not taken for one without accounts.
    void ensureAccountOnADamagedStoreSaysItCannotBeRead()
    {
        const QByteArray damaged = QByteArray("not a database, just text\n").repeated(100);
        QFile store(EmbeddedStore::path(folder()));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(damaged);
        store.close();
        const Run run = admin({QStringLiteral("ensure-account")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("cannot be read")) && run.err.contains(EmbeddedStore::path(folder())),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("no account")), qPrintable(run.err));
        QVERIFY(store.open(QIODevice::ReadOnly));
        QCOMPARE(store.readAll(), damaged);
    }

    // The statement for a PostgreSQL server carries the verifier of the password in the login
    // screen's form, never the password (it is run on the server by tst_PostgresSecrets).
    void postgresAccountWritesTheVerifierOnly()
    {
        const Run run = admin({QStringLiteral("postgres-account")}, "o'neil\n  Secret Word \nsecret word\n1\n");
        QCOMPARE(run.exitCode, 0);
        const QString statement = run.out.trimmed().split(u'\n').last();
        static const QRegularExpression shape(QStringLiteral(
            R"(^SELECT pu_create_account\('O''NEIL', 'SCRAM-SHA-256\$4096:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+', 1\);$)"));
        QVERIFY2(shape.match(statement).hasMatch(), qPrintable(statement));
        QVERIFY(!run.out.contains(QStringLiteral("ecret"), Qt::CaseInsensitive));
        QVERIFY(!QFileInfo::exists(EmbeddedStore::path(folder())));
    }

    void lockAndUnlock()
    {
        QCOMPARE(admin({QStringLiteral("create-account")}, "BOB\npw\npw\n0\n").exitCode, 0);
        auto server
            = std::move(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
        QVERIFY(server);
        QCOMPARE(admin({QStringLiteral("lock"), QStringLiteral("bob")}).exitCode, 0);
        QCOMPARE(server->accountRow().row->faillock, 1);
        QCOMPARE(admin({QStringLiteral("unlock"), QStringLiteral("BOB")}).exitCode, 0);
        QCOMPARE(server->accountRow().row->faillock, 0);
        const Run unknown = admin({QStringLiteral("lock"), QStringLiteral("carol")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY(unknown.err.contains(QStringLiteral("carol")));
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"delete"};
        QTest::newRow("lock without account") << QStringList{"lock"};
        QTest::newRow("extra argument") << QStringList{"ensure-account", "x"};
    }
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = admin(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.startsWith(QStringLiteral("Usage: pu-admin")));
    }

    void lockWithoutStoreNamesIt()
    {
        const Run run = admin({QStringLiteral("lock"), QStringLiteral("BOB")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(EmbeddedStore::path(folder())), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestPuAdmin)
#include "tst_PuAdmin.moc"
