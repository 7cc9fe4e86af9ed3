/*
 * Brings a password to the one form that is sent and kept.
 */
#include "LoginPassword.h"

#include <algorithm>

namespace pu::server {

QString LoginPassword::sent(const QString& typed) { return typed.trimmed().toLower(); }

std::optional<QString> LoginPassword::forNewAccount(const QString& typed)
{
    QString kept = sent(typed);
    // Tested after trimming, so a tab at either end is dropped while one inside refuses the
    // password.
    if (kept.isEmpty() || !typeable(kept))
        return std::nullopt;
    return kept;
}

bool LoginPassword::typeable(const QString& typed)
{
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace pu::server
