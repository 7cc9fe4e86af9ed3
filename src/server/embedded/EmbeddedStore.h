#pragma once

#include <QDir>
#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <memory>
#include <sys/types.h>

namespace pu::server {

// The embedded server's SQLite file in the working folder: the accounts (sys_project) and
// the login journal (sys_record). Each object opens its own Qt SQL connection under a unique
// name and removes it when it dies.
//
//   sys_project(code TEXT PRIMARY KEY, l INTEGER, faillock INTEGER, pwhash TEXT)
//   sys_record(id INTEGER PRIMARY KEY, code TEXT, login TEXT, logout TEXT)
// code is the account upper-cased; pwhash an argon2id hash text; login and logout the
// server's local date-time as "yyyy-MM-dd HH:mm:ss". The count of wrong passwords
// (sys_loginfail) is LoginPace's.
class EmbeddedStore
{
public:
    static QString fileName(); // "calcserver.sqlite"
    static QString path(const QDir& workFolder);

    enum class Opening { Existing, CreateIfMissing };
    struct Opened
    {
        std::unique_ptr<EmbeddedStore> store; // null when the store cannot be used
        QString error;                        // then why, naming the file
    };
    // `busyWait`: how long a statement waits for a lock that another connection holds on the
    // file before it fails.
    static Opened open(const QDir& workFolder, Opening how,
                       std::chrono::milliseconds busyWait = std::chrono::milliseconds(5000));

    ~EmbeddedStore();
    EmbeddedStore(const EmbeddedStore&) = delete;
    EmbeddedStore& operator=(const EmbeddedStore&) = delete;

    QSqlDatabase& database() { return m_db; }
    const QString& path() const { return m_path; }
    // Whether the file opened is still the one at its path: not removed, not replaced.
    bool stillThere() const;

private:
    EmbeddedStore(QString connectionName, QString path);
    QString m_connectionName;
    QString m_path;
    QSqlDatabase m_db;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace pu::server
