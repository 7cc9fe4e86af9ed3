#include "ScramVerifier.h"

#include <QByteArray>

#include <libpq-fe.h>

#include <string.h>

namespace pu::admin {

std::optional<QString> ScramVerifier::of(const QString& password)
{
    // libpq wants a connection object only to keep its error text in; with the algorithm
    // named it asks the server nothing. An option libpq does not know leaves the object
    // unconnected, so nothing is tried on the network.
    PGconn* unconnected = PQconnectStart("pu_verifier_only=1");
    if (!unconnected)
        return std::nullopt;
    QByteArray secret = password.toUtf8();
    char* made = PQencryptPasswordConn(unconnected, secret.constData(), "", "scram-sha-256");
    explicit_bzero(secret.data(), size_t(secret.size()));
    PQfinish(unconnected);
    if (!made)
        return std::nullopt;
    const QString verifier = QString::fromLatin1(made);
    PQfreemem(made);
    return verifier;
}

} // namespace pu::admin
