/*
 * Compares the connection strings that OdbcConnectionString::build writes, and the messages that
 * scrubbed cleans, with fixed texts; no driver or server takes part. build works with the dialect
 * that ServerDialect::forLine picks from the line's kind and driver name, so its rows test the two
 * together. The whole string is compared, so a changed order of attributes fails as well as a
 * wrong quote.
 */
#include "server/odbc/OdbcConnectionString.h"
#include "server/odbc/ServerDialect.h"

#include <QTest>

using namespace pu::server;

// The connection string keeps every value one attribute value, translates "host,port" per
// driver, and nothing the driver says shows the password.
class tst_OdbcConnectionString : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<ServerLine::Kind>("kind");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("driver");

        // Spaces around the server, account and password are dropped. Host, port and user go into
        // pqopt as libpq options, while the password keeps its own PWD attribute. The empty driver
        // name leaves the choice to the kind of server.
        QTest::newRow("postgres with port")
            << ServerLine::Kind::PostgreSql << " db.local,5433 "
            << " ALICE "
            << "secret "
            << "DRIVER={PostgreSQL Unicode};PWD={secret};"
               "pqopt={host='db.local' port='5433' dbname='pu' user='ALICE' connect_timeout='10'};CommLog=0;Debug=0;"
            << QString();
        QTest::newRow("sql server without port")
            << ServerLine::Kind::SqlServer << "db.local"
            << "ALICE"
            << "secret"
            << "DRIVER={FreeTDS};SERVER={db.local};DATABASE={pu};UID={ALICE};PWD={secret};"
               "TDS_Version=7.4;ClientCharset=UTF-8;"
            << QString();
        // FreeTDS takes the port as an attribute of its own, without the space that followed the
        // comma.
        QTest::newRow("sql server port")
            << ServerLine::Kind::SqlServer << "10.0.0.5, 1433"
            << "ALICE"
            << "secret"
            << "DRIVER={FreeTDS};SERVER={10.0.0.5};Port={1433};DATABASE={pu};UID={ALICE};PWD={secret};"
               "TDS_Version=7.4;ClientCharset=UTF-8;"
            << QString();
        // Inside braces only a closing brace is special and is doubled: p;w}d{=x becomes
        // {p;w}}d{=x}. The semicolon and the opening brace stay as they are.
        QTest::newRow("semicolons and braces stay one value")
            << ServerLine::Kind::SqlServer << "h"
            << "A;B{C}"
            << "p;w}d{=x"
            << "DRIVER={FreeTDS};SERVER={h};DATABASE={pu};UID={A;B{C}}};PWD={p;w}}d{=x};"
               "TDS_Version=7.4;ClientCharset=UTF-8;"
            << QString();
        // The user passes through two layers: libpq's quoting puts a backslash before the quote
        // and the backslash, then the braces around pqopt double the closing brace. The password
        // sits outside pqopt and gets the second layer only.
        QTest::newRow("libpq quotes, backslashes and braces stay one value")
            << ServerLine::Kind::PostgreSql << "h"
            << "O'B\\{C}"
            << "p;w}d"
            << "DRIVER={PostgreSQL Unicode};PWD={p;w}}d};"
               "pqopt={host='h' dbname='pu' user='O\\'B\\\\{C}}' connect_timeout='10'};CommLog=0;Debug=0;"
            << QString();
        // Without the backslash the quote after A would end the user, and the rest would be read
        // as a second host option.
        QTest::newRow("an option look-alike stays inside the user")
            << ServerLine::Kind::PostgreSql << "h"
            << "A' host='evil"
            << "p"
            << "DRIVER={PostgreSQL Unicode};PWD={p};"
               "pqopt={host='h' dbname='pu' user='A\\' host=\\'evil' connect_timeout='10'};CommLog=0;Debug=0;"
            << QString();
        // This driver wants the port after a comma within SERVER, and gets the encryption
        // attributes in place of the FreeTDS ones.
        QTest::newRow("Microsoft's driver, port after a comma")
            << ServerLine::Kind::SqlServer << "db.local, 1433"
            << "ALICE"
            << "secret"
            << "DRIVER={ODBC Driver 18 for SQL Server};SERVER={db.local,1433};DATABASE={pu};UID={ALICE};"
               "PWD={secret};Encrypt=yes;TrustServerCertificate=no;"
            << " ODBC Driver 18 for SQL Server ";
        // A name other than FreeTDS gets the same attributes as Microsoft's driver.
        QTest::newRow("a driver name with a brace stays one value")
            << ServerLine::Kind::SqlServer << "h"
            << "A"
            << "p"
            << "DRIVER={My}};Driver};SERVER={h};DATABASE={pu};UID={A};PWD={p};Encrypt=yes;TrustServerCertificate=no;"
            << "My};Driver";
        // The name is matched without regard to case and written in its usual spelling.
        QTest::newRow("FreeTDS named as such")
            << ServerLine::Kind::SqlServer << "h"
            << "A"
            << "p"
            << "DRIVER={FreeTDS};SERVER={h};DATABASE={pu};UID={A};PWD={p};TDS_Version=7.4;ClientCharset=UTF-8;"
            << "freetds";
    }

    void build()
    {
        QFETCH(QString, driver);
        QFETCH(ServerLine::Kind, kind);
        QFETCH(QString, server);
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        ServerLine line{kind, server, QStringLiteral(" pu ")};
        // Must be set before forLine reads the line, as the driver name decides the dialect.
        line.driver = driver;
        QCOMPARE(OdbcConnectionString::build(ServerDialect::forLine(line), line, account, password), expected);
    }

    void scrubbed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");

        // The echoed value has its brace doubled, so searching for the password p;w}d would not
        // find it. The attribute has to be read to its single closing brace; stopping at the first
        // semicolon would leave w}}d in the message.
        QTest::newRow("echoed braced attribute") << "bad string DRIVER={X};PWD={p;w}}d};UID={A}"
                                                 << "p;w}d"
                                                 << "bad string DRIVER={X};PWD=****;UID={A}";
        // The attribute is masked by its key, in any case, even though its value is not the
        // password given.
        QTest::newRow("echoed plain attribute") << "pwd=hunter2;UID=A"
                                                << "other"
                                                << "PWD=****;UID=A";
        QTest::newRow("password quoted in a message") << "password \"s3cret\" refused"
                                                      << "s3cret"
                                                      << "password \"****\" refused";
        // Replacing each e would give "Login fail****d", which hides the message and protects
        // little.
        QTest::newRow("one-letter password leaves the message readable") << "Login failed"
                                                                         << "e"
                                                                         << "Login failed";
    }

    void scrubbed()
    {
        QFETCH(QString, text);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QCOMPARE(OdbcConnectionString::scrubbed(text, password), expected);
    }
};

QTEST_GUILESS_MAIN(tst_OdbcConnectionString)
#include "tst_OdbcConnectionString.moc"
