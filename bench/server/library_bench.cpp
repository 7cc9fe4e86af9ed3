// The team library under load on the throwaway PostgreSQL server: a library of 100,000
// published versions, then 200 accounts at once, each logging in and, for a few rounds,
// publishing, browsing by name, searching "where used" and taking a version, through the
// program's client (OdbcCalcServer's library). Beside each operation, the same statements
// through libpq from 200 other connections at once (the floor). Then browsing all 100,000
// versions, the client beside one libpq SELECT of the same rows. Prints p50 and p99 of each,
// the errors, and the versions lost or duplicated.
// Usage: library_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "server/ServerConnector.h"
#include "server/TeamLibrary.h"
#include "server/odbc/OdbcLibrary.h"

#include "LibpqConnection.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using namespace pu::core;
using namespace pu::server;

namespace {

// Also the number of sessions held open at one moment in each load phase, so the server must
// accept this many beside the admin connection.
constexpr int kAccounts = 200;
constexpr int kRounds = 5;
// The SQL in seed() spells the same 25000 out, in generate_series and in the modulo of the
// component names. Change them together, or blendOf will name components that were not seeded.
constexpr int kSeedEntries = 25000; // x 4 versions = 100,000
using Clock = std::chrono::steady_clock;

// The values index both Timings::ms and kOpNames, so a new operation goes before OpCount and its
// name to the same place in kOpNames. Login is timed once per account, the others once per round.
enum Op { Login, Publish, Browse, WhereUsed, Take, OpCount };
const char* const kOpNames[] = {"log in", "publish", "browse by name", "where used", "take"};

// One instance is shared by all threads of a load phase. The mutex guards the vectors, while
// errors is atomic and is raised without the lock.
struct Timings
{
    std::mutex mutex;
    std::vector<double> ms[OpCount];
    std::atomic<int> errors{0};
    void add(Op op, double value)
    {
        std::lock_guard lock(mutex);
        ms[op].push_back(value);
    }
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Returns milliseconds and hands the outcome back through ok, so a failed call is timed like a
// good one. Callers nest it in Timings::add, where it finishes before add takes the lock, so
// waiting for other threads' entries is not part of the measured time.
template <class F>
double timed(F&& f, bool* ok)
{
    const auto start = Clock::now();
    *ok = f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// For statements whose rows are not needed. An INSERT or ANALYZE ends in COMMAND_OK and a SELECT
// in TUPLES_OK, so both count as success.
bool exec(PGconn* conn, const char* sql)
{
    PGresult* r = PQexec(conn, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message belongs to the result, so it has to be printed before PQclear frees it.
    if (!ok)
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

// 25,000 names of the five kinds with 4 versions each, 3 rows a version; the blends' and
// workspaces' components name the resins.
bool seed(PGconn* admin)
{
    // The order matters: versions are made from the entries already in the table, and rows from
    // the versions. The && stops at the first statement that fails. This gives 5,000 names of each
    // kind and 300,000 rows. ANALYZE comes last so that the planner's statistics describe the
    // filled tables.
    return exec(admin,
                "INSERT INTO lib_entry (kind, name) SELECT 1 + g % 5, 'Seed ' || g "
                "FROM generate_series(1, 25000) g")
        && exec(admin,
                "INSERT INTO lib_version (entry_id, version, author, published, comment) "
                "SELECT e.id, v, 'SEEDER', LOCALTIMESTAMP(0), 'seeded' FROM lib_entry e, generate_series(1, 4) v")
        && exec(admin,
                "INSERT INTO lib_row (version_id, seq, part, description, mode, sc, quantity, ohvalue, oh, "
                "ohew, nco, ncoew, infsw, initsw, appmode) "
                "SELECT v.id, s, 0, 'Seed ' || (1 + (v.id * 7 + s) % 25000), 1, 100 - s, 10 * s, 56.1, 1.7, "
                "1000, 0, 0, 0, 0, 0 FROM lib_version v, generate_series(1, 3) s")
        && exec(admin, "ANALYZE lib_entry; ANALYZE lib_version; ANALYZE lib_row");
}

// The content depends only on account and round, so the client and the libpq floor publish and
// search for the same components. Account 2 in round 1 gets 2 * 31 + 1 * 7 = 69, hence Seed 70, 71
// and 72, names that seed() has put in the library.
LibraryContent blendOf(int account, int round)
{
    LibraryContent content;
    for (int i = 0; i < 3; ++i) {
        LibraryRow row;
        row.desc = QStringLiteral("Seed %1").arg(1 + (account * 31 + round * 7 + i) % kSeedEntries);
        row.quantity = 10 + i;
        row.ohvalue = 56;
        content.rows.push_back(row);
    }
    return content;
}

// Pads to four digits, so account 7 is LB0007. Both load phases log in under these names.
QString accountName(int i) { return QStringLiteral("LB%1").arg(i, 4, 10, QLatin1Char('0')); }

// The operations through the program's client, one account's rounds.
void clientRounds(const ServerLine& line, int account, Timings& timings)
{
    QTemporaryDir folder;
    // Declared outside the timed lambda because the connection made there serves all the rounds
    // below. It comes after folder, so it is destroyed before the folder is removed.
    ServerConnector::Result connected;
    bool loggedIn = false;
    timings.add(Login,
                timed(
                    [&] {
                        connected = ServerConnector::connect(line, accountName(account), QStringLiteral("secret"),
                                                             QDir(folder.path()));
                        // The login time covers connecting, finding the library and recording the
                        // login, which the floor matches with its INSERT into sys_record.
                        return connected.server && connected.server->library() && connected.server->recordLogin().ok();
                    },
                    &loggedIn));
    if (!loggedIn) {
        timings.errors += kRounds * OpCount;
        return;
    }
    // The library belongs to connected.server, so this reference is good only while connected
    // lives.
    TeamLibrary& library = *connected.server->library();
    for (int round = 0; round < kRounds; ++round) {
        bool ok = false;
        const LibraryContent blend = blendOf(account, round);
        // Filled inside the timed publish and read by the take at the end of the round, so each
        // round fetches the version it has just published.
        qint64 published = 0;
        timings.add(Publish,
                    timed(
                        [&] {
                            const auto r
                                = library.publish(LibraryKind::ResinBlend, QStringLiteral("Load %1").arg(account),
                                                  QStringLiteral("round %1").arg(round), blend);
                            published = r.value.id;
                            return r.ok();
                        },
                        &ok));
        timings.errors += !ok;
        LibraryQuery byName;
        // Spreads the accounts over the seeded names: account 0 asks for Seed 1, account 199 for
        // Seed 19304.
        byName.name = QStringLiteral("Seed %1").arg(1 + account * 97);
        timings.add(Browse, timed([&] { return library.browse(byName).ok(); }, &ok));
        timings.errors += !ok;
        LibraryQuery used;
        used.usedComponent = blend.rows[0].desc;
        timings.add(WhereUsed, timed([&] { return library.browse(used).ok(); }, &ok));
        timings.errors += !ok;
        timings.add(Take, timed([&] { return library.content(published).ok(); }, &ok));
        timings.errors += !ok;
    }
}

// The same statements through libpq: publishing by the server's function, the browse and its
// where-used form, and the statement of a take.
void libpqRounds(const QSettings& ini, int account, Timings& timings)
{
    PGconn* conn = nullptr;
    bool loggedIn = false;
    timings.add(Login,
                timed(
                    [&] {
                        conn = LibpqConnection::open(ini, accountName(account), QStringLiteral("secret"));
                        return conn
                            && exec(conn,
                                    "INSERT INTO sys_record (code, login) "
                                    "VALUES (upper(session_user), LOCALTIMESTAMP)");
                    },
                    &loggedIn));
    if (!loggedIn) {
        // A login can also fail after the connection was made, when the INSERT is refused, so the
        // connection is closed here too.
        if (conn)
            PQfinish(conn);
        timings.errors += kRounds * OpCount;
        return;
    }
    // Ends in a WHERE clause, so both browse statements add their own conditions with AND.
    const QString columns = QStringLiteral("v.id, e.kind, e.name, v.version, v.author, v.published, v.comment, "
                                           "v.retracted FROM lib_version v JOIN lib_entry e ON e.id = v.entry_id "
                                           "WHERE v.retracted = 0");
    // strpos finds the text anywhere in the name, so answers differ greatly in size. Account 0's
    // "Seed 1" matches every seeded name whose number begins with 1, which is 11,111 of the
    // 25,000.
    const QByteArray byName = (QStringLiteral("SELECT ") + columns
                               + QStringLiteral(" AND strpos(e.name, $1) > 0 ORDER BY e.kind, e.name, v.version DESC"))
                                  .toUtf8();
    // The component must match exactly here. EXISTS lists a version once, even if several of its
    // rows name the component.
    const QByteArray used
        = (QStringLiteral("SELECT ") + columns
           + QStringLiteral(" AND e.kind IN (3, 4, 5) AND EXISTS (SELECT 1 FROM lib_row r WHERE r.version_id = v.id "
                            "AND r.part <> 1 AND r.description = $1) ORDER BY e.kind, e.name, v.version DESC"))
              .toUtf8();
    bool ready = true;
    for (const auto& [name, sql] : std::vector<std::pair<const char*, QByteArray>>{
             {"publish", "SELECT pu_lib_publish($1::integer, $2, $3, '', '', 0, $4::json)"},
             {"byname", byName},
             {"used", used},
             {"take",
              "SELECT v.resin_name, v.curing_name, v.er, r.part, r.description, r.mode, r.sc, r.quantity, "
              "r.ohvalue, r.oh, r.ohew, r.nco, r.ncoew, r.infsw, r.initsw, r.appmode FROM lib_version v "
              "JOIN lib_row r ON r.version_id = v.id WHERE v.id = $1 ORDER BY r.seq"}}) {
        // Prepared before the rounds and outside any timing, so the floor measures execution
        // alone. With no parameter types given, the server infers them from the statement.
        PGresult* r = PQprepare(conn, name, sql.constData(), 0, nullptr);
        ready = ready && PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    // Runs a prepared statement with text parameters and returns its success and the first field
    // of the first row, which is empty if no row came back. Only the publish uses that field.
    const auto run = [&](const char* name, const std::vector<QByteArray>& values) {
        std::vector<const char*> p;
        for (const QByteArray& v : values)
            p.push_back(v.constData());
        PGresult* r = PQexecPrepared(conn, name, int(p.size()), p.data(), nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        // Copies the field, since PQgetvalue points into the result that the next line frees.
        QByteArray first = ok && PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        return std::pair{ok, first};
    };
    for (int round = 0; ready && round < kRounds; ++round) {
        bool ok = false;
        const LibraryContent blend = blendOf(account, round);
        QByteArray published;
        timings.add(Publish,
                    timed(
                        [&] {
                            auto [answered, id] = run("publish",
                                                      {"3", QStringLiteral("Floor %1").arg(account).toUtf8(),
                                                       QByteArray("round"), OdbcLibrary::rowsJson(blend).toUtf8()});
                            // The id stays as the text the server sent and goes back unchanged as
                            // the parameter of the take.
                            published = id;
                            return answered;
                        },
                        &ok));
        timings.errors += !ok;
        timings.add(
            Browse,
            timed([&] { return run("byname", {QStringLiteral("Seed %1").arg(1 + account * 97).toUtf8()}).first; },
                  &ok));
        timings.errors += !ok;
        timings.add(WhereUsed, timed([&] { return run("used", {blend.rows[0].desc.toUtf8()}).first; }, &ok));
        timings.errors += !ok;
        timings.add(Take, timed([&] { return run("take", {published}).first; }, &ok));
        timings.errors += !ok;
    }
    if (!ready)
        timings.errors += kRounds * OpCount;
    PQfinish(conn);
}

// Starts one thread per account and returns when the last has ended. Because of the joins, the two
// load phases do not overlap and the timings can afterwards be read without the lock.
void together(const std::function<void(int)>& work)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < kAccounts; ++i)
        threads.emplace_back(work, i);
    for (std::thread& t : threads)
        t.join();
}

// Versions of the load's names that are missing or twice: every name must have exactly
// kRounds versions, numbered 1 to kRounds.
int lostOrDuplicated(PGconn* admin, const char* prefix)
{
    // Each row of the answer is one name that breaks the rule. Versions 1, 2, 3, 3, 5 pass the
    // count and the maximum but have only 4 distinct numbers; 1, 2, 3, 4, 6 fail on the maximum.
    const QByteArray sql = QByteArray("SELECT count(*) FROM lib_entry e JOIN lib_version v ON v.entry_id = e.id "
                                      "WHERE e.name LIKE '")
        + prefix + "%' GROUP BY e.id HAVING count(*) <> " + QByteArray::number(kRounds)
        + " OR count(DISTINCT v.version) <> " + QByteArray::number(kRounds) + " OR max(v.version) <> "
        + QByteArray::number(kRounds);
    PGresult* r = PQexec(admin, sql.constData());
    const int bad = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
    PQclear(r);
    // A name that was never stored forms no group in the first query, so the names are counted too
    // and those short of kAccounts are added. The result counts names, and is -1 if either query
    // failed.
    const QByteArray names = QByteArray("SELECT count(*) FROM lib_entry WHERE name LIKE '") + prefix + "%'";
    r = PQexec(admin, names.constData());
    const int count = PQresultStatus(r) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(r, 0, 0)).toInt() : -1;
    PQclear(r);
    return bad < 0 || count < 0 ? -1 : bad + (kAccounts - count);
}

void print(const char* who, Timings& t)
{
    for (int op = 0; op < OpCount; ++op)
        std::printf("  %-8s %-15s p50 %8.2f ms   p99 %8.2f ms   (%zu calls)\n", who, kOpNames[op],
                    percentile(t.ms[op], 0.50), percentile(t.ms[op], 0.99), t.ms[op].size());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: library_bench SERVER_INI\n");
        return 2;
    }
    const QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    PGconn* admin = LibpqConnection::openAdmin(ini);
    if (!admin || !seed(admin))
        return 1;
    for (int i = 0; i < kAccounts; ++i)
        if (!LibpqConnection::createAccount(ini, accountName(i), QStringLiteral("secret")))
            return 1;
    ServerLine line;
    line.kind = ServerLine::Kind::PostgreSql;
    // The server is given as host and port joined by a comma.
    line.server = ini.value("server/host").toString() + QLatin1Char(',') + ini.value("server/port").toString();
    line.database = ini.value("server/database").toString();

    Timings client;
    Timings floor;
    // The client goes first, so the floor runs over a library that already holds the client's
    // versions, up to 200 * 5 = 1,000 more.
    together([&](int i) { clientRounds(line, i, client); });
    together([&](int i) { libpqRounds(ini, i, floor); });
    std::printf("team library, %d accounts at once, %d rounds each, over 100,000 versions:\n", kAccounts, kRounds);
    print("client", client);
    print("libpq", floor);
    std::printf("  errors: client %d, libpq %d; versions lost or duplicated: client %d, libpq %d\n",
                client.errors.load(), floor.errors.load(), lostOrDuplicated(admin, "Load "),
                lostOrDuplicated(admin, "Floor "));

    // Browsing everything, one after the other, 11 times each.
    QTemporaryDir folder;
    ServerConnector::Result reader
        = ServerConnector::connect(line, accountName(0), QStringLiteral("secret"), QDir(folder.path()));
    PGconn* plain = LibpqConnection::open(ini, accountName(1), QStringLiteral("secret"));
    if (!reader.server || !plain)
        return 1;
    std::vector<double> ours;
    std::vector<double> theirs;
    size_t listed = 0;
    const char* all = "SELECT v.id, e.kind, e.name, v.version, v.author, v.published, v.comment, v.retracted "
                      "FROM lib_version v JOIN lib_entry e ON e.id = v.entry_id WHERE v.retracted = 0 "
                      "ORDER BY e.kind, e.name, v.version DESC";
    // The two take turns within one loop, so a change in the machine's load during the run falls
    // on both alike.
    for (int i = 0; i < 11; ++i) {
        bool ok = false;
        ours.push_back(timed(
            [&] {
                // An empty query sets no filter. The number listed includes what both load phases
                // published, so it can exceed the 100,000 seeded.
                const auto r = reader.server->library()->browse({});
                listed = r.value.size();
                return r.ok();
            },
            &ok));
        theirs.push_back(timed(
            [&] {
                // PQexec returns once the whole answer has been received, so the time includes the
                // transfer of all rows, though none is read here.
                PGresult* r = PQexec(plain, all);
                const bool answered = PQresultStatus(r) == PGRES_TUPLES_OK;
                PQclear(r);
                return answered;
            },
            &ok));
    }
    const double p50ours = percentile(ours, 0.5);
    const double p50theirs = percentile(theirs, 0.5);
    std::printf("browse all (%zu versions): client p50 %.1f ms, libpq SELECT p50 %.1f ms: %.2fx\n", listed, p50ours,
                p50theirs, p50ours / p50theirs);
    std::fflush(stdout);
    PQfinish(plain);
    PQfinish(admin);
    return 0;
}
