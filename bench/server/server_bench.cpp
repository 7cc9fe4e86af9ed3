// Median round trip of one PU_OH call through OdbcCalcServer, beside the same call through
// each layer under it on the same server: a bare QODBC prepared query, the ODBC API straight
// (unixODBC and psqlODBC, texts in and out), and libpq's prepared statement (the floor); then
// the embedded backend.
// Usage: server_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "server/ServerConnector.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/odbc/OdbcCalcServer.h"
#include "server/odbc/OdbcConnectionString.h"
#include "server/odbc/ServerDialect.h"

#include "BenchAccount.h"
#include "LibpqConnection.h"
#include "TakingTurns.h"

#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pu::core;
using namespace pu::server;

namespace {

constexpr int warmUp = 200;
constexpr int rounds = 2000;

std::vector<double> medianMicroseconds(const std::vector<std::function<bool()>>& calls)
{
    return TakingTurns::medianMicroseconds(calls, warmUp, rounds);
}

// PU_OH prepared on an open ODBC connection with its arguments and answers bound once as text:
// the least any ODBC client pays for the call through this driver.
class RawOdbcCall
{
public:
    explicit RawOdbcCall(SQLHDBC connection)
    {
        // If no handle comes back, m_ready stays false and each later call answers false without
        // executing anything.
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_statement)))
            return;
        std::snprintf(m_texts[0], sizeof m_texts[0], "%s", "1");
        std::snprintf(m_texts[1], sizeof m_texts[1], "%s", "12.5000");
        std::snprintf(m_texts[2], sizeof m_texts[2], "%s", "0.0000");
        std::snprintf(m_texts[3], sizeof m_texts[3], "%s", "0.0000");
        m_ready = SQL_SUCCEEDED(SQLPrepareA(m_statement, (SQLCHAR*)"{call PU_OH(?,?,?,?)}", SQL_NTS));
        // ODBC counts parameters and columns from 1, hence the i + 1 here and the c + 1 below.
        // Since m_ready stands in the loop condition, the first failed binding ends both loops and
        // leaves the object unusable.
        for (SQLUSMALLINT i = 0; m_ready && i < 4; ++i) {
            m_lengths[i] = SQL_NTS;
            // Binding stores the addresses of m_texts[i] and m_lengths[i], not their contents; the
            // driver reads them at every SQLExecute. SQL_NTS as the length says the text ends at
            // its null byte.
            m_ready = SQL_SUCCEEDED(SQLBindParameter(m_statement, i + 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                     i == 0 ? SQL_INTEGER : SQL_VARCHAR, 31, 0, m_texts[i],
                                                     sizeof m_texts[i], &m_lengths[i]));
        }
        for (SQLUSMALLINT c = 0; m_ready && c < 3; ++c)
            m_ready = SQL_SUCCEEDED(
                SQLBindCol(m_statement, c + 1, SQL_C_CHAR, m_answers[c], sizeof m_answers[c], &m_answerLengths[c]));
    }
    // The statement belongs to a connection owned by somebody else, so this object has to be
    // destroyed before that connection closes.
    ~RawOdbcCall() { SQLFreeHandle(SQL_HANDLE_STMT, m_statement); }
    // A copy would free the same handle twice, and its statement would still point into the
    // buffers of the first object.
    RawOdbcCall(const RawOdbcCall&) = delete;
    RawOdbcCall& operator=(const RawOdbcCall&) = delete;

    bool operator()()
    {
        // Column 2 has to hold text: a NULL leaves SQL_NULL_DATA, which is negative, in
        // m_answerLengths[1], and an empty text leaves 0, so both count as a failed call.
        const bool ok = m_ready && SQL_SUCCEEDED(SQLExecute(m_statement)) && SQL_SUCCEEDED(SQLFetch(m_statement))
            && m_answerLengths[1] > 0;
        // SQL_CLOSE ends only the cursor and keeps the prepared statement and its bindings. With
        // the cursor left open, the next SQLExecute would be refused. It runs after a failed call
        // too.
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return ok;
    }

