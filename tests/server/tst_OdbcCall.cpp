/*
 * Sends statements through OdbcCall over one live PostgreSQL connection and compares what comes
 * back as text. initTestCase opens that connection as a new account, and the tests share it
 * through m_db; each test prepares its own calls from the driver's raw handle, so m_db has to stay
 * open while a call is in use. In the table behind answers(), an empty list of expected figures
 * marks a statement that must prepare but fail when run. The other tests reuse one call after an
 * error and try argument counts that do not fit.
 */
#include "TestBackends.h"
#include "server/odbc/OdbcCall.h"

#include <QSqlDriver>
#include <QTest>

using namespace pu::core;
using namespace pu::server;

// A prepared call run straight through the ODBC API on a QODBC connection of the PostgreSQL
// server: arguments in and figures out exactly, and every answer that is not a row of
// figures a failure rather than a figure read wrong.
class tst_OdbcCall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    QSqlDatabase m_db;

    // QSqlDriver::handle() gives a QVariant that wraps the driver's own handle type, here the ODBC
    // connection handle. constData() points at the value inside the variant, so the cast reads the
    // handle out of it. The driver still owns the handle: it must not be freed here and is of no
    // use once m_db is closed.
    void* connection() const { return *static_cast<void* const*>(m_db.driver()->handle().constData()); }

    // Gives null after logging the reason. QVERIFY cannot stand in a function that returns a
    // value, so each caller checks the pointer itself.
    std::unique_ptr<OdbcCall> prepared(const QString& statement, bool hasMode, int arguments, int columns)
    {
        QString error;
        std::unique_ptr<OdbcCall> call
            = OdbcCall::prepare(connection(), statement, hasMode, arguments, columns, &error);
        if (!call)
            qWarning("not prepared: %s", qPrintable(error));
        return call;
    }

    // Four decimals are written out for each figure, so 42 compares as "42.0000" and expected
    // texts need all four.
    static QStringList texts(const QList<Figure>& figures)
    {
        QStringList out;
        for (const Figure& figure : figures)
            out << figure.toText(4);
        return out;
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_backend = TestBackend::postgres(&error);
        QVERIFY2(m_backend, qPrintable(error));
        const QString account = TestBackend::freshAccount();
        QVERIFY(m_backend->createAccount(account, "secret"));
        m_db = m_backend->accountDatabase(account, "secret", &error);
        QVERIFY2(m_db.isOpen(), qPrintable(error));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("hasMode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected"); // empty: the call fails

        // The sum has 21 significant digits. A double holds about 17 and at this size cannot even
        // tell neighbouring whole numbers apart, so a detour through one would show.
        QTest::newRow("figures beyond binary floating point stay exact")
            << "SELECT CAST(? AS numeric) + CAST(? AS numeric), CAST(? AS numeric) * 3" << false << 0
            << QStringList{"12345678901234567.0001", "0.0002", "0.1000"}
            << QStringList{"12345678901234567.0003", "0.3000"};
        // The mode fills the first placeholder, 21 * 2 = 42, and is not counted among the
        // arguments: two question marks, one argument.
        QTest::newRow("mode travels as an integer, blanks around arguments are dropped")
            << "SELECT CAST(? AS integer) * 2, CAST(? AS numeric)" << true << 21 << QStringList{"   -1.5000"}
            << QStringList{"42.0000", "-1.5000"};
        QTest::newRow("NULL answer") << "SELECT CAST(NULL AS numeric)" << false << 0 << QStringList{} << QStringList{};
        QTest::newRow("text answer") << "SELECT 'abc'" << false << 0 << QStringList{} << QStringList{};
        // 200 nines are a valid numeric for the server, so the refusal has to come from the side
        // that reads the answer.
        QTest::newRow("answer longer than its buffer is refused, not cut")
            << "SELECT CAST(repeat('9', 200) AS numeric)" << false << 0 << QStringList{} << QStringList{};
        QTest::newRow("no row") << "SELECT 1 WHERE false" << false << 0 << QStringList{} << QStringList{};
        QTest::newRow("server error") << "SELECT 1 / CAST(? AS numeric)" << false << 0 << QStringList{"0"}
                                      << QStringList{};
    }

    void answers()
    {
        QFETCH(QString, statement);
        QFETCH(bool, hasMode);
        QFETCH(int, mode);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        // A failing row has no figures to count. One column fits each failing statement in the
        // table, so a wrong column count is never the cause of the failure.
        const int columns = expected.isEmpty() ? 1 : int(expected.size());
        std::unique_ptr<OdbcCall> call = prepared(statement, hasMode, int(arguments.size()), columns);
        // Holds for the failing rows too: their failure has to come from run(), not from
        // prepare().
        QVERIFY(call);

        const ServerReply<QList<Figure>> reply = call->run(mode, arguments);
        if (expected.isEmpty()) {
            QCOMPARE(reply.status, ServerReply<QList<Figure>>::Status::Failed);
            QVERIFY(!reply.error.isEmpty());
        } else {
            QVERIFY2(reply.ok(), qPrintable(reply.error));
            QCOMPARE(texts(reply.row), expected);
        }
    }

    // The cursor is closed after every run, a failed one too, so the same call runs again.
    void runsAgainAfterAFailure()
    {
        std::unique_ptr<OdbcCall> call = prepared("SELECT 1 / CAST(? AS numeric)", false, 1, 1);
        QVERIFY(call);
        const auto failed = call->run(0, {"0"});
        QCOMPARE(failed.status, ServerReply<QList<Figure>>::Status::Failed);
        QVERIFY2(failed.error.contains("division by zero"), qPrintable(failed.error));
        for (const char* divisor : {"4", "8"}) {
            const auto answered = call->run(0, {divisor});
            QVERIFY2(answered.ok(), qPrintable(answered.error));
        }
        // 1 / 8 = 0.125, shown with four decimals. Comparing the figure proves that the run after
        // the failure also reads its own answer.
        QCOMPARE(texts(call->run(0, {"8"}).row), QStringList{"0.1250"});
    }

    void refusesBadShapes()
    {
        QString error;
        QVERIFY(!OdbcCall::prepare(nullptr, "SELECT 1", false, 0, 1, &error));
        QVERIFY(!error.isEmpty());
        // The text in error is still there from the refusal above, so only the null result counts
        // here.
        QVERIFY(!OdbcCall::prepare(connection(), "SELECT 1", false, OdbcCall::maxArguments + 1, 1, &error));
        std::unique_ptr<OdbcCall> call = prepared("SELECT CAST(? AS numeric)", false, 1, 1);
        QVERIFY(call);
        // The call was prepared for one argument and gets none; the mismatch is reported as a
        // failed reply.
        QCOMPARE(call->run(0, {}).status, ServerReply<QList<Figure>>::Status::Failed);
    }
};

QTEST_GUILESS_MAIN(tst_OdbcCall)
#include "tst_OdbcCall.moc"
