/*
 * Manages the accounts in the embedded server's store, without keeping state between calls: each
 * operation opens the store for itself, and only create() may bring a new one into being. Account
 * names are first turned into their stored form, and the changes to an existing account's row run
 * through changeRow(). One Status serves all: after a change, Exists means that it was done, and
 * Invalid means a bad argument or an unknown account. Operations made of several steps reopen the
 * store between them, so another program can act in between.
 */
#include "EmbeddedAccounts.h"

#include "EmbeddedLibrary.h"
#include "EmbeddedStore.h"
#include "SessionSlot.h"
#include "server/LoginPassword.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pu::server {

QString EmbeddedAccounts::storedName(const QString& account)
{
    // " bob " and "Bob" both become "BOB", so they name one account. The length is measured after
    // the upper-casing, which can lengthen a name: ß becomes SS.
    const QString name = account.trimmed().toUpper();
    if (name.isEmpty() || name.size() > maxAccountLength)
        return {};
    // A name with a control character is turned away whole, not cleaned. The empty result is the
    // sign for an unusable name, which callers answer as Invalid.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return {};
    return name;
}

EmbeddedAccounts::Status EmbeddedAccounts::create(const QDir& workFolder, const QString& account,
                                                  const QString& password, int language, const PasswordHasher& hasher)
{
    const QString code = storedName(account);
    const std::optional<QString> kept = LoginPassword::forNewAccount(password);
    // Everything is checked before the store is opened, because opening may create it here:
    // refused input leaves no new store behind.
    if (code.isEmpty() || !kept || (language != 0 && language != 1))
        return Invalid;
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::CreateIfMissing);
    if (!opened.store)
        return StoreError;

    QSqlQuery query(opened.store->database());
    query.prepare(QStringLiteral("SELECT 1 FROM sys_project WHERE code = ?"));
    query.addBindValue(code);
    if (!query.exec())
        return StoreError;
    if (query.next())
        return Exists;

    // Hashed only once the name is known to be free, so a taken name does not cost a hash. Without
    // a hash no row is written.
    const std::optional<QString> hash = hasher.hash(*kept);
    if (!hash)
        return StoreError;
    query.prepare(QStringLiteral("INSERT INTO sys_project (code, l, faillock, pwhash) VALUES (?, ?, 0, ?)"));
    query.addBindValue(code);
    query.addBindValue(language);
    query.addBindValue(*hash);
    if (query.exec())
        return Created;
    // Another program may have added the same account in the meantime.
    query.prepare(QStringLiteral("SELECT 1 FROM sys_project WHERE code = ?"));
    // The failed insert is sorted out by looking again: a row under this code means that the
    // account exists, anything else that the store failed.
    query.addBindValue(code);
    return query.exec() && query.next() ? Exists : StoreError;
}

namespace {
// Runs one UPDATE or DELETE of the account's row with `value` bound before the code:
// Exists when a row was met, Invalid when none, StoreError when it failed.
EmbeddedAccounts::Status changeRow(const QDir& workFolder, const QString& code, const QString& statement,
                                   const std::optional<QVariant>& value)
{
    // `code` must already be in stored form, as it is compared as it stands. An empty one ends
    // here, before the store is touched.
    if (code.isEmpty())
        return EmbeddedAccounts::Invalid;
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return EmbeddedAccounts::StoreError;
    QSqlQuery query(opened.store->database());
    query.prepare(statement);
    // Placeholders are filled by position, so the value must be bound first: locking BOB binds 1
    // to faillock and then BOB to code. The DELETE statements have the code alone and pass no
    // value.
    if (value)
        query.addBindValue(*value);
    query.addBindValue(code);
    if (!query.exec())
        return EmbeddedAccounts::StoreError;
    return query.numRowsAffected() > 0 ? EmbeddedAccounts::Exists : EmbeddedAccounts::Invalid;
}
} // namespace

EmbeddedAccounts::Status EmbeddedAccounts::setLocked(const QDir& workFolder, const QString& account, bool locked)
{
    return changeRow(workFolder, storedName(account),
                     QStringLiteral("UPDATE sys_project SET faillock = ? WHERE code = ?"), QVariant(locked ? 1 : 0));
}

EmbeddedAccounts::Status EmbeddedAccounts::setKeeper(const QDir& workFolder, const QString& account, bool keeper)
{
    // Looked up first, so that an unknown account is answered with find()'s status and no keeper
    // right is recorded for it.
    const Found found = find(workFolder, account);
    if (found.status != Exists)
        return found.status;
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return StoreError;
    return EmbeddedLibrary::setKeeper(opened.store->database(), found.account.code, keeper) ? Exists : StoreError;
}

