#include "EmbeddedAccounts.h"

#include "EmbeddedStore.h"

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
    if (code.isEmpty() || password.isEmpty() || (language != 0 && language != 1))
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

    const std::optional<QString> hash = hasher.hash(password.toLower());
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

bool EmbeddedAccounts::hasAny(const QDir& workFolder)
{
    const EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing);
    if (!opened.store)
        return false;
    QSqlQuery query(opened.store->database());
    return query.exec(QStringLiteral("SELECT 1 FROM sys_project LIMIT 1")) && query.next();
}

} // namespace pu::server
