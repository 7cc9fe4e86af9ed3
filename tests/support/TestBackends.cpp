/*
 * Gives tests one interface over two kinds of server, each method branching on the kind chosen at
 * creation. For PostgreSQL, a single admin connection opened by the factory carries the account,
 * lock, keeper, journal and session statements. For the embedded kind, the same requests go to the
 * store in the object's temporary work folder, and no connection is held between calls. Logins
 * take another path: through the program's connector, with the stored server line. An account has
 * to be created before it can log in.
 */
#include "TestBackends.h"

#include "admin/ScramVerifier.h"
#include "server/LoginPassword.h"
#include "server/ServerConnector.h"
#include "server/odbc/OdbcConnectionString.h"
#include "server/odbc/ServerDialect.h"

#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedStore.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

using namespace pu::server;

namespace {

// Qt keeps connections in one registry per process, and adding a name already in it replaces the
// earlier connection. The UUID lets several backends live side by side in one test program.
QString uniqueConnectionName(const char* what)
{
    return QStringLiteral("pu_test_%1_%2").arg(QLatin1String(what), QUuid::createUuid().toString(QUuid::Id128));
}

} // namespace

TestBackend::TestBackend(Kind kind) : m_kind(kind) { }

// Passing false fetches each connection without reopening it if it has dropped. Qt wants no handle
// or query in use when a connection is removed, so callers must let go of their copies from
// adminDatabase() and accountDatabase() before this object dies.
TestBackend::~TestBackend()
{
    for (const QString& name : std::as_const(m_extraConnections)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (!m_adminConnection.isEmpty()) {
        QSqlDatabase::database(m_adminConnection, false).close();
        QSqlDatabase::removeDatabase(m_adminConnection);
    }
}

std::unique_ptr<TestBackend> TestBackend::create(Kind kind, QString* error)
{
    return kind == Kind::Embedded ? embedded() : postgres(error);
}

std::unique_ptr<TestBackend> TestBackend::embedded()
{
    std::unique_ptr<TestBackend> backend(new TestBackend(Kind::Embedded));
    backend->m_line.kind = ServerLine::Kind::Embedded;
    return backend;
}

std::unique_ptr<TestBackend> TestBackend::postgres(QString* error)
{
    // The path is fixed at compile time by a macro; the file it names is an ini file with a
    // "server" group holding the host, port, database and admin login.
    const QString info = QStringLiteral(PU_TEST_PG_INFO);
    if (info.isEmpty() || !QFileInfo::exists(info)) {
        if (error)
            *error = QStringLiteral("no PostgreSQL test server: %1 is missing").arg(info);
        return nullptr;
    }
    QSettings ini(info, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("server"));
    std::unique_ptr<TestBackend> backend(new TestBackend(Kind::Postgres));
    backend->m_line.kind = ServerLine::Kind::PostgreSql;
    // Host and port share one field, separated by a comma: host "localhost" and port 5432 give
    // "localhost,5432".
    backend->m_line.server = QStringLiteral("%1,%2").arg(ini.value("host").toString(), ini.value("port").toString());
    backend->m_line.database = ini.value("database").toString();
    backend->m_adminUser = ini.value("user").toString();
    backend->m_adminPassword = ini.value("password").toString();

    // The name is stored before the connection is opened, so the destructor also cleans up after a
    // failed open. On that early return `db`, declared after `backend`, is destroyed first and
    // leaves no handle behind when the connection is removed.
    backend->m_adminConnection = uniqueConnectionName("admin");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), backend->m_adminConnection);
    db.setDatabaseName(OdbcConnectionString::build(ServerDialect::forKind(ServerLine::Kind::PostgreSql),
                                                   backend->m_line, backend->m_adminUser, backend->m_adminPassword));
    if (!db.open()) {
        if (error)
            *error = OdbcConnectionString::scrubbed(db.lastError().text(), backend->m_adminPassword);
        return nullptr;
    }
    return backend;
}

// Uniqueness rests on chance, with no lookup: "T" plus nine draws from 36 characters allows about
// 10^14 names. The fixed first letter keeps a name from starting with a digit.
QString TestBackend::freshAccount()
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString name = QStringLiteral("T");
    while (name.size() < 10)
        name += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return name;
}

QSqlDatabase TestBackend::adminDatabase() const
{
    return m_adminConnection.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_adminConnection, false);
}

