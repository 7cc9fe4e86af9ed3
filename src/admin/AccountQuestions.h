#pragma once

#include "Terminal.h"

#include <QString>

#include <optional>

namespace pu::admin {

// pu-admin's questions about a new account, each asked again after a wrong answer up to three
// times: nullopt when the input ends or the tries are used up. The texts are pu-admin's own
// (translation context AdminTool).
class AccountQuestions
{
public:
    explicit AccountQuestions(Terminal& terminal) : m_terminal(terminal) { }

    // The account as typed, trimmed; 1 to EmbeddedAccounts::maxAccountLength characters.
    std::optional<QString> account();
    // The password twice, kept in the form the login screen sends (LoginPassword).
    std::optional<QString> password();
    // 0 English (also a blank answer) or 1 Chinese.
    std::optional<int> language();

private:
    Terminal& m_terminal;
};

} // namespace pu::admin