private:
    SQLHSTMT m_statement = SQL_NULL_HSTMT;
    bool m_ready = false;
    char m_texts[4][32] = {};
    SQLLEN m_lengths[4] = {};
    char m_answers[3][64] = {};
    SQLLEN m_answerLengths[3] = {};
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchAccount bench = BenchAccount::make(argc, argv, u'B');
    if (!bench.ini)
        return 2;
    const QSettings& ini = *bench.ini;
    const QString& account = bench.name;
    const QString& password = bench.password;

    // The same figures as the texts "12.5000", "0.0000" and "0.0000" that the other wire calls
    // send, so that all of them ask the server for the same calculation.
    const OhFigures given{*Figure::parse(u"12.5"), 0, 0};

    // Host and port are joined by a comma: localhost and 5432 become "localhost,5432".
    const ServerLine line{
        ServerLine::Kind::PostgreSql,
        QStringLiteral("%1,%2").arg(ini.value("server/host").toString(), ini.value("server/port").toString()),
        ini.value("server/database").toString()};
    ServerConnector::Result odbc = OdbcCalcServer::connect(line, account, password);
    if (!odbc.server) {
        std::fprintf(stderr, "odbc: %s\n", qPrintable(odbc.error));
        return 1;
    }
    PGconn* conn = LibpqConnection::open(ini, account, password);
    if (!conn)
        return 1;
    PGresult* prepared = PQprepare(conn, "pu_oh", "SELECT * FROM pu_oh($1, $2, $3, $4)", 4, nullptr);
    PQclear(prepared);
    // The same prepared call on a bare QODBC connection: what Qt and the ODBC driver cost
    // on their own, without our client around them.
    const QString bareName = QStringLiteral("bench_bare");
    QSqlDatabase bareDb = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), bareName);
    bareDb.setDatabaseName(OdbcConnectionString::build(ServerDialect::forKind(line.kind), line, account, password));
    if (!bareDb.open())
        return 1;
    // Held in an optional so that the query can be destroyed before its connection is removed,
    // while main is still running.
    std::optional<QSqlQuery> bare(std::in_place, bareDb);
    bare->setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Has to be set before the query is executed. Rows are then read once, front to back, and the
    // driver needs no scrollable cursor.
    bare->setForwardOnly(true);
    bare->prepare(QStringLiteral("{call PU_OH(?,?,?,?)}"));
    // The ODBC API on a connection of its own, so that no layer shares a session.
    const QString rawName = QStringLiteral("bench_raw");
    QSqlDatabase rawDb = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), rawName);
    rawDb.setDatabaseName(bareDb.databaseName());
    if (!rawDb.open())
        return 1;
    // The driver hands out its connection handle inside a QVariant, and constData points at the
    // stored SQLHDBC, which is copied out here. The handle stays the property of rawDb, so raw has
    // to go first.
    std::optional<RawOdbcCall> raw(std::in_place, *static_cast<SQLHDBC const*>(rawDb.driver()->handle().constData()));

    // The order of these calls fixes the indexes read from wire below: 0 bare QODBC, 1
    // OdbcCalcServer, 2 ODBC API, 3 libpq. Move a call and its index has to move too.
    const std::vector<double> wire = medianMicroseconds({
        [&] {
            bare->bindValue(0, 1);
            bare->bindValue(1, QStringLiteral("12.5000"));
            bare->bindValue(2, QStringLiteral("0.0000"));
            bare->bindValue(3, QStringLiteral("0.0000"));
            const bool ok = bare->exec() && bare->next() && !bare->value(1).toString().isEmpty();
            // Releases the result set but keeps the preparation, so the next turn only binds and
            // executes.
            bare->finish();
            return ok;
        },
        [&] { return odbc.server->puOh(1, given, CalcServer::Widths::Calculation).ok(); },
        [&] { return (*raw)(); },
        [&] {
            // All arguments go as null-terminated texts, which is why the lengths and formats may
            // be null; the last 0 asks for the answer as text as well.
            const char* values[] = {"1", "12.5000", "0.0000", "0.0000"};
            PGresult* result = PQexecPrepared(conn, "pu_oh", 4, values, nullptr, nullptr, 0);
            const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
            PQclear(result);
            return ok;
        },
    });
    PQfinish(conn);
    // Qt wants no query or QSqlDatabase copy left when a connection is removed; otherwise it warns
    // that the connection is still in use. So the query goes first, then the local handle, then
    // the name. The raw statement below follows the same order.
    bare.reset();
    bareDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(bareName);
    raw.reset();
    rawDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(rawName);
    const double bareMedian = wire[0];
    const double odbcMedian = wire[1];
    const double rawMedian = wire[2];
    const double libpqMedian = wire[3];

    // Declared before the embedded server, so it is destroyed after it: the folder is deleted only
    // once the server that works in it is gone.
    QTemporaryDir work;
    const QDir folder(work.path());
    if (EmbeddedAccounts::create(folder, account, password, 0, PasswordHasher({1, 8192}))
        != EmbeddedAccounts::Created) {
        std::fprintf(stderr, "embedded account not created\n");
        return 1;
    }
    ServerConnector::Result embedded
        = ServerConnector::connect({ServerLine::Kind::Embedded, {}, {}}, account, password, folder);
    if (!embedded.server) {
        std::fprintf(stderr, "embedded: %s\n", qPrintable(embedded.error));
        return 1;
    }
    // Measured alone, after the wire calls, so it takes no turns with them; the list has one entry
    // and its median is at index 0.
    const double embeddedMedian = medianMicroseconds(
        {[&] { return embedded.server->puOh(1, given, CalcServer::Widths::Calculation).ok(); }})[0];

    std::printf("PU_OH round trip, median of %d calls (the wire calls taking turns)\n", rounds);
    std::printf("  ODBC backend (QODBC, psqlODBC)  %8.1f us\n", odbcMedian);
    std::printf("  bare QODBC prepared call        %8.1f us\n", bareMedian);
    std::printf("  ODBC API, texts bound once      %8.1f us\n", rawMedian);
    std::printf("  libpq prepared (floor)          %8.1f us\n", libpqMedian);
    // With medians of 260 us for the backend and 200 us for the floor this prints 1.30, just
    // within the goal.
    std::printf("  ratio ODBC / floor              %8.2f   (goal 1.30 or less)\n", odbcMedian / libpqMedian);
    std::printf("  embedded backend                %8.1f us\n", embeddedMedian);
    // A negative median marks a failed measurement. The table is printed even then, and the exit
    // code tells a script that its figures don't count.
    return bareMedian < 0 || odbcMedian < 0 || rawMedian < 0 || libpqMedian < 0 || embeddedMedian < 0 ? 1 : 0;
}