EmbeddedAccounts::Status EmbeddedAccounts::setPassword(const QDir& workFolder, const QString& account,
                                                       const QString& password, const PasswordHasher& hasher)
{
    const std::optional<QString> kept = LoginPassword::forNewAccount(password);
    if (!kept)
        return Invalid;
    // An unknown account is turned away before a hash is worked out. The old hash stays in force
    // until the single UPDATE at the end, so a failure on the way leaves the old password working.
    const Found found = find(workFolder, account);
    if (found.status != Exists)
        return found.status;
    const std::optional<QString> hash = hasher.hash(*kept);
    if (!hash)
        return StoreError;
    return changeRow(workFolder, found.account.code, QStringLiteral("UPDATE sys_project SET pwhash = ? WHERE code = ?"),
                     QVariant(*hash));
}

EmbeddedAccounts::Status EmbeddedAccounts::setLanguage(const QDir& workFolder, const QString& account, int language)
{
    // The table's language column knows 0 and 1 only; another number is refused before the store
    // is opened.
    if (language != 0 && language != 1)
        return Invalid;
    return changeRow(workFolder, storedName(account), QStringLiteral("UPDATE sys_project SET l = ? WHERE code = ?"),
                     QVariant(language));
}

EmbeddedAccounts::Status EmbeddedAccounts::remove(const QDir& workFolder, const QString& account)
{
    const Found found = find(workFolder, account);
    if (found.status != Exists)
        return found.status;
    // A session that is open goes on using the account's row; it is not pulled away under it.
    if (SessionSlot::held(workFolder, found.account.code) > 0)
        return InUse;
    const Status removed = changeRow(workFolder, found.account.code,
                                     QStringLiteral("DELETE FROM sys_project WHERE code = ?"), std::nullopt);
    // Exists means here that the row was deleted. If that failed, the count of wrong passwords
    // stays too. The result of the second statement is not looked at: the account is gone either
    // way.
    if (removed == Exists) {
        // The count of wrong passwords goes with it; a store without the table has none.
        changeRow(workFolder, found.account.code, QStringLiteral("DELETE FROM sys_loginfail WHERE code = ?"),
                  std::nullopt);
    }
    return removed;
}

EmbeddedAccounts::Found EmbeddedAccounts::find(const QDir& workFolder, const QString& account)
{
    // The answer carries the code as the store holds it, and the callers here use that for their
    // next step instead of the name as typed.
    const QString code = storedName(account);
    if (code.isEmpty())
        return {Invalid, {}};
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return {StoreError, {}};
    QSqlQuery query(opened.store->database());
    query.prepare(QStringLiteral("SELECT code, l, faillock FROM sys_project WHERE code = ?"));
    query.addBindValue(code);
    if (!query.exec())
        return {StoreError, {}};
    if (!query.next())
        return {Invalid, {}};
    return {Exists, {query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt() == 1}};
}

std::optional<std::vector<EmbeddedAccounts::Account>> EmbeddedAccounts::list(const QDir& workFolder)
{
    // No store file yet means no accounts, which is an empty list; nullopt is kept for a store
    // that is there but cannot be opened or read.
    if (!QFileInfo::exists(EmbeddedStore::path(workFolder)))
        return std::vector<Account>{};
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return std::nullopt;
    QSqlQuery query(opened.store->database());
    if (!query.exec(QStringLiteral("SELECT code, l, faillock FROM sys_project ORDER BY code")))
        return std::nullopt;
    std::vector<Account> accounts;
    while (query.next())
        accounts.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt() == 1});
    return accounts;
}

EmbeddedAccounts::Holding EmbeddedAccounts::holding(const QDir& workFolder)
{
    using State = Holding::State;
    // None covers both a missing store file and a store without accounts. A store that fails to
    // open or to answer is Unreadable, with a text that tells why.
    if (!QFileInfo::exists(EmbeddedStore::path(workFolder)))
        return {State::None, {}};
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return {State::Unreadable, opened.error};
    QSqlQuery query(opened.store->database());
    // One row is enough to tell whether there are accounts, so the table is not read through.
    if (!query.exec(QStringLiteral("SELECT 1 FROM sys_project LIMIT 1")))
        return {State::Unreadable,
                QCoreApplication::translate("EmbeddedAccounts", "The calculation server's store %1 cannot be read: %2")
                    .arg(QDir::toNativeSeparators(opened.store->path()), query.lastError().text())};
    return {query.next() ? State::Some : State::None, {}};
}

// An unreadable store gives false as well; a caller that must tell it from an empty one has to ask
// holding().
bool EmbeddedAccounts::hasAny(const QDir& workFolder) { return holding(workFolder).state == Holding::State::Some; }

} // namespace pu::server
