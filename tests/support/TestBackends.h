#pragma once

#include "server/CalcServer.h"
#include "server/ServerLine.h"

#include <QDir>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A calculation server for tests that log in: the embedded server in a fresh working
// folder, or the throwaway PostgreSQL server that CTest's pg_server fixture starts (tests
// registered with pu_add_test(... POSTGRES)). The PostgreSQL server is shared by every test
// of a run, so make account names unique with freshAccount().
class TestBackend
{
public:
    enum class Kind { Embedded, Postgres };

    static std::unique_ptr<TestBackend> embedded();
    // Null, with the reason in `error`, when the fixture's server is not running.
    static std::unique_ptr<TestBackend> postgres(QString* error = nullptr);
    static std::unique_ptr<TestBackend> create(Kind kind, QString* error = nullptr);

    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    Kind kind() const { return m_kind; }
    // The line the login screen would use, and the working folder (the embedded store's).
    pu::server::ServerLine line() const { return m_line; }
    QDir workFolder() const { return QDir(m_workFolder.path()); }

    // An upper-case account name of 10 characters not used before in this run.
    static QString freshAccount();

    // As the admin: a new account (login upper-cased, password trimmed and lower-cased, as the
    // login screen sends them; on PostgreSQL through its SCRAM verifier, as pu-admin makes it),
    // its lock, and the journal rows of an account: `kind` "login" or "logout"; -1 when they
    // cannot be read. A refused account leaves the server's text in `error`, when given.
    bool createAccount(const QString& account, const QString& password, int language = 0, QString* error = nullptr);
    bool setLocked(const QString& account, bool locked);
    // The team library's keeper right, as the administrator grants it.
    bool setKeeper(const QString& account, bool keeper);
    int recordCount(const QString& account, const QString& kind);

    // Logs in through the program's own connector; null with the driver's text when refused.
    std::unique_ptr<pu::server::CalcServer> connect(const QString& account, const QString& password,
                                                    QString* error = nullptr) const;

    // PostgreSQL: ends the account's sessions from the admin connection and waits until they
    // are gone. The embedded server has no sessions to end from outside: does nothing.
    void terminateSessions(const QString& account);

    // PostgreSQL: the admin's own connection (superuser), for checks of rights. Invalid for
    // the embedded server.
    QSqlDatabase adminDatabase() const;
    // PostgreSQL: a second plain connection as `account`, outside the program's client, for
    // checks of what an account may do. Closed and removed with this object.
    QSqlDatabase accountDatabase(const QString& account, const QString& password, QString* error = nullptr);

private:
    explicit TestBackend(Kind kind);
    bool adminExec(const QString& statement, const QVariantList& values, QString* error = nullptr);

    Kind m_kind;
    pu::server::ServerLine m_line;
    QTemporaryDir m_workFolder;
    QString m_adminConnection;
    QString m_adminUser;
    QString m_adminPassword;
    QStringList m_extraConnections;
};
