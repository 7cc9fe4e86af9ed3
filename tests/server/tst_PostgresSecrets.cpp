#include "TestBackends.h"

#include "server/LoginPassword.h"
#include "server/QuietOdbcDrivers.h"
#include "server/ServerConnector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

using namespace pu::server;

namespace {

QString randomPassword()
{
    return QStringLiteral("pw%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

QString testServerFact(const char* key)
{
    QSettings ini(QStringLiteral(PU_TEST_PG_INFO), QSettings::IniFormat);
    return ini.value(QStringLiteral("server/%1").arg(QLatin1String(key))).toString();
}

// The child's part: one session through the program's connector, then the end of the process.
int oneSession(const QString& account, const QString& password)
{
    // As the program starts.
    QuietOdbcDrivers drivers;
    if (const std::optional<QString> failed = drivers.install())
        std::cout << "no driver list of its own: " << failed->toStdString() << std::endl;
    ServerLine line;
    line.kind = ServerLine::Kind::PostgreSql;
    line.server = QStringLiteral("%1,%2").arg(testServerFact("host"), testServerFact("port"));
    line.database = testServerFact("database");
    ServerConnector::Result session = ServerConnector::connect(line, account, password, QDir::current());
    if (!session.server) {
        std::cout << "refused " << session.error.toStdString() << std::endl;
        return 1;
    }
    const bool answered = session.server->accountRow().ok();
    session.server.reset();
    std::cout << (answered ? "done" : "failed") << std::endl;
    return answered ? 0 : 1;
}

} // namespace

// What an account's secrets leave behind on PostgreSQL and on the desktop: no password in the
// server's log or in an error text when an account is made, no password kept in the
// connection, no log file of the ODBC driver, no test server facts readable by others.
class tst_PostgresSecrets : public QObject
{
    Q_OBJECT

public:
    explicit tst_PostgresSecrets(QString program) : m_program(std::move(program)) { }

private:
    QString m_program;
    std::unique_ptr<TestBackend> m_backend;

private slots:
    void initTestCase()
    {
        QString error;
        m_backend = TestBackend::postgres(&error);
        QVERIFY2(m_backend, qPrintable(error));
    }

    // Made as pu-admin writes it: the statement holds the verifier of the password in the form
    // the login screen sends, and the account logs in with what the screen sends.
    void accountFromPuAdminLogsIn()
    {
        const QString account = TestBackend::freshAccount();
        const QString typed = QStringLiteral("  Two Words ");
        QProcess admin;
        const QTemporaryDir work;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PU_BALANCE_HOME"), work.path());
        admin.setProcessEnvironment(environment);
        admin.start(QStringLiteral(PU_ADMIN_PROGRAM), {QStringLiteral("postgres-account")});
        admin.write(QStringLiteral("%1\n%2\n%2\n1\n").arg(account.toLower(), typed).toUtf8());
        admin.closeWriteChannel();
        QVERIFY(admin.waitForFinished(30000));
        QCOMPARE(admin.exitCode(), 0);
        const QString statement = QString::fromUtf8(admin.readAllStandardOutput()).trimmed().split(u'\n').last();
        QVERIFY2(statement.startsWith(QStringLiteral("SELECT pu_create_account('%1', 'SCRAM-SHA-256$").arg(account)),
                 qPrintable(statement));
        QSqlQuery query(m_backend->adminDatabase());
        QVERIFY2(query.exec(statement), qPrintable(statement));

        QString error;
        // The login screen's box upper-cases what is typed; the screen sends it trimmed, lowered.
        auto server = m_backend->connect(account, LoginPassword::sent(typed.toUpper()), &error);
        QVERIFY2(server, qPrintable(error));
        QCOMPARE(server->accountRow().row->l, 1);
    }

    void existingAccountLeavesNoPasswordInTheLog()
    {
        const QString account = TestBackend::freshAccount();
        const QString password = randomPassword();
        QVERIFY(m_backend->createAccount(account, password));
        const QString other = randomPassword();
        QString error;
        QVERIFY(!m_backend->createAccount(account, other, 0, &error));
        QVERIFY2(error.contains(QStringLiteral("exists already")), qPrintable(error));
        QVERIFY2(!error.contains(other), qPrintable(error));

        QFile log(testServerFact("log"));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains(QStringLiteral("the account %1 exists already").arg(account).toUtf8()));
        QVERIFY(!text.contains(password.toUtf8()));
        QVERIFY(!text.contains(other.toUtf8()));
        // The account is still the first one's.
        QVERIFY(m_backend->connect(account, password));
    }

    void connectionKeepsNoPassword()
    {
        const QString account = TestBackend::freshAccount();
        const QString password = randomPassword();
        QVERIFY(m_backend->createAccount(account, password));
        const QStringList before = QSqlDatabase::connectionNames();
        auto server = m_backend->connect(account, password);
        QVERIFY(server);
        int checked = 0;
        for (const QString& name : QSqlDatabase::connectionNames()) {
            if (before.contains(name))
                continue;
            const QSqlDatabase db = QSqlDatabase::database(name, false);
            QVERIFY(db.isOpen());
            QVERIFY2(!db.databaseName().contains(password), qPrintable(name));
            QVERIFY(!db.password().contains(password));
            ++checked;
        }
        QCOMPARE(checked, 1);
        QVERIFY(server->accountRow().ok()); // the connection works without its text
    }

    // psqlODBC writes /tmp/psqlodbc_<program>_<user><pid>.log when its CommLog is on, and a
    // mylog_*.log with the connection string, password included, when its Debug is on; both
    // switches come from its entry in the system's odbcinst.ini (here a scratch one, named by
    // ODBCSYSINI, registered as Debian does and with Debug on). A whole run of a process, to
    // its end, leaves no log, and the system's file is not changed.
    void sessionLeavesNoDriverLog_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::newRow("Debian's registration") << "Debug\t\t= 0\nCommLog\t\t= 1\n";
        QTest::newRow("debug log on") << "Debug = 1\ncommlog=1\n";
    }
    void sessionLeavesNoDriverLog()
    {
        QFETCH(QString, switches);
        QTemporaryDir system;
        const QString registered = QStringLiteral("[PostgreSQL ANSI]\nDriver = psqlodbca.so\n%1\n"
                                                  "[PostgreSQL Unicode]\nDescription = PostgreSQL ODBC driver\n"
                                                  "Driver = psqlodbcw.so\n%1\n"
                                                  "[FreeTDS]\nDriver=libtdsodbc.so\n")
                                       .arg(switches);
        QFile ini(system.filePath(QStringLiteral("odbcinst.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(registered.toUtf8());
        ini.close();

        const QString account = TestBackend::freshAccount();
        const QString password = randomPassword();
        QVERIFY(m_backend->createAccount(account, password));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ODBCSYSINI"), system.path());
        child.setProcessEnvironment(environment);
        child.start(m_program, {QStringLiteral("--one-session"), account, password});
        QVERIFY(child.waitForStarted());
        const QString pid = QString::number(child.processId());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("done"));
        const QStringList logs
            = QDir(QStringLiteral("/tmp"))
                  .entryList({QStringLiteral("psqlodbc_*%1.log").arg(pid), QStringLiteral("mylog_*%1.log").arg(pid)},
                             QDir::Files);
        QStringList ours;
        for (const QString& name : logs) {
            if (name.contains(QStringLiteral("_tst_PostgresSecrets_")))
                ours << name;
        }
        for (const QString& name : ours)
            QFile::remove(QDir(QStringLiteral("/tmp")).filePath(name));
        QVERIFY2(ours.isEmpty(), qPrintable(ours.join(u' ')));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ini.readAll()), registered);
    }

    void testServerFactsAreTheOwnersAlone()
    {
        const QFileInfo facts(QStringLiteral(PU_TEST_PG_INFO));
        QVERIFY(facts.exists());
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(facts.permissions() & others, QFile::Permissions());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--one-session") == 0)
        return oneSession(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    tst_PostgresSecrets test(QCoreApplication::applicationFilePath());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PostgresSecrets.moc"