QSqlDatabase TestBackend::accountDatabase(const QString& account, const QString& password, QString* error)
{
    if (m_kind != Kind::Postgres)
        return {};
    const QString name = uniqueConnectionName("account");
    // Recorded before the open, so a refused login is cleaned up as well. The handle is returned
    // either way, and a caller tells the cases apart with isOpen().
    m_extraConnections.append(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(
        OdbcConnectionString::build(ServerDialect::forKind(ServerLine::Kind::PostgreSql), m_line, account, password));
    if (!db.open() && error)
        *error = db.lastError().text();
    return db;
}

// Values are bound by position, so their order must match the question marks in the statement.
// True means that the statement ran; rows it returns are not read.
bool TestBackend::adminExec(const QString& statement, const QVariantList& values, QString* error)
{
    QSqlQuery query(adminDatabase());
    if (!query.prepare(statement)) {
        qWarning("admin statement not prepared: %s", qPrintable(query.lastError().text()));
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        else
            qWarning("admin statement failed: %s", qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool TestBackend::createAccount(const QString& account, const QString& password, int language, QString* error)
{
    if (m_kind == Kind::Postgres) {
        // As pu-admin postgres-account makes it: the password in the login screen's form, sent
        // as its SCRAM verifier only.
        const std::optional<QString> kept = LoginPassword::forNewAccount(password);
        // Either step can yield nothing, and then the account is refused before any statement
        // reaches the server.
        const std::optional<QString> verifier = kept ? pu::admin::ScramVerifier::of(*kept) : std::nullopt;
        if (!verifier)
            return false;
        return adminExec(QStringLiteral("SELECT pu_create_account(?, ?, ?)"), {account, *verifier, language}, error);
    }
    // The cheapest hashes libsodium allows: logins in tests need not be slow.
    const PasswordHasher quick(PasswordHasher::Limits{1, 8192});
    return EmbeddedAccounts::create(workFolder(), account, password, language, quick)
        == EmbeddedAccounts::Status::Created;
}

bool TestBackend::setLocked(const QString& account, bool locked)
{
    if (m_kind == Kind::Postgres)
        return adminExec(QStringLiteral("SELECT pu_lock_account(?, ?)"), {account, locked});
    return EmbeddedAccounts::setLocked(workFolder(), account, locked) == EmbeddedAccounts::Status::Exists;
}

bool TestBackend::setKeeper(const QString& account, bool keeper)
{
    if (m_kind == Kind::Postgres)
        return adminExec(QStringLiteral("SELECT pu_library_keeper(?, ?)"), {account, keeper});
    return EmbeddedAccounts::setKeeper(workFolder(), account, keeper) == EmbeddedAccounts::Status::Exists;
}

int TestBackend::recordCount(const QString& account, const QString& kind)
{
    // The kind becomes a column name in the statement, and a column name cannot be bound as a
    // value. Only these two words get through: "login" gives "... WHERE code = ? AND login IS NOT
    // NULL".
    if (kind != QLatin1String("login") && kind != QLatin1String("logout"))
        return -1;
    const QString statement
        = QStringLiteral("SELECT count(*) FROM sys_record WHERE code = ? AND %1 IS NOT NULL").arg(kind);
    if (m_kind == Kind::Postgres) {
        QSqlQuery query(adminDatabase());
        query.prepare(statement);
        query.bindValue(0, account.toUpper());
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }
    const QString name = uniqueConnectionName("journal");
    int count = -1;
    {
        // The inner block ends the lives of the query and the handle before removeDatabase()
        // below. Opened read-only, a store that does not exist yet is not created; the open fails
        // and the count stays -1.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(EmbeddedStore::path(workFolder()));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            query.bindValue(0, account.toUpper());
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

std::unique_ptr<CalcServer> TestBackend::connect(const QString& account, const QString& password, QString* error) const
{
    ServerConnector::Result result = ServerConnector::connect(m_line, account, password, workFolder());
    // Written on success too, so whatever the caller's string held before is replaced.
    if (error)
        *error = result.error;
    return std::move(result.server);
}

void TestBackend::terminateSessions(const QString& account)
{
    if (m_kind != Kind::Postgres)
        return;
    adminExec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = ?"),
              {account.toUpper()});
    // pg_terminate_backend only signals a session, which may linger for a moment. The count is
    // therefore polled about every 20 ms until it reaches 0, and a failed query counts as not yet
    // gone. After 5 seconds the wait ends without reporting anything.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QSqlQuery query(adminDatabase());
        query.prepare(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = ?"));
        query.bindValue(0, account.toUpper());
        if (query.exec() && query.next() && query.value(0).toInt() == 0)
            return;
        QThread::msleep(20);
    }
}
