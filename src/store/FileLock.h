#pragma once

namespace pu::store {

// Open-file-description locks on one byte of a table file, seen by every process: byte 0
// holds the way the table is open (shared or exclusive, for as long as it is open), byte 1
// holds a change in progress (exclusive while a change runs, shared while a scan reads), so
// that scans of one copy never see a half-made change of another.
class FileLock
{
public:
    enum class Byte { Access = 0, Change = 1 };
    enum class Mode { Shared, Exclusive, Unlocked };

    // Without waiting; false when another open file holds a conflicting lock.
    static bool tryLock(int fd, Byte byte, Mode mode);
    // Waits up to timeoutMs for a conflicting lock to go.
    static bool lock(int fd, Byte byte, Mode mode, int timeoutMs);
};

} // namespace pu::store
