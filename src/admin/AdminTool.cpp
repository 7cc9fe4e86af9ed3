#include "AdminTool.h"

#include "ScramVerifier.h"
#include "server/LoginPassword.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedStore.h"

#include <QCoreApplication>

namespace pu::admin {

using server::EmbeddedAccounts;
using server::EmbeddedStore;
using server::LoginPassword;

namespace {
constexpr int kTries = 3;

QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }
} // namespace

AdminTool::AdminTool(QDir workFolder, Terminal& terminal)
    : m_workFolder(std::move(workFolder)), m_terminal(terminal) { }

int AdminTool::run(const QStringList& arguments)
{
    const QString command = arguments.value(0);
    if (command == u"ensure-account" && arguments.size() == 1)
        return ensureAccount();
    if (command == u"create-account" && arguments.size() == 1)
        return createAccount();
    if (command == u"postgres-account" && arguments.size() == 1)
        return postgresAccount();
    if ((command == u"lock" || command == u"unlock") && arguments.size() == 2)
        return setLocked(arguments.at(1), command == u"lock");
    return usage();
}

int AdminTool::usage()
{
    m_terminal.warn(tr("Usage: pu-admin ensure-account | create-account | lock ACCOUNT | unlock ACCOUNT\n"
                       "       pu-admin postgres-account\n"
                       "Works on the embedded calculation server in the current folder; postgres-account writes "
                       "the statement that makes an account on a PostgreSQL calculation server."));
    return 2;
}

int AdminTool::ensureAccount()
{
    const EmbeddedAccounts::Holding holding = EmbeddedAccounts::holding(m_workFolder);
    if (holding.state == EmbeddedAccounts::Holding::State::Some)
        return 0;
    if (holding.state == EmbeddedAccounts::Holding::State::Unreadable) {
        // A damaged store is not an empty one: an account made over it would replace its own.
        m_terminal.warn(tr("The calculation server's store %1 cannot be read; nothing was changed.")
                            .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder))));
        m_terminal.warn(holding.error);
        return 1;
    }
    if (!m_terminal.interactive()) {
        m_terminal.warn(tr("The calculation server in %1 has no account yet. Run \"pu-admin create-account\" "
                           "in that folder from a terminal to create the first one.")
                            .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
        return 1;
    }
    m_terminal.say(tr("The calculation server in %1 has no account yet: create the first one.")
                       .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
    return createAccount();
}

int AdminTool::createAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount();
    if (!wanted) {
        m_terminal.warn(tr("No account was created."));
        return 1;
    }
    switch (EmbeddedAccounts::create(m_workFolder, wanted->account, wanted->password, wanted->language)) {
    case EmbeddedAccounts::Created:
        m_terminal.say(tr("Account %1 created.").arg(EmbeddedAccounts::storedName(wanted->account)));
        return 0;
    case EmbeddedAccounts::Exists:
        m_terminal.warn(
            tr("Account %1 exists already; nothing was changed.").arg(EmbeddedAccounts::storedName(wanted->account)));
        return 1;
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("The account was refused.")); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    m_terminal.warn(tr("The calculation server's store %1 cannot be written.")
                        .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder))));
    return 1;
}

int AdminTool::setLocked(const QString& account, bool locked)
{
    const QString name = EmbeddedAccounts::storedName(account);
    switch (EmbeddedAccounts::setLocked(m_workFolder, account, locked)) {
    case EmbeddedAccounts::Exists:
        m_terminal.say(locked ? tr("Account %1 locked.").arg(name) : tr("Account %1 unlocked.").arg(name));
        return 0;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("There is no account %1.").arg(account.trimmed())); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    const EmbeddedStore::Opened opened = EmbeddedStore::open(m_workFolder, EmbeddedStore::Opening::Existing);
    m_terminal.warn(opened.error.isEmpty() ? tr("The calculation server's store %1 cannot be written.")
                                                 .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder)))
                                           : opened.error);
    return 1;
}

int AdminTool::postgresAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount();
    if (!wanted) {
        m_terminal.warn(tr("No statement was written."));
        return 1;
    }
    const std::optional<QString> verifier = ScramVerifier::of(wanted->password);
    if (!verifier) {
        m_terminal.warn(tr("The password's verifier could not be made."));
        return 1;
    }
    QString code = EmbeddedAccounts::storedName(wanted->account);
    code.replace(u'\'', QStringLiteral("''"));
    m_terminal.say(tr("Run this statement as the owner of the program's database on the PostgreSQL server. It "
                      "carries the password's SCRAM-SHA-256 verifier, never the password:"));
    m_terminal.say(
        QStringLiteral("SELECT pu_create_account('%1', '%2', %3);").arg(code, *verifier).arg(wanted->language));
    return 0;
}

std::optional<AdminTool::NewAccount> AdminTool::askNewAccount()
{
    NewAccount wanted;
    const std::optional<QString> account = askAccount();
    if (!account)
        return std::nullopt;
    wanted.account = *account;
    const std::optional<QString> password = askPassword();
    if (!password)
        return std::nullopt;
    wanted.password = *password;
    const std::optional<int> language = askLanguage();
    if (!language)
        return std::nullopt;
    wanted.language = *language;
    return wanted;
}

std::optional<QString> AdminTool::askAccount()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> line
            = m_terminal.ask(tr("Account (1 to %1 characters; the login screen sends it in capitals, "
                                "so it is kept in capitals): ")
                                 .arg(EmbeddedAccounts::maxAccountLength));
        if (!line)
            return std::nullopt;
        if (!EmbeddedAccounts::storedName(*line).isEmpty())
            return line->trimmed();
        m_terminal.warn(tr("An account has 1 to %1 characters.").arg(EmbeddedAccounts::maxAccountLength));
    }
    return std::nullopt;
}

std::optional<QString> AdminTool::askPassword()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> first
            = m_terminal.askSecret(tr("Password (the login screen sends it in small letters and without the blanks "
                                      "at its ends, so it is kept that way): "));
        if (!first)
            return std::nullopt;
        // Kept as the login screen will send it, or it could never log in.
        const std::optional<QString> kept = LoginPassword::forNewAccount(*first);
        if (!kept) {
            m_terminal.warn(tr("The password must not be empty or blanks only."));
            continue;
        }
        const std::optional<QString> second = m_terminal.askSecret(tr("The same password again: "));
        if (!second)
            return std::nullopt;
        if (LoginPassword::sent(*second) == *kept)
            return kept;
        m_terminal.warn(tr("The two passwords differ."));
    }
    return std::nullopt;
}

std::optional<int> AdminTool::askLanguage()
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
