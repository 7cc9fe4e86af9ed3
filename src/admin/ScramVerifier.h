#pragma once

#include <QString>

#include <optional>

namespace pu::admin {

// The SCRAM-SHA-256 verifier of a password as PostgreSQL keeps it
// ("SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>", with a fresh random salt),
// made on this side by libpq, so that an account's password itself never reaches the server,
// its log or its error texts. The password is taken as given: apply LoginPassword first.
class ScramVerifier
{
public:
    // nullopt when libpq cannot make one (out of memory).
    static std::optional<QString> of(const QString& password);
};

} // namespace pu::admin
