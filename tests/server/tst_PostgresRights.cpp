/*
 * Runs SQL as an ordinary account and checks what the server itself lets through or refuses.
 * initTestCase makes two accounts, the one under test and a neighbour, and opens m_db as the
 * first; stored times and the neighbour's row are read back over the administrator's connection.
 * Accounts and records live on from one test to the next, and Qt Test runs the slots in the order
 * they are declared. That order matters: the count of one record needs writesItsOwnRecords to come
 * before the other inserts, and neighbourUntouched has to follow the refused attempts it looks
 * back on.
 */
#include "TestBackends.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// What an account may do on the PostgreSQL server, tried over a plain connection of its own
// rather than through the program's client: read its own account row, write its own journal
// records, run the conversions; nothing else.
class tst_PostgresRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    // Both names are put between quotes in the SQL texts below as they are, so they must not
    // contain a quote themselves.
    QString m_account;
    QString m_neighbour;
    QSqlDatabase m_db;

    // For statements whose rows do not matter: the query ends with this function, and the caller
    // keeps only success and the error text. *error is overwritten on success as well.
    bool runs(const QString& statement, QString* error = nullptr)
    {
        QSqlQuery query(m_db);
        const bool ok = query.exec(statement);
        if (error)
            *error = query.lastError().text();
        return ok;
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_backend = TestBackend::postgres(&error);
        QVERIFY2(m_backend, qPrintable(error));
        m_account = TestBackend::freshAccount();
        m_neighbour = TestBackend::freshAccount();
        // The two accounts get different third arguments, and seesOnlyItsOwnRow expects the 1 back
        // in column l, so the rows can be told apart.
        QVERIFY(m_backend->createAccount(m_account, "secret", 1));
        QVERIFY(m_backend->createAccount(m_neighbour, "other", 0));
        m_db = m_backend->accountDatabase(m_account, "secret", &error);
        QVERIFY2(m_db.isOpen(), qPrintable(error));
    }

    void seesOnlyItsOwnRow()
    {
        QSqlQuery query(m_db);
        // There is no WHERE clause on purpose of the check: two accounts exist at least, and the
        // single row that comes back has to be the server's own restriction.
        QVERIFY2(query.exec("SELECT code, l FROM sys_project"), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), m_account);
        QCOMPARE(query.value(1).toInt(), 1);
        QVERIFY(!query.next());
    }

    void writesItsOwnRecords()
    {
        QString error;
        // The code is taken from the role that logged in, in upper case, which is the form the
        // account name is compared in.
        QVERIFY2(runs("INSERT INTO sys_record (code, login) VALUES (upper(session_user), LOCALTIMESTAMP)", &error),
                 qPrintable(error));
        // Exactly one, because no other login record of this account has been written at this
        // point; recordTimesAreTheServers adds the next.
        QCOMPARE(m_backend->recordCount(m_account, "login"), 1);
    }

    // Whatever time the account sends, the record holds the server's.
    void recordTimesAreTheServers_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("sent");
        QTest::newRow("login in the past") << "login"
                                           << "'2001-01-01 00:00:00'";
        QTest::newRow("logout in the future") << "logout"
                                              << "'2099-12-31 23:59:59'";
    }
    void recordTimesAreTheServers()
    {
        QFETCH(QString, column);
        QFETCH(QString, sent);
        QString error;
        QVERIFY2(runs(QString("INSERT INTO sys_record (code, %1) VALUES (upper(session_user), %2)").arg(column, sent),
                      &error),
                 qPrintable(error));
        // The account may not read sys_record, as refused_data shows, so the administrator's
        // connection looks up what was stored.
        QSqlQuery query(m_backend->adminDatabase());
        QVERIFY(query.exec(
            QString("SELECT count(*) FROM sys_record WHERE code = '%1' AND %2 = %3").arg(m_account, column, sent)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        // The count of 0 above would also come out if the column had been left NULL, so a time
        // within the last minute is asked for as well. LOCALTIMESTAMP is the server's clock on
        // both sides, and the clock of the machine running the test plays no part.
        QVERIFY(query.exec(QString("SELECT count(*) FROM sys_record WHERE code = '%1' AND %2 BETWEEN "
                                   "LOCALTIMESTAMP - interval '1 minute' AND LOCALTIMESTAMP")
                               .arg(m_account, column)));
        QVERIFY(query.next());
        // Not exactly 1: the login record from writesItsOwnRecords may fall within the same
        // minute.
        QVERIFY(query.value(0).toInt() >= 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("statement");
        // An error is required, not just an empty result. A policy that silently filtered the rows
        // away would let this SELECT run, and refused() would report that. {self} and {other} are
        // filled in there.
        QTest::newRow("another account's row, by the table") << "SELECT * FROM sys_account WHERE code = '{other}'";
        // Differs from the insert that is allowed in the code alone, so the refusal has to depend
        // on the row and not on the table.
        QTest::newRow("a record in another's name")
            << "INSERT INTO sys_record (code, login) VALUES ('{other}', LOCALTIMESTAMP)";
        QTest::newRow("its own faillock, through the view")
            << "UPDATE sys_project SET faillock = 0 WHERE code = '{self}'";
        QTest::newRow("its own faillock, in the table") << "UPDATE sys_account SET faillock = 0 WHERE code = '{self}'";
        QTest::newRow("its own language") << "UPDATE sys_project SET l = 0";
        // Without a WHERE clause this covers the account's own records too: it may add to the
        // journal but not read it.
        QTest::newRow("reading the journal") << "SELECT * FROM sys_record";
        QTest::newRow("removing its records") << "DELETE FROM sys_record";
        QTest::newRow("creating an account") << "SELECT pu_create_account('INTRUDER', 'x', 0)";
        QTest::newRow("unlocking itself") << "SELECT pu_lock_account('{self}', false)";
        QTest::newRow("creating a table") << "CREATE TABLE mine (x int)";
    }

    void refused()
    {
        QFETCH(QString, statement);
        QString error;
        statement.replace("{self}", m_account).replace("{other}", m_neighbour);
        QVERIFY2(!runs(statement, &error), "the statement ran");
        // The wording is checked so that a misspelt column or a missing table, which also fails,
        // does not pass for a refusal of rights.
        QVERIFY2(error.contains("permission denied") || error.contains("row-level security"), qPrintable(error));
    }

    void neighbourUntouched()
    {
        // The insert in refused_data that names this account must have left no record behind.
        QCOMPARE(m_backend->recordCount(m_neighbour, "login"), 0);
        QSqlQuery query(m_backend->adminDatabase());
        QVERIFY(query.exec(QString("SELECT faillock FROM sys_account WHERE code = '%1'").arg(m_neighbour)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_PostgresRights)
#include "tst_PostgresRights.moc"
