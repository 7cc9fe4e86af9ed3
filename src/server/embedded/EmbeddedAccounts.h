#pragma once

#include "PasswordHasher.h"

#include <QDir>
#include <QString>

#include <optional>
#include <vector>

namespace pu::server {

// The accounts of the embedded server in the working folder. There is no built-in account:
// the first one is made with pu-admin. An account is kept upper-cased and its password is
// hashed in the form the login screen sends it (LoginPassword), since the screen upper-cases
// the account as it is typed and sends the password trimmed and in lower case.
class EmbeddedAccounts
{
public:
    enum Status {
        Created,    // create: the account was added. (Not answered by setLocked.)
        Exists,     // create: the account is there already, nothing changed; setLocked: done
        Invalid,    // an account not 1 to 10 characters (after trimming) or with control
                    // characters, a password empty after trimming, a language not 0 or 1;
                    // setLocked: no such account
        StoreError, // the store cannot be created, read or written
        InUse,      // remove: the account has a session open now; nothing changed
    };

    // One account as the store keeps it (its password hash stays inside the store).
    struct Account
    {
        QString code; // the stored name
        int language = 0;
        bool locked = false;
    };

    static constexpr int maxAccountLength = 10;

    // Creates the store when it is missing. `hasher` sets the cost of the new hash.
    static Status create(const QDir& workFolder, const QString& account, const QString& password, int language,
                         const PasswordHasher& hasher = PasswordHasher());
    // These answer Exists when done and Invalid when there is no such account (or, for
    // setPassword and setLanguage, when the new value is not one create() takes).
    static Status setLocked(const QDir& workFolder, const QString& account, bool locked);
    // The team library's keeper right (retracting any version): Exists when done, Invalid
    // when there is no such account.
    static Status setKeeper(const QDir& workFolder, const QString& account, bool keeper);
    static Status setPassword(const QDir& workFolder, const QString& account, const QString& password,
                              const PasswordHasher& hasher = PasswordHasher());
    static Status setLanguage(const QDir& workFolder, const QString& account, int language);
    // Removes the account and its count of wrong passwords; its login records stay.
    static Status remove(const QDir& workFolder, const QString& account);

    // The account: status Exists with the account, Invalid when there is none by that name,
    // StoreError when the store is missing or cannot be read.
    struct Found
    {
        Status status = Invalid;
        Account account;
    };
    static Found find(const QDir& workFolder, const QString& account);
    // Every account, by name; empty when there is no store yet; nullopt when it cannot be read.
    static std::optional<std::vector<Account>> list(const QDir& workFolder);
    // Whether the store holds an account: None as well when there is no store yet;
    // Unreadable, with the reason naming the file, when a store is there but cannot be read.
    struct Holding
    {
        enum class State { None, Some, Unreadable };
        State state = State::None;
        QString error;
    };
    static Holding holding(const QDir& workFolder);
    // Whether the store holds an account; false when it is missing or cannot be read.
    static bool hasAny(const QDir& workFolder);

    // The account as stored: trimmed and upper-cased; empty when it is not a valid name.
    static QString storedName(const QString& account);
};

} // namespace pu::server
