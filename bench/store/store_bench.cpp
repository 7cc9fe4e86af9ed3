// Times the saved-mixture table on a t03 of 1,000,000 rows (100,000 mixtures of 9 components
// and a totals row) beside the floor of the same work done plainly on the file's bytes, each
// operation taking turns with its floor (medians), and beside python3-dbfread listing the
// names. The floor of a compaction is a compaction done plainly: the live rows copied into a
// new file, fdatasync, rename over the old one, fsync of the folder.
//   store_bench [folder]   (default: a temporary folder; the file takes about 210 MB)
#include "BenchTables.h"
#include "TakingTurns.h"

#include "store/DbfTable.h"
#include "store/MixtureTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace pu::core;
using namespace pu::store;

namespace {

// With ten rows a mixture this makes 1,000,000 rows. Index 99,999 gives `last` and 50,000 gives
// `middle`; the printed texts spell out 100,000 names, so they have to change along with this
// number.
constexpr int kMixtures = 100000;

using BenchTables::mixtureName;
using BenchTables::peakMegabytes;
using BenchTables::plainRead;
using BenchTables::resetPeak;

// Rounds of the scans and of the replaces; the compactions pass a count of their own, 5. An odd
// count leaves one middle round as the median.
constexpr int kRounds = 7;

// The floor of a compaction, on the file at `from` as it stands: its header and live rows
// copied into a new file beside `to`, synced, renamed over `to`, and the folder synced.
bool plainCompact(const QString& from, const QString& to)
{
    const QByteArray target = QFile::encodeName(to);
    // The new file lies in the same folder as the target, because rename works only within one
    // file system and there replaces the old name in one step.
    const QByteArray fresh = target + ".new";
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
    const int out = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    unsigned char header[32];
    bool ok = in >= 0 && out >= 0 && ::pread(in, header, sizeof header, 0) == ssize_t(sizeof header);
    // The numbers are little-endian: bytes 40 42 0F 00 give 64 + 66 * 256 + 15 * 65536 = 1,000,000
    // records. The top byte is made unsigned before its shift, as a value of 128 or more would not
    // fit a signed int.
    const std::uint32_t count = header[4] | header[5] << 8 | header[6] << 16 | std::uint32_t(header[7]) << 24;
    const size_t headerLength = size_t(header[8] | header[9] << 8);
    const size_t recordLength = size_t(header[10] | header[11] << 8);
    std::vector<char> head(headerLength);
    ok = ok && recordLength > 0 && ::pread(in, head.data(), headerLength, 0) == ssize_t(headerLength);
    ok = ok && ::write(out, head.data(), headerLength) == ssize_t(headerLength);
    // The largest whole number of records within 1 MiB, so that no record is split between two
    // reads. Records of 210 bytes would give 4993 of them, 1,048,530 bytes.
    std::vector<char> block((1 << 20) / recordLength * recordLength);
    std::vector<char> live;
    // A block's live rows never exceed the block, so the inserts below never have to reallocate.
    live.reserve(block.size());
    std::uint32_t kept = 0;
    off_t at = off_t(headerLength);
    for (std::uint32_t done = 0; ok && done < count;) {
        // The last block may be shorter: at 4993 records a block, 1,000,000 records take 200 full
        // blocks and one of 1,400.
        const size_t records = std::min<size_t>(block.size() / recordLength, count - done);
        ok = ::pread(in, block.data(), records * recordLength, at) == ssize_t(records * recordLength);
        live.clear();
        for (size_t r = 0; ok && r < records; ++r) {
            const char* record = block.data() + r * recordLength;
            // The first byte of a dbf record is its deletion flag, and an asterisk marks a deleted
            // row. Kept rows are copied whole, flag byte included, in their old order.
            if (record[0] != '*') {
                live.insert(live.end(), record, record + recordLength);
                ++kept;
            }
        }
        // A block without a live row writes 0 bytes and passes, since the count written still
        // equals the size.
        ok = ok && ::write(out, live.data(), live.size()) == ssize_t(live.size());
        done += std::uint32_t(records);
        at += off_t(records * recordLength);
    }
    const char end = 0x1A;
    const unsigned char keptBytes[4] = {uchar(kept), uchar(kept >> 8), uchar(kept >> 16), uchar(kept >> 24)};
    // The header was copied with the old record count, so the count of kept rows is put over it at
    // offset 4; pwrite leaves the write position alone. The sync has to come before the rename, or
    // a crash could leave the target's name on a file whose data never reached the disk.
    ok = ok && ::write(out, &end, 1) == 1 && ::pwrite(out, keptBytes, 4, 4) == 4 && ::fdatasync(out) == 0;
    // The close stands first in the condition so that it runs even after an earlier failure.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    ok = ok && ::rename(fresh.constData(), target.constData()) == 0;
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    // The rename is an entry in the folder, and only syncing the folder makes it durable.
    ok = ok && folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return ok;
}

// The rows of one mixture. Only the quantity depends on `version`: row 2 of version 3 gets the
// ratio 1005 to 100. Callers raise the version at each call, so that a replace writes other
// quantities than the one before.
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
    // This handle ends with the function, before main opens the same file again with exclusive
    // access.
    auto table = DbfTable::openOrCreate(path, DbfTable::Access::Exclusive, MixtureTable::fields(Product::Resin));
    return table && BenchTables::appendMixtures(*table.value(), 0, kMixtures, kMixtures);
}

