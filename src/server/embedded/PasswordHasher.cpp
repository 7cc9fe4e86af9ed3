/*
 * Makes and checks password hashes through libsodium. Both hash() and verify() start the library
 * first and hold the password in a SecretBytes, so its UTF-8 copy is wiped on whichever return
 * follows.
 */
#include "PasswordHasher.h"

#include <QByteArray>

#include <sodium.h>

namespace pu::server {

namespace {
// The password's bytes, wiped when they go.
class SecretBytes
{
public:
    explicit SecretBytes(const QString& text) : m_bytes(text.toUtf8()) { }
    // The non-const data() detaches a shared QByteArray and would wipe the new copy instead, so
    // m_bytes must not be handed out or copied.
    ~SecretBytes() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};
} // namespace

PasswordHasher::Limits PasswordHasher::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::PasswordHasher(Limits limits) : m_limits(limits) { }

std::optional<QString> PasswordHasher::hash(const QString& password) const
{
    // Can be called repeatedly: a library already started returns 1, so only a negative result is
    // a failure.
    if (sodium_init() < 0)
        return std::nullopt;
    const SecretBytes secret(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.data(), secret.size(), m_limits.operations, m_limits.memoryBytes) != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

bool PasswordHasher::verify(const QString& hash, const QString& password)
{
    if (sodium_init() < 0)
        return false;
    const QByteArray stored = hash.toLatin1();
    const SecretBytes secret(password);
    // A text that is not a valid hash also gives a non-zero result, and so counts as no match.
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

} // namespace pu::server
