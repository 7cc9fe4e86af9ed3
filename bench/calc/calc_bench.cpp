// Median time of the recalculation that follows adding a solid content to a calculated
// PU resin OH calculation of 99 rows (100 conversions by PU_OH), beside the floor: 100 bare
// calls of the same server without the calculator (libpq's prepared statement on PostgreSQL,
// the backend's own puOh on the embedded server), measured in the same run.
// Usage: calc_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "calc/SolidContentCalculation.h"
#include "server/Converter.h"
#include "server/ServerConnector.h"
#include "server/embedded/EmbeddedAccounts.h"

#include "LibpqConnection.h"
#include "TakingTurns.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::server;

namespace {

constexpr int warmUp = 10;
constexpr int rounds = 100;
constexpr int rowsAfterAdding = 100;

std::vector<double> medianMilliseconds(const std::vector<std::function<bool()>>& contenders)
{
    std::vector<double> medians = TakingTurns::medianMicroseconds(contenders, warmUp, rounds);
    for (double& m : medians)
        if (m >= 0)
            m /= 1000;
    return medians;
}

// 100 bare calls of a backend, with the figures the recalculation sends.
bool bareCalls(CalcServer& server)
{
    for (int sc = 100; sc >= 1; --sc) {
        if (!server.puOh(1, OhFigures{Figure(sc), {}, {}}, CalcServer::Widths::Recalculation).ok())
            return false;
    }
    return true;
}

// A calculated table of 99 rows (100 %, 99 % ... 2 %; OH value 100 at 100 %), and one
// round: add 1 % (every row recalculated by the server), then take it out again.
class Recalculation
{
public:
    explicit Recalculation(CalcServer& server)
        : m_table(ProductKind::resin()),
          m_calculation(m_table),
          m_converter(server, [] { std::fprintf(stderr, "server lost\n"); })
    {
        for (int sc = 99; sc >= 2; --sc)
            m_calculation.addSolidContent(Figure(sc), m_converter);
        m_calculation.select(0);
        m_ready = m_calculation.process(1, Figure(100), m_converter) == SolidContentCalculation::Outcome::Done
            && m_table.size() == rowsAfterAdding - 1;
    }

    bool round()
    {
        if (!m_ready || m_calculation.addSolidContent(Figure(1), m_converter) != SolidContentCalculation::Outcome::Done)
            return false;
        const bool ok = m_table.size() == rowsAfterAdding && m_table.row(rowsAfterAdding - 1).ohew == Figure(56100);
        m_calculation.removeRow(m_table.indexOf(Figure(1)));
        return ok;
    }

private:
    SolidContentCursor m_table;
    SolidContentCalculation m_calculation;
    Converter m_converter;
    bool m_ready = false;
};

// The arguments of the 100 calls, as the recalculation sends them (mode 1, widths 10, 13, 13).
std::vector<std::array<QByteArray, 4>> recalculationArguments()
{
    std::vector<std::array<QByteArray, 4>> out;
    for (int sc = 100; sc >= 1; --sc) {
        const Figure ohvalue(sc);
        out.push_back({"1", ohvalue.toFixed(10, 4)->toLatin1(), Figure().toFixed(13, 4)->toLatin1(),
                       Figure().toFixed(13, 4)->toLatin1()});
    }
    return out;
}

void print(const char* what, double value, const char* unit = "ms")
{
    std::printf("  %-44s %9.3f %s\n", what, value, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SERVER_INI\n", argv[0]);
        return 2;
    }
    const QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    const QString account = QStringLiteral("C%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(9)).toUpper();
    const QString password = QStringLiteral("bench");
    if (!LibpqConnection::createAccount(ini, account, password)) {
        std::fprintf(stderr, "account not created\n");
        return 1;
    }

    // PostgreSQL: the program's client, then the floor on a libpq connection of the same account.
    const ServerLine line{
        ServerLine::Kind::PostgreSql,
        QStringLiteral("%1,%2").arg(ini.value("server/host").toString(), ini.value("server/port").toString()),
        ini.value("server/database").toString()};
    ServerConnector::Result pg = ServerConnector::connect(line, account, password, QDir::temp());
    if (!pg.server) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(pg.error));
        return 1;
    }
    PGconn* conn = LibpqConnection::open(ini, account, password);
    if (!conn)
        return 1;
    PQclear(PQprepare(conn, "pu_oh", "SELECT * FROM pu_oh($1, $2, $3, $4)", 4, nullptr));
    const auto arguments = recalculationArguments();
    const auto libpqCalls = [&] {
        for (const auto& a : arguments) {
            const char* values[] = {a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData()};
            PGresult* result = PQexecPrepared(conn, "pu_oh", 4, values, nullptr, nullptr, 0);
            const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
            PQclear(result);
            if (!ok)
                return false;
        }
        return true;
    };
    Recalculation onPostgres(*pg.server);
    const std::vector<double> pgTimes
        = medianMilliseconds({[&] { return onPostgres.round(); }, libpqCalls, [&] { return bareCalls(*pg.server); }});
    PQfinish(conn);

    // Embedded: the same recalculation, and the floor of 100 bare calls of the backend.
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
    Recalculation onEmbedded(*embedded.server);
    const std::vector<double> embeddedTimes
        = medianMilliseconds({[&] { return onEmbedded.round(); }, [&] { return bareCalls(*embedded.server); }});

    std::printf("Recalculation of %d solid contents after ALT%%, median of %d rounds\n", rowsAfterAdding, rounds);
    std::printf(" PostgreSQL\n");
    print("recalculation (ODBC backend)", pgTimes[0]);
    print("floor: 100 x libpq prepared pu_oh", pgTimes[1]);
    print("ratio (goal 1.30 or less)", pgTimes[0] / pgTimes[1], "");
    print("for comparison: 100 x the backend's puOh", pgTimes[2]);
    std::printf(" embedded\n");
    print("recalculation (goal under 5 ms)", embeddedTimes[0]);
    print("floor: 100 x the backend's puOh", embeddedTimes[1]);
    print("ratio (goal 1.30 or less)", embeddedTimes[0] / embeddedTimes[1], "");
    return pgTimes[0] < 0 || embeddedTimes[0] < 0 ? 1 : 0;
}
