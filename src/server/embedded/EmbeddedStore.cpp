/*
 * Opens the SQLite file and hands it out only once it has proved usable. open() adds a Qt
 * connection, creates the tables if asked to, runs the check statements and notes the file's
 * device and inode, which stillThere() compares later. The object exists before its connection
 * does, so on an early return its destructor clears the connection away.
 */
#include "EmbeddedStore.h"

#include "LoginPace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sys/stat.h>

namespace pu::server {

namespace {
// IF NOT EXISTS leaves a table that is already there as it is, whatever its columns; kCheck below
// finds out whether they fit.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS sys_project (code TEXT PRIMARY KEY NOT NULL, "
    "l INTEGER NOT NULL DEFAULT 0, faillock INTEGER NOT NULL DEFAULT 0, pwhash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sys_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "code TEXT NOT NULL, login TEXT, logout TEXT)",
};
// LIMIT 0 returns no rows, yet SQLite has to resolve the table and column names, so a missing one
// fails in open() and not in a later statement. sys_loginfail is left out because LoginPace copes
// without it.
const char* const kCheck[] = {
    "SELECT code, l, faillock, pwhash FROM sys_project LIMIT 0",
    "SELECT id, code, login, logout FROM sys_record LIMIT 0",
};

bool statOf(const QString& path, struct stat* out) { return ::stat(QFile::encodeName(path).constData(), out) == 0; }

QString unreadable(const QString& path, const QString& why)
{
    return QCoreApplication::translate("EmbeddedStore", "The calculation server's store %1 cannot be used: %2")
        .arg(QDir::toNativeSeparators(path), why);
}
} // namespace

QString EmbeddedStore::fileName() { return QStringLiteral("calcserver.sqlite"); }

QString EmbeddedStore::path(const QDir& workFolder) { return workFolder.absoluteFilePath(fileName()); }

EmbeddedStore::EmbeddedStore(QString connectionName, QString path)
    : m_connectionName(std::move(connectionName)), m_path(std::move(path))
{ }

EmbeddedStore::Opened EmbeddedStore::open(const QDir& workFolder, Opening how, std::chrono::milliseconds busyWait)
{
    const QString file = path(workFolder);
    // Asked before the connection opens, because SQLite creates a missing file and the answer
    // would then be yes in both cases.
    const bool existed = QFileInfo::exists(file);
    if (how == Opening::Existing && !QFileInfo(file).isFile())
        return {nullptr,
                QCoreApplication::translate("EmbeddedStore",
                                            "There is no calculation server store %1 yet. Start the "
                                            "program again to create its first account, or run "
                                            "pu-admin create-account in that folder.")
                    .arg(QDir::toNativeSeparators(file))};
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return {
            nullptr,
            unreadable(file,
                       QCoreApplication::translate("EmbeddedStore", "Qt's SQLite driver (QSQLITE) is not installed"))};

    // The unique name matters: adding a connection under a name already in use makes Qt replace
    // the earlier one, which would break another store in this process.
    std::unique_ptr<EmbeddedStore> store(
        new EmbeddedStore(QStringLiteral("pu-embedded-") + QUuid::createUuid().toString(QUuid::WithoutBraces), file));
    store->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), store->m_connectionName);
    store->m_db.setDatabaseName(file);
    // Has to be set before open(), which is when the driver reads its options.
    store->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyWait.count()));
    if (!store->m_db.open())
        return {nullptr, unreadable(file, store->m_db.lastError().text())};

    // The store holds the password hashes: it is the owner's alone.
    if (!existed)
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);

    // Declared after `store`, so on each return the query is destroyed first and no longer uses
    // the connection that the store's destructor removes.
    QSqlQuery query(store->m_db);
    if (how == Opening::CreateIfMissing) {
        for (const char* statement : kSchema)
            if (!query.exec(QString::fromLatin1(statement)))
                return {nullptr, unreadable(file, query.lastError().text())};
        if (!query.exec(QString::fromLatin1(LoginPace::schema())))
            return {nullptr, unreadable(file, query.lastError().text())};
    }
    for (const char* statement : kCheck)
        if (!query.exec(QString::fromLatin1(statement)))
            return {nullptr, unreadable(file, query.lastError().text())};

    struct stat info
    { };
    if (!statOf(file, &info))
        return {nullptr, unreadable(file, QCoreApplication::translate("EmbeddedStore", "the file went away"))};
    store->m_device = info.st_dev;
    store->m_inode = info.st_ino;
    return {std::move(store), {}};
}

bool EmbeddedStore::stillThere() const
{
    struct stat info
    { };
    // The file is the same while device and inode both match. Writing into it keeps them; deleting
    // it, or renaming another file over it, does not.
    return m_db.isOpen() && statOf(m_path, &info) && info.st_dev == m_device && info.st_ino == m_inode;
}

EmbeddedStore::~EmbeddedStore()
{
    // The order matters: m_db must let go of the connection before removeDatabase(), or Qt warns
    // that it is still in use.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

} // namespace pu::server
