/*
 * Trims and lower-cases a typed password, keeping blanks inside it, and refuses one that ends up
 * empty.
 */
#include "LoginPassword.h"

namespace pu::server {

QString LoginPassword::sent(const QString& typed) { return typed.trimmed().toLower(); }

std::optional<QString> LoginPassword::forNewAccount(const QString& typed)
{
    QString kept = sent(typed);
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

} // namespace pu::server
