/*
 * Opens libpq connections from the server.ini settings, creates accounts over a short-lived
 * administrator connection and runs prepared statements. A connection that `open` returns belongs
 * to the caller, who must end it with PQfinish.
 */
#include "LibpqConnection.h"

PGconn* LibpqConnection::open(const QSettings& ini, const QString& user, const QString& password, int throughPort)
{
    const QByteArray host = ini.value("server/host").toString().toUtf8();
    const QByteArray port
        = throughPort > 0 ? QByteArray::number(throughPort) : ini.value("server/port").toString().toUtf8();
    const QByteArray db = ini.value("server/database").toString().toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    // Both arrays run in parallel up to the null. They point into the byte arrays above, which
    // must outlive the connect call.
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(), u.constData(), p.constData(), nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(conn));
        // Even a failed connection has to be freed, and its message read before that.
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

PGconn* LibpqConnection::openAdmin(const QSettings& ini)
{
    return open(ini, ini.value("server/user").toString(), ini.value("server/password").toString());
}

bool LibpqConnection::createAccount(const QSettings& ini, const QString& account, const QString& password)
{
    PGconn* admin = openAdmin(ini);
    if (!admin)
        return false;
    const QByteArray name = account.toUtf8();
    // The account gets the trimmed, lower-case password, " Bench " becoming "bench", while `open`
    // sends its password unchanged; callers must log in with the lower-case form.
    const QByteArray secret = password.trimmed().toLower().toUtf8();
    // The server takes an account's password as its SCRAM verifier only.
    char* verifier = PQencryptPasswordConn(admin, secret.constData(), name.constData(), "scram-sha-256");
    if (!verifier) {
        PQfinish(admin);
        return false;
    }
    const char* values[] = {name.constData(), verifier};
    PGresult* created
        = PQexecParams(admin, "SELECT pu_create_account($1, $2, 0)", 2, nullptr, values, nullptr, nullptr, 0);
    // A SELECT that succeeds reports tuples, not a plain command OK.
    const bool ok = PQresultStatus(created) == PGRES_TUPLES_OK;
    PQclear(created);
    PQfreemem(verifier);
    PQfinish(admin);
    return ok;
}

bool LibpqConnection::callPrepared(PGconn* conn, const char* statement, const std::vector<QByteArray>& parameters)
{
    // Holds pointers only, so `parameters` must stay unchanged until the call returns. Without
    // lengths or formats libpq reads each as text up to its zero byte; an empty one is sent as an
    // empty text, not as NULL.
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const QByteArray& p : parameters)
        values.push_back(p.constData());
    PGresult* result = PQexecPrepared(conn, statement, int(values.size()), values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
    PQclear(result);
    return ok;
}
