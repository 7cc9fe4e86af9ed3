/*
 * Words the unlock command by server kind. Quotes are doubled for the two SQL texts, so O'NEIL
 * goes in as O''NEIL and does not end the literal early.
 */
#include "ServerLine.h"

namespace pu::server {

QString ServerLine::unlockCommand(Kind kind, const QString& account)
{
    QString quoted = account;
    quoted.replace(u'\'', QStringLiteral("''"));
    switch (kind) {
    case Kind::Embedded: return QStringLiteral("pu-admin unlock %1").arg(account);
    case Kind::PostgreSql: return QStringLiteral("SELECT pu_lock_account('%1', false);").arg(quoted);
    case Kind::SqlServer: break;
    }
    return QStringLiteral("EXEC dbo.pu_lock_account N'%1', 0;").arg(quoted);
}

} // namespace pu::server
