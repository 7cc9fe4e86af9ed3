/*
 * Fills DBF tables with generated mixtures and resins, and reads the memory use of the running
 * process. The append functions build one entry's rows as a pattern, which appendCopies repeats
 * under each entry's name. A table can be filled over several calls with adjoining ranges,
 * provided total stays the same, because the shuffle depends on it. The memory figures come from
 * Linux's /proc and from glibc's allocator.
 */
#include "BenchTables.h"

#include "store/DbfTable.h"
#include "store/MixtureTable.h"

#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

using namespace pu::core;
using namespace pu::store;

namespace BenchTables {

namespace {

constexpr int kBatch = 1000;

// Where entry `m` of `total` goes in name order: a fixed shuffle, the last one last.
int shuffled(int m, int total) { return m == total - 1 ? m : int((std::int64_t(m) * 7919) % (total - 1)); }

// Appends the pattern's rows once per entry of [first, end), each copy with its entry's name.
bool appendCopies(DbfTable& table, const std::vector<QByteArray>& pattern, QString (*name)(int), int first, int end,
                  int total)
{
    const DbfField& savename = *table.layout().find("SAVENAME");
    for (int batch = first; batch < end; batch += kBatch) {
        std::vector<QByteArray> rows;
        rows.reserve(size_t(kBatch) * pattern.size());
        for (int m = batch; m < std::min(end, batch + kBatch); ++m) {
            // Padding to the full field width overwrites the whole field and gives memcpy enough
            // bytes to read.
            const QByteArray bytes = name(shuffled(m, total)).toLatin1().leftJustified(savename.width, ' ');
            for (QByteArray row : pattern) {
                std::memcpy(row.data() + savename.offset, bytes.constData(), size_t(savename.width));
                rows.push_back(std::move(row));
            }
        }
        if (table.update([](const DbfRecord&) -> StoreResult<bool> { return false; }, rows))
            return false;
    }
    return true;
}

// The key includes its colon. A line "VmRSS: 20480 kB" gives 20480 / 1024 = 20; an unreadable file
// or missing key gives 0.
double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

QString mixtureName(int index) { return QStringLiteral("mixture %1").arg(index, 6, 10, QLatin1Char('0')); }
QString resinName(int index) { return QStringLiteral("resin %1").arg(index, 6, 10, QLatin1Char('0')); }

bool appendMixtures(DbfTable& t03, int first, int end, int total)
{
    std::vector<QByteArray> pattern;
    for (int i = 0; i < kComponents; ++i) {
        DbfRecordBuilder record = t03.newRecord();
        record.setText("DESC", QStringLiteral("组分 component %1").arg(i));
        record.setNumber("MODE", 1);
        record.setNumber("QUANTITY", Figure::fromRatio(1000 + i, 100));
        record.setNumber("OHVALUE", Figure::fromRatio(12345 + i, 100));
        record.setNumber("OH", Figure::fromRatio(374, 100));
        record.setNumber("OHEW", Figure::fromRatio(45445, 100));
        pattern.push_back(record.bytes());
    }
    DbfRecordBuilder totals = t03.newRecord();
    totals.setNumber("CC", 1);
    totals.setNumber("OHVALUE", Figure::fromRatio(12345, 100));
    pattern.push_back(totals.bytes());
    return appendCopies(t03, pattern, &mixtureName, first, end, total);
}

bool appendResins(DbfTable& t01, int first, int end, int total)
{
    std::vector<QByteArray> pattern;
    for (int i = 0; i < kSolidContents; ++i) {
        DbfRecordBuilder record = t01.newRecord();
        // For i = 1 the solid content is 90 and OHVALUE 13500 / 100 = 135. An i of 10 would make
        // it 0, and with it the divisor of OHEW, so kSolidContents has to stay at 10 or below.
        const int sc = 100 - 10 * i;
        record.setNumber("MODE", 1);
        record.setNumber("SC", sc);
        record.setNumber("OHVALUE", Figure::fromRatio(150 * sc, 100));
        record.setNumber("OH", Figure::fromRatio(150 * sc * 1700, 5610000).rounded());
        record.setNumber("OHEW", Figure::fromRatio(5610000, 150 * sc).rounded());
        pattern.push_back(record.bytes());
    }
    return appendCopies(t01, pattern, &resinName, first, end, total);
}

void plainRead(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    static thread_local std::vector<char> buffer(1 << 20);
    unsigned sum = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
        sum += unsigned(buffer[size_t(got) - 1]);
    ::close(fd);
    // Using the sum keeps the compiler from dropping the work on the bytes read.
    if (sum == 1)
        std::puts("");
}

double peakMegabytes() { return statusMegabytes("VmHWM:"); }

double residentMegabytes() { return statusMegabytes("VmRSS:"); }

double heapMegabytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1e6;
}

void resetPeak()
{
    // Writing 5 makes Linux set the peak (VmHWM) back to the current resident size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace BenchTables
