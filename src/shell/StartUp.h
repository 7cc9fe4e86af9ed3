#pragma once

#include "LoginScreen.h"

#include <functional>

namespace pu::screens {
class CalculatorRegistry;
class RunState;
} // namespace pu::screens

namespace pu::shell {

// One run of the program: the blank main window maximised, the first-account dialog when the
// line offered is the embedded server and it has no account yet, the login screen, and after
// a successful login the main menu, until a screen ends the run.
class StartUp
{
public:
    StartUp(screens::RunState& state, const screens::CalculatorRegistry& calculators,
            LoginScreen::Connect connector = &server::ServerConnector::connect);

    // Called once the login screen has been painted, with the screen (start-up timing).
    void onLoginShown(std::function<void(LoginScreen&)> hook) { m_loginShown = std::move(hook); }

    // Runs until the login screen's Exit, a refused login, the menu's Exit, or a lost server.
    // Answers 0, or 1 when the server lines cannot be read.
    int run();

private:
    screens::RunState& m_state;
    const screens::CalculatorRegistry& m_calculators;
    LoginScreen::Connect m_connector;
    std::function<void(LoginScreen&)> m_loginShown;
};

} // namespace pu::shell
