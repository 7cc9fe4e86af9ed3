// A second copy of the program for the store's tests:
//   store_table_child hold <path> shared|exclusive   opens the table, says "ready", waits for a line
//   store_table_child churn <folder> <seed>          saves, deletes and compacts t03 until killed,
//                                                    saying "B <op> <name> <version>" before and
//                                                    "C" after each change
#include "CrashModel.h"

#include "store/DbfTable.h"
#include "store/MixtureTable.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>

using namespace pu::core;
using namespace pu::store;

namespace {

// Keeps the table open for as long as the caller needs it. If opening fails, the error's
// description is printed in place of "ready", and the exit code is 1.
int hold(const QString& path, const QString& how)
{
    const auto access = how == u"exclusive" ? DbfTable::Access::Exclusive : DbfTable::Access::Shared;
    auto table = DbfTable::open(path, access);
    std::printf("%s\n", table ? "ready" : qPrintable(table.error().describe()));
    // Output to a pipe is buffered, so without the flush the caller would wait for a word that is
    // still held here.
    std::fflush(stdout);
    std::string line;
    // Also returns at the end of the input, so the child does not stay behind when the caller
    // closes the pipe.
    std::getline(std::cin, line);
    return table ? 0 : 1;
}

int churn(const QString& folder, quint32 seed)
{
    auto table = MixtureTable::open(QDir(folder), Product::Resin, DbfTable::Access::Exclusive);
    if (!table) {
        std::printf("E %s\n", qPrintable(table.error().describe()));
        return 1;
    }
    // The same seed gives the same sequence of changes, so only the moment of the kill differs
    // between runs.
    QRandomGenerator random(seed);
    for (;;) {
        const int name = int(random.bounded(CrashModel::kNames));
        const int version = int(random.bounded(1000));
        const int choice = int(random.bounded(100));
        StoreStatus failed;
        // Out of 100 draws about 70 save, 20 delete and 10 compact. A save with version 6 writes
        // two components, one with version 8 writes none.
        if (choice < 70) {
            std::printf("B save %d %d\n", name, version);
            // Flushed before the change starts, so a kill in the middle leaves a "B" without its
            // "C", and the reader knows which change may be half done.
            std::fflush(stdout);
            failed = table.value()->replace(CrashModel::name(name), CrashModel::rows(version),
                                            CrashModel::totals(version));
        } else if (choice < 90) {
            std::printf("B delete %d 0\n", name);
            std::fflush(stdout);
            failed = table.value()->remove(CrashModel::name(name));
        } else {
            std::printf("B compact 0 0\n");
            std::fflush(stdout);
            failed = table.value()->compact();
        }
        // The status is empty on success. An error ends the loop with an "E" line, which sets it
        // apart from a kill.
        if (failed) {
            std::printf("E %s\n", qPrintable(failed->describe()));
            return 1;
        }
        std::printf("C\n");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four arguments, because the program's own name counts as the first.
    if (args.size() == 4 && args.at(1) == u"hold")
        return hold(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == u"churn")
        return churn(args.at(2), args.at(3).toUInt());
    std::fprintf(stderr, "usage: store_table_child hold <path> shared|exclusive | churn <folder> <seed>\n");
    return 2;
}
