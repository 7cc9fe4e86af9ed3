/*
 * Passes account work in a working folder on to the embedded accounts and store, and turns their
 * results into the few answers the application sees. It keeps no state, so each call stands alone.
 */
#include "EmbeddedServer.h"

#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedStore.h"

#include <sodium.h>

namespace pu::server {

bool EmbeddedServer::hasNoAccount(const QDir& workFolder)
{
    return EmbeddedAccounts::holding(workFolder).state == EmbeddedAccounts::Holding::State::None;
}

QString EmbeddedServer::storedName(const QString& account) { return EmbeddedAccounts::storedName(account); }

EmbeddedServer::Created EmbeddedServer::createAccount(const QDir& workFolder, const QString& account,
                                                      const QString& password, int language, HashCost cost)
{
    // The default hasher serves the program; the other takes libsodium's minimum operations and
    // memory, which makes hashing quick.
    const PasswordHasher hasher = cost == HashCost::Interactive
        ? PasswordHasher()
        : PasswordHasher({crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
    switch (EmbeddedAccounts::create(workFolder, account, password, language, hasher)) {
    case EmbeddedAccounts::Created: return Created::Created;
    case EmbeddedAccounts::Exists: return Created::Exists;
    // Both outcomes become Refused, so a caller cannot tell them apart.
    case EmbeddedAccounts::Invalid:
    case EmbeddedAccounts::InUse: return Created::Refused;
    case EmbeddedAccounts::StoreError: break;
    }
    // Reached through the break above.
    return Created::StoreError;
}

QString EmbeddedServer::storePath(const QDir& workFolder) { return EmbeddedStore::path(workFolder); }

} // namespace pu::server
