#include "LibpqConnection.h"

#include <cstdio>

PGconn* LibpqConnection::open(const QSettings& ini, const QString& user, const QString& password)
{
    const QByteArray host = ini.value("server/host").toString().toUtf8();
    const QByteArray port = ini.value("server/port").toString().toUtf8();
    const QByteArray db = ini.value("server/database").toString().toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(), u.constData(), p.constData(),
                            nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(conn));
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

PGconn* LibpqConnection::openAdmin(const QSettings& ini)
{
    return open(ini, ini.value("server/user").toString(), ini.value("server/password").toString());
}
