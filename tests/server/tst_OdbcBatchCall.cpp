/*
 * Runs the batch forms of PU_OH and PU_NCO through one PostgreSQL session and holds their answers
 * against OdbcCall, which sends one row at a time. initTestCase opens that session in m_db, and
 * the tests that talk to the server take its raw ODBC handle from connection(), so m_db must be
 * open before they prepare anything. The choice of form, the statement texts and the array text
 * are checked as plain values, without the server. Figures are compared as four-decimal texts
 * throughout.
 */
#include "TestBackends.h"
#include "server/odbc/BatchStatement.h"
#include "server/odbc/OdbcBatchCall.h"
#include "server/odbc/OdbcCall.h"

#include <sql.h>
#include <sqlext.h>

#include <QSqlDriver>
#include <QTest>

using namespace pu::core;
using namespace pu::server;

using Form = BatchStatement::Form;
// addColumn and QFETCH carry their cells as meta-types, so both column types are declared here, at
// file scope and ahead of their first use in a data table.
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(std::optional<unsigned long>)

// The batch forms of the conversions: which one a peer gets, the statements' texts, and the
// array and set-returning forms run through psqlODBC against the PostgreSQL server (the array
// form is SQL Server's, which cannot run here; psqlODBC binds arrays to the call the same way).
class tst_OdbcBatchCall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    // Owns the session whose handle the prepared calls use. Declared after m_backend, so it is
    // destroyed before the backend it came from.
    QSqlDatabase m_db;

    // handle() answers a QVariant by value and constData() points into it, so the pointer is read
    // within the same expression, before the temporary goes. The driver keeps ownership: the
    // result is good only while m_db stays open.
    void* connection() const { return *static_cast<void* const*>(m_db.driver()->handle().constData()); }

    // Answers null when prepare refuses, with the reason written to the test log; callers check
    // the pointer before they run it.
    std::unique_ptr<OdbcBatchCall> prepared(Form form, const QString& statement, int figures, int columns)
    {
        QString error;
        std::unique_ptr<OdbcBatchCall> call
            = OdbcBatchCall::prepare(connection(), form, statement, figures, columns, std::chrono::seconds(5), &error);
        if (!call)
            qWarning("not prepared: %s", qPrintable(error));
        return call;
    }

    // Rows of PU_OH in mode 1: OH value 100, 99, ... down, as the fixed-width texts they travel as.
    static std::vector<QStringList> ohRows(int count)
    {
        std::vector<QStringList> rows;
        // Only the OH value changes from row to row. Counts above 100 run past zero into negative
        // values: with 250 rows, row 101 carries 0 and the last one 100 - 249 = -149.
        for (int i = 0; i < count; ++i)
            rows.push_back({Figure(100 - i).toFixed(10, 4).value(), QStringLiteral("     0.0000"),
                            QStringLiteral("       0.0000")});
        return rows;
    }

    static QStringList texts(const QList<Figure>& figures)
    {
        QStringList out;
        for (const Figure& figure : figures)
            out << figure.toText(4);
        return out;
    }

    // What one call per row answers: the reference every batch must equal.
    std::vector<QStringList> oneByOne(int mode, const std::vector<QStringList>& rows)
    {
        QString error;
        std::unique_ptr<OdbcCall> call
            = OdbcCall::prepare(connection(), QStringLiteral("{call PU_OH(?,?,?,?)}"), true, 3, 3, &error);
        std::vector<QStringList> out;
        for (const QStringList& row : rows) {
            // If the call could not be prepared, every row gets the prepare error as its failed
            // reply, so the result still has one entry per row.
            const auto reply = call ? call->run(mode, row) : ServerReply<QList<Figure>>::failed(error);
            // A failure becomes a row of one text, the error. It cannot equal a row of three
            // figures, so the comparison fails and prints the server's message.
            out.push_back(reply.ok() ? texts(reply.row) : QStringList{reply.error});
        }
        return out;
    }

