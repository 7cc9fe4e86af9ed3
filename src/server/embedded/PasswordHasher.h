#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace pu::server {

// Salted slow password hashes: argon2id through libsodium's crypto_pwhash_str, which keeps
// the salt and the limits inside the hash text. The limits apply to new hashes only; a hash
// is verified with the limits written in it.
class PasswordHasher
{
public:
    struct Limits
    {
        unsigned long long operations;
        std::size_t memoryBytes;
    };
    // libsodium's INTERACTIVE limits: about 0.1 s and 64 MiB a hash.
    static Limits interactive();

    explicit PasswordHasher(Limits limits = interactive());

    // The hash text of the password's UTF-8 bytes; nullopt when libsodium cannot work
    // (out of memory, or it failed to start).
    std::optional<QString> hash(const QString& password) const;
    static bool verify(const QString& hash, const QString& password);

private:
    Limits m_limits;
};

} // namespace pu::server
