/*
 * Puts the questions about a new account to the terminal and checks each answer on the spot. The
 * three questions share one pattern: a loop of kTries rounds in which the end of the input gives
 * nullopt at once, while a refused answer prints its reason and uses up a round. The caller cannot
 * tell those two endings apart from the result, and it gets a value only when that value passed
 * the checks.
 */
#include "AccountQuestions.h"

#include "server/LoginPassword.h"
#include "server/embedded/EmbeddedAccounts.h"

#include <QCoreApplication>

namespace pu::admin {

using server::EmbeddedAccounts;
using server::LoginPassword;

namespace {
constexpr int kTries = 3;

QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }

} // namespace

std::optional<QString> AccountQuestions::account()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> line
            = m_terminal.ask(tr("Account (1 to %1 characters; the login screen sends it in capitals, "
                                "so it is kept in capitals): ")
                                 .arg(EmbeddedAccounts::maxAccountLength));
        if (!line)
            return std::nullopt;
        // storedName() serves only as the check here: an empty result refuses the name. The typed
        // text goes back trimmed, not in its stored form, so AdminTool calls storedName() itself
        // for the name it reports.
        if (!EmbeddedAccounts::storedName(*line).isEmpty())
            return line->trimmed();
        m_terminal.warn(tr("An account has 1 to %1 characters.").arg(EmbeddedAccounts::maxAccountLength));
    }
    return std::nullopt;
}

std::optional<QString> AccountQuestions::password()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> first
            = m_terminal.askSecret(tr("Password (the login screen sends it in small letters and without the blanks "
                                      "at its ends, so it is kept that way): "));
        if (!first)
            return std::nullopt;
        // Kept as the login screen will send it, or it could never log in.
        if (!LoginPassword::typeable(LoginPassword::sent(*first))) {
            m_terminal.warn(tr("The password cannot hold control characters (such as NUL, a tab or an escape): the "
                               "login screen cannot type them."));
            // Uses up a try just as a mismatch does; the next round starts again from the first
            // entry.
            continue;
        }
        const std::optional<QString> kept = LoginPassword::forNewAccount(*first);
        if (!kept) {
            m_terminal.warn(tr("The password must not be empty or blanks only."));
            continue;
        }
        const std::optional<QString> second = m_terminal.askSecret(tr("The same password again: "));
        if (!second)
            return std::nullopt;
        // The second entry is brought to its sent form before the comparison, because the first is
        // already kept that way; compared as typed, a password with a capital would never match
        // itself.
        if (LoginPassword::sent(*second) == *kept)
            return kept;
        m_terminal.warn(tr("The two passwords differ."));
    }
    return std::nullopt;
}

std::optional<int> AccountQuestions::language()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> line
            = m_terminal.ask(tr("Language of the account's screens, 0 English or 1 Chinese [0]: "));
        if (!line)
            return std::nullopt;
        const QString answer = line->trimmed();
        if (answer.isEmpty() || answer == u"0")
            return 0;
        if (answer == u"1")
            return 1;
        m_terminal.warn(tr("Type 0 or 1."));
    }
    return std::nullopt;
}

} // namespace pu::admin
