// Feeds arbitrary bytes to the table reader as a file: opening, scanning every field of every
// live row as text, number and logical, and compacting a copy must never crash or hang.
#include "store/DbfTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

using namespace pu::store;

namespace {

QString scratchPath() { return QStringLiteral("/dev/shm/pu-fuzz-%1.dbf").arg(::getpid()); }

void exercise(const QString& path)
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::open(path, DbfTable::Access::Exclusive);
    if (!table)
        return;
    DbfTable& dbf = *table.value();
    (void)dbf.scan([&](const DbfRecord& record) -> StoreResult<bool> {
        for (const DbfField& field : dbf.layout().fields()) {
            (void)record.text(field);
            (void)record.number(field);
            (void)record.logical(field);
        }
        return true;
    });
    // A change and a compaction over whatever the file holds.
    std::vector<QByteArray> rows{dbf.newRecord().bytes()};
    (void)dbf.update([](const DbfRecord& record) -> StoreResult<bool> { return record.index() % 2 == 0; }, rows);
    (void)dbf.compact();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratchPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    exercise(path);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-compact"));
    return 0;
}
