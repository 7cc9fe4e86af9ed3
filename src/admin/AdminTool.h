#pragma once

#include "Terminal.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace pu::admin {

// pu-admin: looks after the accounts of the embedded calculation server in a working folder.
//   ensure-account         asks for the first account when the store has none; else quiet;
//                          a store that is there but cannot be read is reported, not filled
//   create-account         asks for a new account
//   lock ACCOUNT, unlock ACCOUNT
//   postgres-account       asks for a new account and writes the statement that makes it on
//                          a PostgreSQL calculation server, with the password's SCRAM verifier
// Every password is kept in the form the login screen sends (LoginPassword).
// Answers the process's exit code: 0 done, 1 refused or failed, 2 wrong usage.
class AdminTool
{
public:
    AdminTool(QDir workFolder, Terminal& terminal);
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
    int setLocked(const QString& account, bool locked);
    int usage();
    std::optional<NewAccount> askNewAccount();
    std::optional<QString> askAccount();
    std::optional<QString> askPassword();
    std::optional<int> askLanguage();

    QDir m_workFolder;
    Terminal& m_terminal;
};

} // namespace pu::admin
