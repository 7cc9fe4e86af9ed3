#pragma once

#include <QDir>
#include <QString>

namespace pu::server {

// What the application needs of the embedded server in a working folder before anybody logs
// in, without its internals: whether its store holds an account (a first start offers to make
// one), the account's name as stored, and making an account with the rules pu-admin keeps.
class EmbeddedServer
{
public:
    static constexpr int maxAccountLength = 10;
    // How costly the password's hash is: the program's, or the cheapest (for tests only).
    enum class HashCost { Interactive, Cheapest };
    enum class Created {
        Created,    // the account was made
        Exists,     // the account is there already; nothing changed
        Refused,    // not an account or a password the rules take
        StoreError, // the store cannot be created, read or written
    };

    // The store holds no account, or there is no store yet; false when it cannot be read.
    static bool hasNoAccount(const QDir& workFolder);
    // The account as stored: trimmed and upper-cased; empty when it is not a valid name.
    static QString storedName(const QString& account);
    static Created createAccount(const QDir& workFolder, const QString& account, const QString& password, int language,
                                 HashCost cost = HashCost::Interactive);
    // The store's file, for a message.
    static QString storePath(const QDir& workFolder);
};

} // namespace pu::server
