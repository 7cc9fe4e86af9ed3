// Times the saved-mixture table on a t03 of 1,000,000 rows (100,000 mixtures of 9 components
// and a totals row) beside the floor of the same work done plainly on the file's bytes, and
// beside python3-dbfread listing the names.
//   store_bench [folder]   (default: a temporary folder; the file takes about 210 MB)
#include "BenchTables.h"

#include "store/DbfTable.h"
#include "store/MixtureTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace pu::core;
using namespace pu::store;

namespace {

constexpr int kMixtures = 100000;

using BenchTables::mixtureName;
using BenchTables::peakMegabytes;
using BenchTables::plainRead;
using BenchTables::resetPeak;

// Milliseconds of the fastest run, which is the one least disturbed by other work on the machine.
// The work is really done `times` times, so its side effects add up.
template <class F>
double bestOf(int times, F&& work)
{
    double best = 1e300;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The floor of a compaction: a plain copy of the file, synced.
void plainCopy(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
    // Truncating makes each repetition write the whole file again from empty.
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buffer(1 << 20);
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;)
        if (::write(out, buffer.data(), size_t(got)) != got)
            break;
    ::fdatasync(out);
    ::close(in);
    ::close(out);
}

// The version shifts only the quantities, so that each replacement differs from the one before:
// the first component has 10.01 in version 1 and 10.02 in version 2.
std::vector<ComponentRow> components(int version)
{
    std::vector<ComponentRow> rows;
    for (int i = 0; i < BenchTables::kComponents; ++i) {
        ComponentRow row;
        row.desc = QStringLiteral("组分 component %1").arg(i);
        row.mode = 1;
        row.quantity = Figure::fromRatio(1000 + i + version, 100);
        row.ohvalue = Figure::fromRatio(12345 + i, 100);
        row.oh = Figure::fromRatio(374, 100);
        row.ohew = Figure::fromRatio(45445, 100);
        rows.push_back(row);
    }
    return rows;
}

// Writes the big table.
bool build(const QString& path)
{
    // The table is local to this function, so it is gone before main opens the same file
    // exclusively again.
    auto table = DbfTable::openOrCreate(path, DbfTable::Access::Exclusive, MixtureTable::fields(Product::Resin));
    return table && BenchTables::appendMixtures(*table.value(), 0, kMixtures, kMixtures);
}

// The ratio says how many times its floor an operation takes: 300 ms over a floor of 100 ms prints
// 3.00.
void report(const char* what, double ms, double floorMs, const char* floorName)
{
    std::printf("%-34s %9.1f ms   %-22s %8.1f ms   ratio %5.2f\n", what, ms, floorName, floorMs, ms / floorMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = QDir(folder).filePath(QStringLiteral("t03.dbf"));
    // build opens an existing table if there is one, so the rows of an earlier run would stay and
    // the counts would be wrong.
    QFile::remove(path);

    QElapsedTimer timer;
    timer.start();
    if (!build(path)) {
        std::fprintf(stderr, "could not build %s\n", qPrintable(path));
        return 1;
    }
    std::printf("built %s: %d rows, %.1f MB, in %.1f s\n", qPrintable(path), kMixtures * (BenchTables::kComponents + 1),
                double(QFileInfo(path).size()) / 1e6, double(timer.elapsed()) / 1e3);

    auto table = MixtureTable::open(QDir(folder), Product::Resin, DbfTable::Access::Exclusive);
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(table.error().describe()));
        return 1;
    }
    MixtureTable& t03 = *table.value();
    // The shuffle leaves the last entry in its place, so this name stands at the very end of the
    // file, the farthest point for a search from the front.
    const QString last = mixtureName(kMixtures - 1);
    const QString middle = mixtureName(kMixtures / 2);
    plainRead(path); // warm the page cache
    const double readFloor = bestOf(5, [&] { plainRead(path); });
    // Read straight after the reset, the peak is simply the resident memory at this moment, the
    // base for the later figures.
    resetPeak();
    const double beforeOps = peakMegabytes();
    int names = 0;
    // Three runs, plus as many as the environment variable asks for: unset gives 3, and 4 gives 7.
    const double nameList = bestOf(qEnvironmentVariableIntValue("PU_BENCH_NAME_LISTS") + 3,
                                   [&] { names = int(t03.names().value().size()); });
    // Has to be read before the next reset, which would wipe out the peak of the name list.
    const double peakNameList = peakMegabytes();
    resetPeak();
    bool found = false;
    const double exists = bestOf(3, [&] { found = t03.exists(last).value(); });
    size_t loaded = 0;
    const double load = bestOf(3, [&] { loaded = t03.load(middle).value().size(); });
    int version = 0;
    // The three runs replace the same mixture with versions 1, 2 and 3. The compaction below is
    // reported as having 3 mixtures flagged, so a change to the number of runs must be carried
    // into that label.
    const double replace = bestOf(3, [&] { t03.replace(middle, components(++version), SavedMixtureTotals{}); });
    const double peakAfterScans = peakMegabytes();

    const QString copy = QDir(folder).filePath(QStringLiteral("copy.dbf"));
    // Taken before the compaction, so that the copy covers the file at the size the compaction
    // starts from.
    const double copyFloor = bestOf(3, [&] { plainCopy(path, copy); });
    QFile::remove(copy);
    // Runs only once, because a second compaction would find the flagged rows already gone.
    const double compact = bestOf(1, [&] { t03.compact(); });

    QProcess python;
    // Started before the process, so the time includes starting the interpreter and importing
    // dbfread.
    QElapsedTimer pythonTimer;
    pythonTimer.start();
    // The path is passed as an argument of its own, with no shell between, so spaces in it do no
    // harm. The set reduces the 10 rows of each mixture to one name.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {"-c",
                  "import dbfread, sys\n"
                  "t = dbfread.DBF(sys.argv[1], encoding='cp936')\n"
                  "print(len(sorted(set(r['SAVENAME'] for r in t))))",
                  path});
    // -1 waits without a limit; the default would give up after 30 seconds.
    python.waitForFinished(-1);
    const double pythonMs = double(pythonTimer.nsecsElapsed()) / 1e6;

    std::printf("names %d, last name found %d, mixture loaded with %zu components\n", names, found, loaded);
    report("Name list (100,000 names)", nameList, readFloor, "plain read of the file");
    report("Exists, last name", exists, readFloor, "plain read of the file");
    report("Load of one mixture", load, readFloor, "plain read of the file");
    report("Replace of one mixture", replace, readFloor, "plain read of the file");
    // Compared with a synced copy and not with a read, since a compaction has to write the data as
    // well.
    report("Compact (3 mixtures flagged)", compact, copyFloor, "plain synced copy");
    std::printf("python3-dbfread, name list: %.1f ms (%s names) = %.1f times our Name list\n", pythonMs,
                python.readAllStandardOutput().trimmed().constData(), pythonMs / nameList);
    // The peak has not been reset since before Exists, so reading it again here takes in the
    // compaction, and the plain copy with its buffer too. The Python process is not part of it, as
    // the figure covers this process alone.
    std::printf("peak memory: %.1f MB before the operations; %.1f MB during the Name list (it holds the 100,000 "
                "names); %.1f MB during Exists, Load, Replace and Compact; the file is %.0f MB\n",
                beforeOps, peakNameList, std::max(peakAfterScans, peakMegabytes()),
                double(QFileInfo(path).size()) / 1e6);
    return 0;
}