private slots:
    // Qt Test runs this once before the tests and runs none of them if it fails. The session
    // belongs to a fresh account, not to the administrator, so the batches run with an account's
    // own rights.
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

    // PostgreSQL always takes its set-returning statement; SQL Server's driver decides.
    void formFor_data()
    {
        QTest::addColumn<ServerLine::Kind>("kind");
        QTest::addColumn<std::optional<unsigned long>>("reported");
        QTest::addColumn<Form>("form");
        using K = ServerLine::Kind;
        // The same reported value gives SQL Server the row-by-row form further down; here it must
        // make no difference.
        QTest::newRow("PostgreSQL") << K::PostgreSql << std::optional<unsigned long>(SQL_PAS_NO_SELECT)
                                    << Form::SetReturning;
        // SQL_PAS_BATCH promises a separate result set for each parameter set, which ties every
        // answer to the row that asked. The other values, and no value, fall back to single calls.
        QTest::newRow("SQL Server, a result set per row")
            << K::SqlServer << std::optional<unsigned long>(SQL_PAS_BATCH) << Form::ParameterArrays;
        QTest::newRow("SQL Server, all rows in one set")
            << K::SqlServer << std::optional<unsigned long>(SQL_PAS_NO_BATCH) << Form::RowByRow;
        QTest::newRow("SQL Server, no arrays with results")
            << K::SqlServer << std::optional<unsigned long>(SQL_PAS_NO_SELECT) << Form::RowByRow;
        QTest::newRow("SQL Server, the driver does not say")
            << K::SqlServer << std::optional<unsigned long>() << Form::RowByRow;
    }

    void formFor()
    {
        QFETCH(ServerLine::Kind, kind);
        QFETCH(std::optional<unsigned long>, reported);
        QFETCH(Form, form);
        QCOMPARE(BatchStatement::formFor(kind, reported), form);
    }

    void statementTexts_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<bool>("resin");
        QTest::addColumn<QString>("text");
        // One placeholder for the mode and one per figure: 1 + 3 for PU_OH, 1 + 2 for PU_NCO.
        QTest::newRow("PU_OH with arrays") << Form::ParameterArrays << true << "{call PU_OH(?,?,?,?)}";
        QTest::newRow("PU_NCO with arrays") << Form::ParameterArrays << false << "{call PU_NCO(?,?,?)}";
        QTest::newRow("PU_NCO row by row") << Form::RowByRow << false << "{call PU_NCO(?,?,?)}";
        // Each figure column travels as one array, so the statement keeps four placeholders
        // however many rows are sent. SQL promises no row order by itself: WITH ORDINALITY numbers
        // the rows as they are unnested and ORDER BY g.n brings the answers back in that order.
        QTest::newRow("PU_OH set-returning")
            << Form::SetReturning << true
            << "SELECT r.ohvalue, r.oh, r.ohew FROM (SELECT CAST(? AS integer) AS mode) AS m, "
               "unnest(CAST(? AS numeric[]), CAST(? AS numeric[]), CAST(? AS numeric[])) WITH ORDINALITY "
               "AS g(ohvalue, oh, ohew, n), LATERAL PU_OH(m.mode, g.ohvalue, g.oh, g.ohew) AS r ORDER BY g.n";
        QTest::newRow("PU_NCO set-returning")
            << Form::SetReturning << false
            << "SELECT r.nco, r.ncoew FROM (SELECT CAST(? AS integer) AS mode) AS m, "
               "unnest(CAST(? AS numeric[]), CAST(? AS numeric[])) WITH ORDINALITY AS g(nco, ncoew, n), "
               "LATERAL PU_NCO(m.mode, g.nco, g.ncoew) AS r ORDER BY g.n";
    }

    void statementTexts()
    {
        QFETCH(Form, form);
        QFETCH(bool, resin);
        QFETCH(QString, text);
        QCOMPARE(BatchStatement::text(form, resin ? BatchStatement::puOh() : BatchStatement::puNco()), text);
    }

    void arrayText()
    {
        // Starts with old content, as a buffer kept from an earlier run would, to show that it is
        // replaced and not appended to.
        std::vector<char> text{'x', 'y'};
        const std::vector<QStringList> rows{{"1", "  12.5000"}, {"2", "-0.0001 "}, {"3", "0.0000"}};
        // Column 1 is taken and its padding dropped: 7 + 7 + 6 characters, two commas and two
        // braces make 24. The vector holds 25, as the closing zero byte is stored but not counted
        // in the result.
        QCOMPARE(BatchStatement::arrayText(rows, 1, text), size_t(24));
        QCOMPARE(QByteArray(text.data()), "{12.5000,-0.0001,0.0000}");
        QCOMPARE(text.size(), size_t(25));
        // Without rows no column is read, and the result is an empty array, not an empty text.
        QCOMPARE(BatchStatement::arrayText({}, 0, text), size_t(2));
        QCOMPARE(QByteArray(text.data()), "{}");
    }

    // Each form answers exactly what one call per row answers, in the rows' order, for any
    // number of rows: the buffers follow the count from run to run.
    void answersAsOneCallPerRow_data()
    {
        // RowByRow has no place here, as prepare refuses it; refusesBadShapes checks that.
        QTest::addColumn<Form>("form");
        QTest::newRow("parameter arrays") << Form::ParameterArrays;
        QTest::newRow("set-returning") << Form::SetReturning;
    }

    void answersAsOneCallPerRow()
    {
        QFETCH(Form, form);
        std::unique_ptr<OdbcBatchCall> call = prepared(form, BatchStatement::text(form, BatchStatement::puOh()), 3, 3);
        QVERIFY(call);
        // One prepared call serves all four counts. Going from 100 to 1 would show rows left over
        // from the larger run, and 250 needs more room than any run before it.
        for (int count : {100, 1, 7, 250}) {
            const std::vector<QStringList> rows = ohRows(count);
            const auto reply = call->run(1, rows);
            QVERIFY2(reply.ok(), qPrintable(reply.error));
            std::vector<QStringList> answered;
            for (const QList<Figure>& row : reply.row)
                answered.push_back(texts(row));
            QCOMPARE(answered, oneByOne(1, rows));
        }
        // The first and a later row, by the relations (OH % = OH value x 1700 / 56100).
        const auto reply = call->run(1, ohRows(100));
        // Fixed numbers catch a mistake that the batch and the single calls share. For OH value
        // 100: 100 x 1700 / 56100 = 3.0303 and 56100 / 100 = 561. The last of 100 rows has OH
        // value 1, hence 0.0303 and 56100.
        QCOMPARE(texts(reply.row.front()), QStringList({"100.0000", "3.0303", "561.0000"}));
        QCOMPARE(texts(reply.row.back()), QStringList({"1.0000", "0.0303", "56100.0000"}));
        QVERIFY(call->run(1, {}).ok());
    }

    // One failed row fails the batch, with no answers; the call runs again afterwards.
    void failsAsAWhole_data() { answersAsOneCallPerRow_data(); }

    void failsAsAWhole()
    {
        QFETCH(Form, form);
        std::unique_ptr<OdbcBatchCall> call = prepared(form, BatchStatement::text(form, BatchStatement::puOh()), 3, 3);
        QVERIFY(call);
        const auto failed = call->run(7, ohRows(5)); // PU_OH has no mode 7
        QCOMPARE(failed.status, ServerReply<std::vector<QList<Figure>>>::Status::Failed);
        QVERIFY(failed.row.empty());
        QVERIFY2(failed.error.contains("mode"), qPrintable(failed.error));
        // Uses the same statement again, so a failed run must leave no open result behind that
        // would block the next one.
        const auto again = call->run(1, ohRows(5));
        QVERIFY2(again.ok(), qPrintable(again.error));
        QCOMPARE(again.row.size(), size_t(5));
    }

    // An answer that does not pair one row with each row sent is refused, never read shifted.
    void answersMustMatchTheRows_data()
    {
        // Each statement takes a mode and two arrays and answers two columns, so it prepares
        // normally and only its rows are wrong. For the three rows sent, the first answers 3 x 2 =
        // 6 and the second 2; the third answers three, each with a NULL where a figure belongs.
        QTest::addColumn<QString>("statement");
        QTest::newRow("a row answered twice")
            << "SELECT g.v, g.v FROM (SELECT CAST(? AS integer) AS mode) AS m, unnest(CAST(? AS numeric[]), "
               "CAST(? AS numeric[])) AS g(v, w), generate_series(1, 2)";
        QTest::newRow("a row not answered")
            << "SELECT g.v, g.w FROM (SELECT CAST(? AS integer) AS mode) AS m, unnest(CAST(? AS numeric[]), "
               "CAST(? AS numeric[])) WITH ORDINALITY AS g(v, w, n) WHERE g.n > 1";
        QTest::newRow("an answer not a figure")
            << "SELECT g.v, NULL FROM (SELECT CAST(? AS integer) AS mode) AS m, unnest(CAST(? AS numeric[]), "
               "CAST(? AS numeric[])) AS g(v, w)";
    }

    void answersMustMatchTheRows()
    {
        QFETCH(QString, statement);
        std::unique_ptr<OdbcBatchCall> call = prepared(Form::SetReturning, statement, 2, 2);
        QVERIFY(call);
        const auto reply = call->run(1, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
        QCOMPARE(reply.status, ServerReply<std::vector<QList<Figure>>>::Status::Failed);
        QVERIFY(reply.row.empty());
        QVERIFY(!reply.error.isEmpty());
    }

    // Each refused prepare differs from the accepted one below in one argument besides the
    // timeout, so that argument is the cause: the form, the connection or the number of figures.
    void refusesBadShapes()
    {
        QString error;
        const QString call = BatchStatement::text(Form::ParameterArrays, BatchStatement::puNco());
        QVERIFY(!OdbcBatchCall::prepare(connection(), Form::RowByRow, call, 2, 2, std::chrono::seconds(1), &error));
        QVERIFY(!OdbcBatchCall::prepare(nullptr, Form::ParameterArrays, call, 2, 2, std::chrono::seconds(1), &error));
        QVERIFY(!OdbcBatchCall::prepare(connection(), Form::ParameterArrays, call, OdbcCall::maxArguments + 1, 2,
                                        std::chrono::seconds(1), &error));
        // The local variable hides the method of the same name, hence the this->.
        std::unique_ptr<OdbcBatchCall> prepared = this->prepared(Form::ParameterArrays, call, 2, 2);
        QVERIFY(prepared);
        // The width of a row is known only at run time, so one text where two were prepared gives
        // a failed reply instead of a null call.
        QCOMPARE(prepared->run(1, {{"1"}}).status, ServerReply<std::vector<QList<Figure>>>::Status::Failed);
    }
};

// Gives the tests a QCoreApplication, which Qt needs to load its SQL driver plugins, and no
// display.
QTEST_GUILESS_MAIN(tst_OdbcBatchCall)
#include "tst_OdbcBatchCall.moc"
