#include "EmbeddedAccounts.h"

#include "EmbeddedStore.h"
#include "server/LoginPassword.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pu::server {

QString EmbeddedAccounts::storedName(const QString& account)
{
    const QString name = account.trimmed().toUpper();
    if (name.isEmpty() || name.size() > maxAccountLength)
        return {};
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
    query.addBindValue(code);
    return query.exec() && query.next() ? Exists : StoreError;
}

EmbeddedAccounts::Status EmbeddedAccounts::setLocked(const QDir& workFolder, const QString& account, bool locked)
{
    const QString code = storedName(account);
    if (code.isEmpty())
        return Invalid;
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return StoreError;
    QSqlQuery query(opened.store->database());
    query.prepare(QStringLiteral("UPDATE sys_project SET faillock = ? WHERE code = ?"));
    query.addBindValue(locked ? 1 : 0);
    query.addBindValue(code);
    if (!query.exec())
        return StoreError;
    return query.numRowsAffected() > 0 ? Exists : Invalid;
}

EmbeddedAccounts::Holding EmbeddedAccounts::holding(const QDir& workFolder)
{
    using State = Holding::State;
    if (!QFileInfo::exists(EmbeddedStore::path(workFolder)))
        return {State::None, {}};
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return {State::Unreadable, opened.error};
    QSqlQuery query(opened.store->database());
    if (!query.exec(QStringLiteral("SELECT 1 FROM sys_project LIMIT 1")))
        return {State::Unreadable,
                QCoreApplication::translate("EmbeddedAccounts", "The calculation server's store %1 cannot be read: %2")
                    .arg(QDir::toNativeSeparators(opened.store->path()), query.lastError().text())};
    return {query.next() ? State::Some : State::None, {}};
}

bool EmbeddedAccounts::hasAny(const QDir& workFolder) { return holding(workFolder).state == Holding::State::Some; }

} // namespace pu::server
