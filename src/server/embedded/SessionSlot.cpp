/*
 * Tracks live sessions through file locks. take() locks the first free numbered file of an account
 * and keeps its descriptor; held() tries the account's files and counts those it cannot lock. The
 * system drops a lock when its descriptor closes, even in a crash, so a leftover file does not
 * count as a session.
 */
#include "SessionSlot.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pu::server {

namespace {
constexpr int kMaxSlots = 1000;

// Slot files are named by the account's UTF-8 bytes in hex, so no account name can reach
// outside the session folder or clash with another after case folding by the file system.
QString prefix(const QString& account) { return QString::fromLatin1(account.toUtf8().toHex()) + u'.'; }

// Account "AB" with slot 0 gives "4142.0.lock". The dot after the hex keeps held() from matching
// "414243.0.lock", a file of "ABC".
QString slotPath(const QDir& folder, const QString& account, int slot)
{
    return folder.filePath(prefix(account) + QString::number(slot) + QStringLiteral(".lock"));
}

int openSlot(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise
        // hold the lock on after this one closes it.
        fd = ::open(native.constData(), flags | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool lockNow(int fd, int operation)
{
    int rc;
    do {
        // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK. held() reads that errno, so
        // nothing may overwrite it before the return.
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}
} // namespace

QString SessionSlot::folderName() { return QStringLiteral("calcserver.sessions"); }

std::unique_ptr<SessionSlot> SessionSlot::take(const QDir& workFolder, const QString& account)
{
    if (!workFolder.mkpath(folderName()))
        return nullptr;
    const QDir folder(workFolder.filePath(folderName()));
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const int fd = openSlot(slotPath(folder, account, slot), O_RDWR | O_CREAT);
        if (fd < 0)
            return nullptr;
        // The descriptor, and the lock with it, now belongs to the SessionSlot.
        if (lockNow(fd, LOCK_EX))
            return std::unique_ptr<SessionSlot>(new SessionSlot(fd));
        ::close(fd);
    }
    return nullptr;
}

int SessionSlot::held(const QDir& workFolder, const QString& account)
{
    const QDir folder(workFolder.filePath(folderName()));
    const QStringList files = folder.entryList({prefix(account) + QStringLiteral("*.lock")}, QDir::Files);
    int count = 0;
    for (const QString& name : files) {
        const int fd = openSlot(folder.filePath(name), O_RDONLY);
        if (fd < 0)
            continue;
        // A shared lock, so two programs counting at once do not take each other for a session. A
        // take() that meets this brief lock moves on to the next number, so gaps between slots are
        // normal.
        if (lockNow(fd, LOCK_SH))
            ::flock(fd, LOCK_UN);
        else if (errno == EWOULDBLOCK)
            ++count;
        ::close(fd);
    }
    return count;
}

// Closing releases the lock; the file stays and can be taken again.
SessionSlot::~SessionSlot() { ::close(m_fd); }

} // namespace pu::server
