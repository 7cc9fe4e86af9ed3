/*
 * Takes and drops one-byte file locks without blocking, and builds the waiting form by polling.
 */
#include "store/FileLock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>

namespace pu::store {

bool FileLock::tryLock(int fd, Byte byte, Mode mode)
{
    // Open-file-description locks require l_pid to be zero, which the empty initialiser gives.
    struct flock range
    { };
    range.l_type = mode == Mode::Shared ? F_RDLCK : mode == Mode::Exclusive ? F_WRLCK : F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(byte);
    range.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

bool FileLock::lock(int fd, Byte byte, Mode mode, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!tryLock(fd, byte, mode)) {
        // Checked after a try, so a timeout of 0 still makes one attempt.
        if (deadline.hasExpired())
            return false;
        QThread::usleep(500);
    }
    return true;
}

} // namespace pu::store
