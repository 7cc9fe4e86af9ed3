// Median time of the recalculation that follows adding a solid content to a calculated PU
// resin OH calculation, with 10 and with 100 rows after adding (as many conversions by
// PU_OH), beside the floors measured in the same run: on PostgreSQL ONE libpq prepared
// statement of the same set-returning SQL the program sends (the strongest floor), as many
// libpq prepared calls of pu_oh sent in one pipeline, and as many serial ones; on the
// embedded server the backend's own puOh. On PostgreSQL on loopback, and
// through a proxy that delays every piece of data by 0.5 ms and by 5 ms each way, which also
// counts the round trips of one recalculation.
// Then the median time of one committed entry (an OH value) in a resin mixture of 30
// components on the PostgreSQL server on loopback, beside its floor: one libpq prepared call
// of pu_oh.
// Usage: calc_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "calc/MixtureCalculation.h"
#include "calc/SolidContentCalculation.h"
#include "server/ArgumentWidths.h"
#include "server/Converter.h"
#include "server/ServerConnector.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/odbc/BatchStatement.h"

#include "BenchAccount.h"
#include "DelayProxy.h"
#include "LibpqConnection.h"
#include "TakingTurns.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::server;

namespace {

constexpr int rowsAfterAdding = 100;
constexpr int mixtureComponents = 30;
constexpr int entryRounds = 1000;

std::vector<double> medianMilliseconds(const std::vector<std::function<bool()>>& contenders, int warmUp = 10,
                                       int rounds = 100)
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

// A calculated table of `rows` - 1 rows (100 %, then rows - 1 % ... 2 %; OH value 100 at
// 100 %), and one round: add 1 % (every row recalculated by the server), then take it out
// again.
class Recalculation
{
public:
    Recalculation(CalcServer& server, int rows)
        : m_rows(rows),
          m_table(ProductKind::resin()),
          m_calculation(m_table),
          m_converter(server, [] { std::fprintf(stderr, "server lost\n"); })
    {
        for (int sc = rows - 1; sc >= 2; --sc)
            m_calculation.addSolidContent(Figure(sc), m_converter);
        m_calculation.select(0);
        m_ready = m_calculation.process(1, Figure(100), m_converter) == SolidContentCalculation::Outcome::Done
            && m_table.size() == rows - 1;
    }

    bool round()
    {
        if (!m_ready || m_calculation.addSolidContent(Figure(1), m_converter) != SolidContentCalculation::Outcome::Done)
            return false;
        const bool ok = m_table.size() == m_rows && m_table.row(m_rows - 1).ohew == Figure(56100);
        m_calculation.removeRow(m_table.indexOf(Figure(1)));
        return ok;
    }

