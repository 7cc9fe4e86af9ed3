#pragma once

#include <QDir>
#include <QString>

#include <memory>

namespace pu::server {

// One open session of an account on the embedded server: an exclusive flock() on one of the
// account's slot files in the working folder's session folder, held while this object lives.
// The kernel drops the lock when the object dies or its process ends in any way, so a killed
// program never leaves a session behind. flock() belongs to the open file description, so two
// sessions inside one process hold two slots as well.
class SessionSlot
{
public:
    static QString folderName(); // "calcserver.sessions", inside the working folder

    // The first free slot of `account`; null when the session folder cannot be used.
    static std::unique_ptr<SessionSlot> take(const QDir& workFolder, const QString& account);
    // The account's slots held now, by any process.
    static int held(const QDir& workFolder, const QString& account);

    ~SessionSlot();
    SessionSlot(const SessionSlot&) = delete;
    SessionSlot& operator=(const SessionSlot&) = delete;

private:
    explicit SessionSlot(int fd) : m_fd(fd) { }
    int m_fd;
};

} // namespace pu::server
