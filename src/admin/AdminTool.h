#pragma once

#include "AccountQuestions.h"
#include "Terminal.h"

#include <QDir>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pu::admin {

// pu-admin: looks after the accounts of the embedded calculation server in a working folder,
// and the server lines of its ip table.
//   help, --help, -h       the usage, on the standard output
//   ensure-account         asks for the first account when the store has none; else quiet;
//                          a store that is there but cannot be read is reported, not filled
//   create-account         asks for a new account (a name that exists is refused at once)
//   list                   the accounts, their language and lock
//   delete ACCOUNT, passwd ACCOUNT (asks for the new password), set-language ACCOUNT 0|1
//   lock ACCOUNT, unlock ACCOUNT
//   keeper ACCOUNT, unkeeper ACCOUNT   grants or takes back the right to retract any version of
//                          the team library
//   postgres-account       asks for a new account and writes the statement that makes it on
//                          a PostgreSQL calculation server, with the password's SCRAM verifier
//   line                   shows the two server lines; line N KIND [SERVER DATABASE] sets one,
//                          line default N chooses the one the login screen offers first,
//                          line N timeout S its statement time limit (LineCommands)
// Every password is kept in the form the login screen sends (LoginPassword). The answers are
// in the account's language when the command has one, in English otherwise. Every question
// reads a line of the standard input, so a pipe can answer them.
// Answers the process's exit code: 0 done, 1 refused or failed, 2 wrong usage.
class AdminTool
{
public:
    // What a change of an existing account came to.
    enum class Changed { Done, NoAccount, StoreFailed };
    AdminTool(QDir workFolder, Terminal& terminal);
    ~AdminTool();
    AdminTool(const AdminTool&) = delete;
    AdminTool& operator=(const AdminTool&) = delete;

    int run(const QStringList& arguments);

private:
    struct NewAccount
    {
        QString account;
        QString password;
        int language = 0;
    };

    int ensureAccount();
    int createAccount();
    int postgresAccount();
    int list();
    int remove(const QString& account);
    int passwd(const QString& account);
    int setLanguage(const QString& account, const QString& language);
    int setLocked(const QString& account, bool locked);
    int setKeeper(const QString& account, bool keeper);
    // A change of an existing account, made by `change` once the account's language is set:
    // `done` says what was done, in that language.
    int changeAccount(const QString& account, const std::function<Changed()>& change,
                      const std::function<QString(const QString& name)>& done);
    void usage(bool asked);

    // Answers the account's language and speaks it, or reports why there is no such account.
    std::optional<int> accountLanguage(const QString& account);
    void speak(int language);
    void storeCannotBeWritten();
    std::optional<NewAccount> askNewAccount(bool embedded);

    QDir m_workFolder;
    Terminal& m_terminal;
    AccountQuestions m_questions{m_terminal};
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace pu::admin
