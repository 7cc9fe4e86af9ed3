// A copy of the program that publishes to the team library and takes from it until killed:
//   library_child embedded|postgres FOLDER SERVER DATABASE ACCOUNT PASSWORD
// Each round publishes a new version of the resin "Crash" whose comment holds its number of
// rows (1 to 23), then takes the newest version into the local t01 as "Taken". It says
// "ready" once logged in.
#include "server/ServerConnector.h"
#include "server/TeamLibrary.h"
#include "store/PublishedCalculation.h"
#include "store/SolidContentTable.h"

#include <QCoreApplication>

#include <cstdio>

using namespace pu::core;
using namespace pu::server;
using namespace pu::store;

namespace {

LibraryContent rowsOf(int count)
{
    std::vector<SolidContentRow> rows;
    for (int i = 0; i < count; ++i) {
        SolidContentRow row;
        row.mode = 1;
        row.sc = Figure(100 - i);
        row.ohvalue = Figure(count);
        rows.push_back(row);
    }
    return PublishedCalculation::of(rows);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        return 2;
    ServerLine line;
    line.kind = args[1] == u"postgres" ? ServerLine::Kind::PostgreSql : ServerLine::Kind::Embedded;
    line.server = args[3];
    line.database = args[4];
    const QDir folder(args[2]);
    ServerConnector::Result connected = ServerConnector::connect(line, args[5], args[6], folder);
    if (!connected.server || !connected.server->library()) {
        std::printf("E %s\n", qPrintable(connected.error));
        return 1;
    }
    TeamLibrary& library = *connected.server->library();
    auto table = SolidContentTable::open(folder, Product::Resin, DbfTable::Access::Shared);
    if (!table) {
        std::printf("E %s\n", qPrintable(table.error().describe()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        const int count = 1 + (round * 7) % 23;
        const auto published
            = library.publish(LibraryKind::Resin, QStringLiteral("Crash"), QString::number(count), rowsOf(count));
        if (!published.ok())
            return 1;
        const auto taken = library.content(published.value.id);
        if (!taken.ok()
            || table.value()->replace(QStringLiteral("Taken"), PublishedCalculation::singleProduct(taken.value)))
            return 1;
    }
}
