#include "TestBackends.h"

#include "server/Converter.h"
#include "server/ServerConnector.h"
#include "server/TeamLibrary.h"
#include "server/odbc/OdbcCalcServer.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using namespace pu::core;
using namespace pu::server;

using namespace std::chrono_literals;

// Every statement of a PostgreSQL session under the line's time limit, on the real server:
// a conversion that sleeps past the limit, and a server that stops answering altogether
// (its session's process stopped), both fail as on a lost connection at about the limit,
// never after the server's own time. The conversions sleep through a schema of this test
// first in the account's search path: PU_OH sleeps (OH value - 9000) seconds when the OH
// value is 9000 or more.
class tst_StatementLimit : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    QString m_account;
    QString m_schema;

    bool admin(const QString& statement)
    {
        QSqlQuery query(m_backend->adminDatabase());
        if (!query.exec(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    }

    std::unique_ptr<CalcServer> session(std::chrono::seconds limit)
    {
        ServerLine line = m_backend->line();
        line.statementLimit = limit;
        ServerConnector::Result result
            = ServerConnector::connect(line, m_account, QStringLiteral("secret"), m_backend->workFolder());
        if (!result.server)
            qWarning("not connected: %s", qPrintable(result.error));
        return std::move(result.server);
    }

    // The process of the account's one session on the server.
    pid_t backendProcess()
    {
        QSqlQuery query(m_backend->adminDatabase());
        query.prepare(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = ?"));
        query.addBindValue(m_account);
        return query.exec() && query.next() ? pid_t(query.value(0).toInt()) : 0;
    }

    static OhFigures sleeping(const char* seconds)
    {
        return {Figure(9000) + *Figure::parse(QString::fromLatin1(seconds)), 0, 0};
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_backend = TestBackend::postgres(&error);
        QVERIFY2(m_backend, qPrintable(error));
        m_account = TestBackend::freshAccount();
        QVERIFY(m_backend->createAccount(m_account, "secret"));
        m_schema = QStringLiteral("slow_%1").arg(m_account.toLower());
        QVERIFY(admin(QStringLiteral("CREATE SCHEMA %1").arg(m_schema)));
        QVERIFY(
            admin(QStringLiteral("CREATE FUNCTION %1.pu_oh(mode integer, INOUT ohvalue numeric, INOUT oh numeric, "
                                 "INOUT ohew numeric) LANGUAGE plpgsql AS $$ BEGIN "
                                 "IF ohvalue >= 9000 THEN PERFORM pg_sleep((ohvalue - 9000)::float8); END IF; "
                                 "SELECT * INTO ohvalue, oh, ohew FROM public.pu_oh(mode, ohvalue, oh, ohew); END $$")
                      .arg(m_schema)));
        QVERIFY(admin(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO \"%2\"").arg(m_schema, m_account)));
        QVERIFY(admin(QStringLiteral("GRANT EXECUTE ON FUNCTION %1.pu_oh(integer, numeric, numeric, numeric) TO \"%2\"")
                          .arg(m_schema, m_account)));
        QVERIFY(admin(QStringLiteral("ALTER ROLE \"%1\" SET search_path = %2, public").arg(m_account, m_schema)));
    }

    void cleanupTestCase()
    {
        if (m_backend && !m_schema.isEmpty()) {
            m_backend->terminateSessions(m_account);
            admin(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
        }
    }

    // The server's statement_timeout ends a conversion that sleeps past the limit; the
    // caller's Converter takes it as the lost connection, once, and sends nothing more.
    void aConversionPastTheLimitFails_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one call") << false;
        QTest::newRow("a batch") << true;
    }

    void aConversionPastTheLimitFails()
    {
        QFETCH(bool, batch);
        std::unique_ptr<CalcServer> server = session(1s);
        QVERIFY(server);
        int lost = 0;
        Converter converter(*server, [&] { ++lost; });
        QElapsedTimer clock;
        clock.start();
        bool answered = false;
        if (batch) {
            const std::vector<OhFigures> rows{{100, 0, 0}, sleeping("30"), {50, 0, 0}};
            answered = converter.puOhRows(1, rows, CalcServer::Widths::Calculation).has_value();
        } else {
            answered = converter.puOh(1, sleeping("30"), CalcServer::Widths::Calculation).has_value();
        }
        QVERIFY(!answered);
        QCOMPARE(lost, 1);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!converter.puOh(1, {100, 0, 0}, CalcServer::Widths::Calculation));
        QCOMPARE(lost, 1);
    }

    // The limit is each statement's: a run of statements that together take longer than it
    // goes through.
    void theLimitIsPerStatement()
    {
        std::unique_ptr<CalcServer> server = session(1s);
        QVERIFY(server);
        for (int i = 0; i < 4; ++i) {
            const auto reply = server->puOhRows(1, {sleeping("0.6"), {100, 0, 0}}, CalcServer::Widths::Calculation);
            QVERIFY2(reply.ok(), qPrintable(reply.error));
            QCOMPARE(reply.row[1].ohew, Figure(561));
        }
    }

    // A server that does not answer at all: the session's process stopped, so the server's
    // own timeout never runs. The client's watch cuts the connection at the limit and a grace.
    void aFrozenServerIsCutAtTheLimit()
    {
        std::unique_ptr<CalcServer> server = session(1s);
        QVERIFY(server);
        auto* odbc = dynamic_cast<OdbcCalcServer*>(server.get());
        QVERIFY(odbc);
        QCOMPARE(odbc->batchForm(), BatchStatement::Form::SetReturning);
        QVERIFY(odbc->watched());
        QVERIFY(server->puOh(1, {100, 0, 0}, CalcServer::Widths::Calculation).ok());

        const pid_t process = backendProcess();
        QVERIFY(process > 0);
        if (::kill(process, SIGSTOP) != 0)
            QSKIP("this user may not stop the server's processes");
        struct Resume
        {
            pid_t process;
            ~Resume() { ::kill(process, SIGCONT); }
        } resume{process};

        QElapsedTimer clock;
        clock.start();
        const auto reply = server->puOhRows(1, {{100, 0, 0}, {50, 0, 0}}, CalcServer::Widths::Calculation);
        const qint64 waited = clock.elapsed();
        QCOMPARE(reply.status, ServerReply<std::vector<OhFigures>>::Status::Failed);
        QVERIFY2(reply.error.contains("no answer within 1 s"), qPrintable(reply.error));
        QVERIFY2(waited >= 1000 && waited < 10000, qPrintable(QString::number(waited)));
        // The connection is gone: the next statement fails at once rather than waiting again.
        clock.restart();
        QCOMPARE(server->puOh(1, {100, 0, 0}, CalcServer::Widths::Calculation).status,
                 ServerReply<OhFigures>::Status::Failed);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }

    // The team library's statements under the same limit: one that waits for a lock the admin
    // holds fails at the limit, as does one to a frozen server; both answer Lost.
    void libraryStatementsPastTheLimitFail_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::newRow("a lock held past the limit") << false;
        QTest::newRow("a frozen server") << true;
    }
    void libraryStatementsPastTheLimitFail()
    {
        QFETCH(bool, frozen);
        std::unique_ptr<CalcServer> server = session(1s);
        QVERIFY(server && server->library());
        QVERIFY(server->library()->browse({}).ok());
        QSqlDatabase admin = m_backend->adminDatabase();
        const pid_t process = backendProcess();
        QVERIFY(process > 0);
        struct Release
        {
            QSqlDatabase db;
            pid_t process;
            bool frozen;
            ~Release()
            {
                if (frozen)
                    ::kill(process, SIGCONT);
                else
                    db.rollback();
            }
        } release{admin, process, frozen};
        if (frozen) {
            if (::kill(process, SIGSTOP) != 0)
                QSKIP("this user may not stop the server's processes");
        } else {
            QVERIFY(admin.transaction());
            QSqlQuery lock(admin);
            QVERIFY2(lock.exec(QStringLiteral("LOCK TABLE lib_version IN ACCESS EXCLUSIVE MODE")),
                     qPrintable(lock.lastError().text()));
        }
        QElapsedTimer clock;
        clock.start();
        LibraryQuery query;
        query.name = QStringLiteral("anything");
        const auto reply = server->library()->browse(query);
        const qint64 waited = clock.elapsed();
        QVERIFY(reply.lost());
        QVERIFY2(waited >= 900 && waited < 10000, qPrintable(QString::number(waited)));
        if (frozen)
            QVERIFY2(reply.error.contains("no answer within 1 s"), qPrintable(reply.error));
    }
};

QTEST_GUILESS_MAIN(tst_StatementLimit)
#include "tst_StatementLimit.moc"
