#pragma once

#include "server/ServerConnector.h"
#include "server/ServerLine.h"

#include "screens/ModalScreen.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::shell {

class LoginWait;

// The login screen "password": account (uid, upper-cased, at most 10 characters), password
// (pwd, shown as '#'), the server line (option group server: Option1 "Line1", Option2
// "Line2"; an empty line is disabled and explained in lineNote), Command2 "Login" and
// Command1 "Exit". When the account's wrong passwords ask for a wait first, the screen waits
// without blocking (LoginWait, its note in waitNote) and then logs in. A successful login
// leaves the connection
// in RunState::connection with the login record written and the language set; the caller then
// opens the main menu.
class LoginScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    enum class Outcome {
        Exit,     // Exit was pressed
        Refused,  // the account was refused after connecting (locked, in use, no row)
        LoggedIn, // the main menu is to open
    };

    using Connect = std::function<server::ServerConnector::Result(
        const server::ServerLine& line, const QString& account, const QString& password, const QDir& workFolder)>;
    // Writes the chosen line (1 or 2) as the default of every ip record; the error's text, if any.
    using SaveDefault = std::function<std::optional<QString>(int line)>;

    LoginScreen(screens::RunState& state, std::array<server::ServerLine, 2> lines, int chosen, SaveDefault saveDefault,
                Connect connector = &server::ServerConnector::connect, QWidget* parent = nullptr,
                std::chrono::milliseconds settle = std::chrono::seconds(1));

    Outcome outcome() const { return m_outcome; }
    int chosenLine() const { return m_chosen; }

    // The login sequence of the Login button.
    void login();
    // Puts `account` into the account box and the focus into the password box (the account
    // was just made).
    void setAccount(const QString& account);

    // The message for a locked account on a server of `kind`: who lifts the lock, and how.
    static QString lockedText(server::ServerLine::Kind kind, const QString& account);

private:
    static QString notSetText(int line);
    void choose(int line);
    void end(Outcome outcome);
    void refuse(const QString& text);
    void lose();
    void settle();

    screens::RunState& m_state;
    std::array<server::ServerLine, 2> m_lines;
    int m_chosen;
    SaveDefault m_saveDefault;
    Connect m_connect;
    std::chrono::milliseconds m_settle;
    Outcome m_outcome = Outcome::Exit;
    bool m_ending = false;
    QLineEdit* m_uid;
    QLineEdit* m_pwd;
    LoginWait* m_wait;
    std::array<QRadioButton*, 2> m_options{};
};

} // namespace pu::shell
