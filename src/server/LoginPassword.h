#pragma once

#include <QString>

#include <optional>

namespace pu::server {

// The one rule for a password, the login screen's: the box upper-cases letters as they are
// typed and the screen sends the text in lower case without the blanks at its ends. An
// account's password is kept in that form wherever it is made (pu-admin, the embedded server,
// the PostgreSQL verifier), so that every password that is accepted can log in.
class LoginPassword
{
public:
    // The password as the login screen sends it: trimmed, in lower case.
    static QString sent(const QString& typed);
    // The password a new account keeps: sent(typed); nullopt when nothing is left after
    // trimming, since such a password could never be told from an empty box, and when it is
    // not typeable.
    static std::optional<QString> forNewAccount(const QString& typed);
    // Whether the login's box can take every character of it: none is a control character
    // (NUL, ESC, a tab or a line break inside the password).
    static bool typeable(const QString& typed);
};

} // namespace pu::server