// Takes milliseconds, while the medians are in microseconds, so callers divide by 1000. The ratio
// is the operation over its floor: 150 ms against 50 ms prints 3.00.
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
    // A table left by an earlier run would be opened and appended to, and the name count would no
    // longer match the rows built here.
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
    // The highest number, not necessarily the last row of the file, as mixtures are appended in no
    // order of their names.
    const QString last = mixtureName(kMixtures - 1);
    const QString middle = mixtureName(kMixtures / 2);
    plainRead(path); // warm the page cache
    const auto readFloor = [&] {
        plainRead(path);
        return true;
    };

    int names = 0;
    bool found = false;
    size_t loaded = 0;
    // Leaves the memory used while building the table out of the figures that follow.
    resetPeak();
    const double beforeOps = peakMegabytes();
    // The order of the operations fixes the indexes used in the reports: 0 the name list, 1 the
    // lookup, 2 the load, 3 the plain read that is the floor of all three.
    const std::vector<double> scans = TakingTurns::medianMicroseconds({[&] {
                                                                           // The list must hold each mixture once although its
                                                                           // name stands in ten rows, so any count but 100,000
                                                                           // fails the round.
                                                                           names = int(t03.names().value().size());
                                                                           return names == kMixtures;
                                                                       },
                                                                       [&] {
                                                                           found = t03.exists(last).value();
                                                                           return found;
                                                                       },
                                                                       [&] {
                                                                           loaded = t03.load(middle).value().size();
                                                                           return loaded > 0;
                                                                       },
                                                                       readFloor},
                                                                      1, kRounds);
    // Read before the replaces start, because the peak only rises until it is reset.
    const double peakScans = peakMegabytes();
    int version = 0;
    // What replace returns tests true on failure, hence the negation. The version goes on rising
    // into the compaction rounds below.
    const std::vector<double> replaces = TakingTurns::medianMicroseconds(
        {[&] { return !t03.replace(middle, components(++version), SavedMixtureTotals{}); }, readFloor}, 1, kRounds);

    // Each round of the compaction first flags the rows of three mixtures (not timed), then
    // compacts; its floor compacts the file as it stands into a file of its own beside it.
    const QString floorFile = QDir(folder).filePath(QStringLiteral("floor.dbf"));
    const std::vector<double> compactions
        = TakingTurns::medianOfOwnTimes({[&]() -> double {
                                             for (int m = 0; m < 3; ++m) {
                                                 // Each m has a range of seven names to itself (0 to
                                                 // 6, 7 to 13, 14 to 20), so the three never
                                                 // coincide, and the version moves the choice within
                                                 // each range. Entering with version 8 picks 1, 9 and
                                                 // 17, as the version rises at each replace.
                                                 const QString name = mixtureName(m * 7 + version % 7);
                                                 if (t03.replace(name, components(++version), SavedMixtureTotals{}))
                                                     return -1;
                                             }
                                             // Started only after the replaces, so the figure
                                             // covers the compaction alone.
                                             QElapsedTimer timer;
                                             timer.start();
                                             if (t03.compact())
                                                 return -1;
                                             return double(timer.nsecsElapsed()) / 1e3;
                                         },
                                         [&]() -> double {
                                             QElapsedTimer timer;
                                             timer.start();
                                             // Writes to another file than it reads, so the table
                                             // that t03 holds open stays as it is.
                                             if (!plainCompact(path, floorFile))
                                                 return -1;
                                             return double(timer.nsecsElapsed()) / 1e3;
                                         }},
                                        1, 5);
    QFile::remove(floorFile);
    // A negative figure stands for a failed operation and must not reach the ratios below.
    if (scans[0] < 0 || replaces[0] < 0 || compactions[0] < 0) {
        std::fprintf(stderr, "an operation failed\n");
        return 1;
    }
    // Nothing has reset the peak since before the scans, so this figure covers them as well.
    const double peakAfterScans = peakMegabytes();

    QProcess python;
    QElapsedTimer pythonTimer;
    pythonTimer.start();
    // Run once, not in rounds, and timed with the interpreter's start and the import. After -c,
    // the path arrives as sys.argv[1]; the set reduces the ten rows of a mixture to one name.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {"-c",
                  "import dbfread, sys\n"
                  "t = dbfread.DBF(sys.argv[1], encoding='cp936')\n"
                  "print(len(sorted(set(r['SAVENAME'] for r in t))))",
                  path});
    python.waitForFinished(-1);
    const double pythonMs = double(pythonTimer.nsecsElapsed()) / 1e6;

    std::printf("names %d, last name found %d, mixture loaded with %zu components; medians of %d rounds in turns\n",
                names, found, loaded, kRounds);
    report("Name list (100,000 names)", scans[0] / 1000, scans[3] / 1000, "plain read of the file");
    report("Exists, last name", scans[1] / 1000, scans[3] / 1000, "plain read of the file");
    report("Load of one mixture", scans[2] / 1000, scans[3] / 1000, "plain read of the file");
    report("Replace of one mixture", replaces[0] / 1000, replaces[1] / 1000, "plain read of the file");
    report("Compact (3 mixtures flagged)", compactions[0] / 1000, compactions[1] / 1000, "plain compaction");
    std::printf("  (plain compaction: the live rows copied, fdatasync, rename over, fsync of the folder)\n");
    // The name list's median is in microseconds: 3000 ms for Python against 60,000 here would
    // print 50.0 times.
    std::printf("python3-dbfread, name list: %.1f ms (%s names) = %.1f times our Name list\n", pythonMs,
                python.readAllStandardOutput().trimmed().constData(), pythonMs / (scans[0] / 1000));
    std::printf("peak memory: %.1f MB before the operations; %.1f MB during the scans (the Name list holds the "
                "100,000 names); %.1f MB during Replace and Compact; the file is %.0f MB\n",
                beforeOps, peakScans, std::max(peakAfterScans, peakMegabytes()), double(QFileInfo(path).size()) / 1e6);
    return 0;
}
