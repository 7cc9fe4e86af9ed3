/*
 * Turns a change note into bytes and back, and accepts only a whole one when reading. The layout
 * is four magic bytes, five 32-bit numbers, the flagged record numbers and a SHA-256 hash of
 * everything before it. A note that was cut off part way fails the size or hash check and reads as
 * no note.
 */
#include "store/DbfJournal.h"

#include "store/FileSync.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace pu::store {

namespace {

constexpr char kMagic[4] = {'P', 'U', 'J', '1'};

void put(QByteArray& out, std::uint32_t value)
{
    // Low byte first, whatever the machine's own order: 1000 (0x3E8) is stored as E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

std::uint32_t take(const QByteArray& in, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

} // namespace

bool DbfJournal::write(const QString& path) const
{
    QByteArray body(kMagic, 4);
    put(body, recordLength);
    put(body, headerLength);
    put(body, records);
    put(body, appended);
    put(body, std::uint32_t(flagged.size()));
    for (std::uint32_t index : flagged)
        put(body, index);
    body.append(QCryptographicHash::hash(body, QCryptographicHash::Sha256));
    return FileSync::createWhole(path, body);
}

std::optional<DbfJournal> DbfJournal::read(const QString& path)
{
    // A link in the journal's place is no journal of ours: it is never followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    // The QFile takes over closing the descriptor once open succeeds, so the failure path closes
    // it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    constexpr qsizetype kFixed = 4 + 5 * 4;
    constexpr qsizetype kHash = 32;
    if (data.size() < kFixed + kHash || !data.startsWith(QByteArrayView(kMagic, 4)))
        return std::nullopt;
    const std::uint32_t count = take(data, 20);
    // The count comes from the file, so it must agree with the file's size before it drives the
    // reserve and the reads below: two flagged records make 24 + 8 + 32 = 64 bytes.
    if (data.size() != kFixed + qsizetype(count) * 4 + kHash)
        return std::nullopt;
    const QByteArray body = data.left(data.size() - kHash);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != data.right(kHash))
        return std::nullopt;
    DbfJournal journal;
    journal.recordLength = take(data, 4);
    journal.headerLength = take(data, 8);
    journal.records = take(data, 12);
    journal.appended = take(data, 16);
    journal.flagged.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        journal.flagged.push_back(take(data, kFixed + qsizetype(i) * 4));
    return journal;
}

} // namespace pu::store