    // The texts one round sends, row by row (mode 1, then the figures at the widths of a
    // recalculation, blanks dropped): the rows as they stand, then the new 1 % row.
    std::vector<std::array<QByteArray, 4>> sentArguments() const
    {
        std::vector<OhFigures> given;
        for (const SolidContentRow& r : m_table.rows())
            given.push_back({r.ohvalue, r.oh, r.ohew});
        given.push_back({Figure(1), Figure(), Figure()});
        std::vector<std::array<QByteArray, 4>> out;
        for (const OhFigures& g : given) {
            const QStringList texts = ArgumentWidths::puOh(g, CalcServer::Widths::Recalculation).values;
            out.push_back(
                {"1", texts[0].trimmed().toLatin1(), texts[1].trimmed().toLatin1(), texts[2].trimmed().toLatin1()});
        }
        return out;
    }

private:
    int m_rows;
    SolidContentCursor m_table;
    SolidContentCalculation m_calculation;
    Converter m_converter;
    bool m_ready = false;
};

// The program's set-returning statement of PU_OH as libpq takes it: its placeholders numbered.
QByteArray setReturningStatement()
{
    const QString text = BatchStatement::text(BatchStatement::Form::SetReturning, BatchStatement::puOh());
    QByteArray out;
    int placeholder = 0;
    for (const QChar c : text) {
        if (c == u'?')
            out += '$' + QByteArray::number(++placeholder);
        else
            out += char(c.toLatin1());
    }
    return out;
}

// The parameters of that statement for the rows: the mode, then one array text per figure.
std::vector<QByteArray> arrayParameters(const std::vector<std::array<QByteArray, 4>>& arguments)
{
    std::vector<QByteArray> out{"1", "{", "{", "{"};
    for (std::size_t r = 0; r < arguments.size(); ++r) {
        for (std::size_t f = 1; f < 4; ++f)
            out[f] += (r > 0 ? "," : "") + arguments[r][f];
    }
    for (std::size_t f = 1; f < 4; ++f)
        out[f] += '}';
    return out;
}

// One execution of the prepared set-returning statement; true when it answered `rows` rows.
bool oneStatement(PGconn* conn, const std::vector<QByteArray>& parameters, int rows)
{
    const char* values[4];
    for (std::size_t i = 0; i < 4; ++i)
        values[i] = parameters[i].constData();
    PGresult* result = PQexecPrepared(conn, "pu_oh_rows", 4, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == rows;
    PQclear(result);
    return ok;
}

// The prepared pu_oh call once per row, every call sent before the first answer is read
// (libpq's pipeline mode): one round trip for them all, the server's work row by row.
bool pipelined(PGconn* conn, const std::vector<std::array<QByteArray, 4>>& arguments)
{
    if (!PQenterPipelineMode(conn))
        return false;
    bool ok = true;
    for (const auto& a : arguments) {
        const char* values[4] = {a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData()};
        ok = ok && PQsendQueryPrepared(conn, "pu_oh", 4, values, nullptr, nullptr, 0);
    }
    ok = ok && PQpipelineSync(conn);
    for (std::size_t i = 0; ok && i < arguments.size(); ++i) {
        PGresult* result = PQgetResult(conn);
        ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
        PQclear(result);
        ok = ok && PQgetResult(conn) == nullptr; // the end of that call's results
    }
    PGresult* sync = PQgetResult(conn);
    ok = ok && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    return PQexitPipelineMode(conn) && ok;
}

// A resin mixture of 30 components, each with a quantity and an OH value converted by the
// server, its totals shown. One round: the last component's OH value entered (150 and 250 in
// turn) and committed, as the entry box commits it: one PU_OH call, then the totals.
class MixtureEntry
{
public:
    explicit MixtureEntry(CalcServer& server)
        : m_cursor(ProductKind::resin()),
          m_calculation(m_cursor),
          m_converter(server, [] { std::fprintf(stderr, "server lost\n"); })
    {
        using Outcome = MixtureCalculation::Outcome;
        m_ready = true;
        for (int i = 1; i <= mixtureComponents; ++i) {
            // ADD, then the OH value typed: its first digit ends the row's initial state.
            m_ready = m_ready && m_calculation.add(QStringLiteral("Component %1").arg(i), Figure(i)) == Outcome::Done
                && m_calculation.endInitialState() == Outcome::Done
                && m_calculation.process(1, Figure(100 + i), m_converter) == Outcome::Done;
        }
        m_ready = m_ready && m_cursor.size() == mixtureComponents && m_calculation.current() == mixtureComponents - 1;
    }

    bool round()
    {
        m_high = !m_high;
        const int ohvalue = m_high ? 250 : 150;
        if (!m_ready || m_calculation.process(1, Figure(ohvalue), m_converter) != MixtureCalculation::Outcome::Done)
            return false;
        const ComponentRow& row = m_cursor.row(mixtureComponents - 1);
        return row.ohvalue == Figure(ohvalue) && row.ohew == *Figure::parse(m_high ? u"224.4" : u"374")
            && m_calculation.totals().of(m_calculation.kind().field(1)).displayCode() == 1;
    }

private:
    MixtureCursor m_cursor;
    MixtureCalculation m_calculation;
    Converter m_converter;
    bool m_ready = false;
    bool m_high = false;
};

// The floor of one entry: one prepared pu_oh call with the texts the commit sends (mode 1,
// the OH value and the row's other two figures at the widths of a calculation), 150 and 250
// in turn.
class PreparedEntry
{
public:
    explicit PreparedEntry(PGconn* conn) : m_conn(conn)
    {
        for (const auto& [ohvalue, oh, ohew] : {std::array<const char16_t*, 3>{u"150", u"7.5758", u"224.4"},
                                                std::array<const char16_t*, 3>{u"250", u"4.5455", u"374"}}) {
            m_figures.push_back({*Figure::parse(ohvalue), *Figure::parse(oh), *Figure::parse(ohew)});
            const ArgumentWidths::Texts texts = ArgumentWidths::puOh(m_figures.back(), CalcServer::Widths::Calculation);
            std::vector<QByteArray> parameters{"1"};
            for (const QString& text : texts.values)
                parameters.push_back(text.toLatin1());
            m_parameters.push_back(std::move(parameters));
        }
    }

    bool round()
    {
        m_next = 1 - m_next;
        return LibpqConnection::callPrepared(m_conn, "pu_oh", m_parameters[size_t(m_next)]);
    }
    // The same call through the program's backend, without the mixture.
    bool backendRound(CalcServer& server)
    {
        m_next = 1 - m_next;
        return server.puOh(1, m_figures[size_t(m_next)], CalcServer::Widths::Calculation).ok();
    }

private:
    PGconn* m_conn;
    std::vector<OhFigures> m_figures;
    std::vector<std::vector<QByteArray>> m_parameters;
    int m_next = 0;
};

void print(const char* what, double value, const char* unit = "ms")
{
    std::printf("  %-52s %9.3f %s\n", what, value, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BenchAccount bench = BenchAccount::make(argc, argv, u'C');
    if (!bench.ini)
        return 2;
    const QSettings& ini = *bench.ini;
    const QString& account = bench.name;
    const QString& password = bench.password;

    // PostgreSQL, on loopback and through the delay proxy: the recalculations of 10 and 100 rows
    // by the program's client, beside as many libpq prepared calls on a connection of the same
    // account that takes the same way.
    const QString host = ini.value("server/host").toString();
    const auto serverPort = static_cast<std::uint16_t>(ini.value("server/port").toInt());
    struct Network
    {
        const char* name;
        std::chrono::microseconds delay;
        int warmUp;
        int rounds;
    };
    const Network networks[] = {{"loopback", std::chrono::microseconds(0), 10, 100},
                                {"+0.5 ms each way", std::chrono::microseconds(500), 3, 21},
                                {"+5 ms each way", std::chrono::microseconds(5000), 2, 11}};
    bool failed = false;
    std::vector<double> entryTimes;
    for (const Network& network : networks) {
        std::unique_ptr<DelayProxy> proxy;
        std::uint16_t port = serverPort;
        if (network.delay.count() > 0) {
            proxy = std::make_unique<DelayProxy>(host.toStdString(), serverPort, network.delay);
            port = proxy->port();
        }
        const ServerLine line{ServerLine::Kind::PostgreSql, QStringLiteral("%1,%2").arg(host).arg(port),
                              ini.value("server/database").toString()};
        ServerConnector::Result pg = ServerConnector::connect(line, account, password, QDir::temp());
        if (!pg.server) {
            std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(pg.error));
            return 1;
        }
        PGconn* conn = LibpqConnection::open(ini, account, password, port);
        if (!conn)
            return 1;
        PQclear(PQprepare(conn, "pu_oh", "SELECT * FROM pu_oh($1, $2, $3, $4)", 4, nullptr));
        const auto libpqCalls = [conn](const std::vector<std::array<QByteArray, 4>>& arguments) {
            for (const auto& a : arguments) {
                if (!LibpqConnection::callPrepared(conn, "pu_oh", {a.begin(), a.end()}))
                    return false;
            }
            return true;
        };
        PQclear(PQprepare(conn, "pu_oh_rows", setReturningStatement().constData(), 4, nullptr));
        Recalculation of10(*pg.server, 10);
        Recalculation of100(*pg.server, rowsAfterAdding);
        // The floors send the texts the program sends.
        const auto arguments10 = of10.sentArguments();
        const auto arguments100 = of100.sentArguments();
        const auto arrays10 = arrayParameters(arguments10);
        const auto arrays100 = arrayParameters(arguments100);
        // In pairs of 10 and 100 rows: the program, one statement, the pipeline, serial calls.
        std::vector<std::function<bool()>> contenders{[&] { return of10.round(); },
                                                      [&] { return of100.round(); },
                                                      [&] { return oneStatement(conn, arrays10, 10); },
                                                      [&] { return oneStatement(conn, arrays100, rowsAfterAdding); },
                                                      [&] { return pipelined(conn, arguments10); },
                                                      [&] { return pipelined(conn, arguments100); },
                                                      [&] { return libpqCalls(arguments10); },
                                                      [&] { return libpqCalls(arguments100); }};
        constexpr std::size_t timed = 8;
        // The backend's batch alone, with the figures the recalculation of 100 rows sends.
        std::vector<OhFigures> given100;
        for (const auto& a : arguments100)
            given100.push_back({*Figure::parse(QString::fromLatin1(a[1])), *Figure::parse(QString::fromLatin1(a[2])),
                                *Figure::parse(QString::fromLatin1(a[3]))});
        const auto backendBatch = [&] {
            const auto reply = pg.server->puOhRows(1, given100, CalcServer::Widths::Recalculation);
            return reply.ok() && reply.row.size() == given100.size();
        };
        contenders.push_back(backendBatch);
        if (!proxy)
            contenders.push_back([&] { return bareCalls(*pg.server); });
        const std::vector<double> times = medianMilliseconds(contenders, network.warmUp, network.rounds);

        // The round trips of one round of each, counted by the proxy.
        std::array<long, timed> trips{};
        trips.fill(-1);
        if (proxy) {
            for (std::size_t i = 0; i < trips.size(); ++i) {
                const long before = proxy->roundTrips();
                contenders[i]();
                trips[i] = proxy->roundTrips() - before;
            }
        }
        if (!proxy) {
            // One entry in a mixture of 30 components, and its floor, in microseconds.
            MixtureEntry entry(*pg.server);
            PreparedEntry prepared(conn);
            entryTimes
                = TakingTurns::medianMicroseconds({[&] { return entry.round(); }, [&] { return prepared.round(); },
                                                   [&] { return prepared.backendRound(*pg.server); }},
                                                  network.warmUp, entryRounds);
        }
        PQfinish(conn);
        pg.server.reset();

        std::printf("PostgreSQL, %s: recalculation after ALT%%, median of %d rounds\n", network.name, network.rounds);
        const char* floors[] = {"one libpq statement, the same SQL", "libpq pipeline of pu_oh calls",
                                "libpq pu_oh calls one after another"};
        for (std::size_t k = 0; k < 2; ++k) {
            const int rows = k == 0 ? 10 : rowsAfterAdding;
            char what[80];
            std::snprintf(what, sizeof what, "recalculation of %d rows (ODBC backend)", rows);
            print(what, times[k]);
            if (proxy)
                std::printf("  %-52s %9ld\n", "  its round trips", trips[k]);
            for (std::size_t f = 0; f < 3; ++f) {
                const std::size_t at = 2 * (f + 1) + k;
                std::snprintf(what, sizeof what, "floor: %s", floors[f]);
                print(what, times[at]);
                const char* goal = f != 0 || k != 1 ? "" : proxy ? " (goal 1.10 or less)" : " (goal 1.30 or less)";
                std::snprintf(what, sizeof what, "  ratio%s", goal);
                print(what, times[k] / times[at], "");
                if (proxy)
                    std::printf("  %-52s %9ld\n", "  its round trips", trips[at]);
            }
        }
        print("for comparison: the backend's puOhRows of 100 rows", times[timed]);
        print("  ratio to one libpq statement", times[timed] / times[3], "");
        if (!proxy)
            print("for comparison: 100 x the backend's puOh", times[timed + 1]);
        failed = failed || times[0] < 0;
    }
    std::fflush(stdout);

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
    Recalculation onEmbedded(*embedded.server, rowsAfterAdding);
    const std::vector<double> embeddedTimes
        = medianMilliseconds({[&] { return onEmbedded.round(); }, [&] { return bareCalls(*embedded.server); }});
    // What the mixture adds to its call: the same entry where the call costs little.
    MixtureEntry embeddedEntry(*embedded.server);
    PreparedEntry direct(nullptr); // its backend calls only
    const std::vector<double> embeddedEntryTimes = TakingTurns::medianMicroseconds(
        {[&] { return embeddedEntry.round(); }, [&] { return direct.backendRound(*embedded.server); }}, 10,
        entryRounds);

    std::printf("Embedded: recalculation of %d solid contents after ALT%%, median of 100 rounds\n", rowsAfterAdding);
    print("recalculation (goal under 5 ms)", embeddedTimes[0]);
    print("floor: 100 x the backend's puOh", embeddedTimes[1]);
    print("ratio (goal 1.30 or less)", embeddedTimes[0] / embeddedTimes[1], "");
    std::printf("One committed entry in a mixture of %d components, median of %d rounds\n", mixtureComponents,
                entryRounds);
    std::printf(" PostgreSQL\n");
    print("entry: OH value committed (ODBC backend)", entryTimes[0], "us");
    print("floor: 1 x libpq prepared pu_oh", entryTimes[1], "us");
    print("ratio (goal 1.30 or less)", entryTimes[0] / entryTimes[1], "");
    print("for comparison: 1 x the backend's puOh", entryTimes[2], "us");
    std::printf(" embedded, for comparison\n");
    print("entry: OH value committed", embeddedEntryTimes[0], "us");
    print("1 x the backend's puOh", embeddedEntryTimes[1], "us");
    failed = failed || embeddedTimes[0] < 0 || entryTimes[0] < 0 || entryTimes[2] < 0 || embeddedEntryTimes[0] < 0;
    return failed ? 1 : 0;
}
