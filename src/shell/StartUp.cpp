/*
 * Runs the screens one after another through the prompter, over a background window that lives as
 * long as run(). What one step yields feeds the next: the stored server lines decide whether an
 * account is made first, a newly made account is handed to the login screen, and the login's
 * outcome decides whether the menu opens.
 */
#include "StartUp.h"

#include "FirstAccountDialog.h"
#include "MainMenu.h"
#include "ProgramWindow.h"
#include "ShownProbe.h"
#include "screens/DialogFrame.h"
#include "screens/RunState.h"

#include "server/EmbeddedServer.h"
#include "store/IpTable.h"

#include <QCoreApplication>

namespace pu::shell {

using store::IpLines;
using store::IpTable;
using store::StoreResult;
using store::StoreStatus;

StartUp::StartUp(screens::RunState& state, const screens::CalculatorRegistry& calculators,
                 LoginScreen::Connect connector)
    : m_state(state), m_calculators(calculators), m_connector(std::move(connector))
{ }

int StartUp::run()
{
    // A quitsw left set from before would close the menu after its first calculator.
    m_state.quitsw = false;
    m_state.setLanguage(0);
    ProgramWindow window;
    screens::DialogFrame::maximise(window);
    window.show();

    const IpTable ip(m_state.workFolder());
    StoreResult<IpLines> lines = ip.read();
    if (!lines) {
        m_state.prompter().message(QStringLiteral("note"),
                                   QCoreApplication::translate("StartUp", "The server lines cannot be read: %1")
                                       .arg(lines.error().describe()));
        window.release();
        return 1;
    }

    // A first start on the embedded server: its first account is made here, not in a terminal.
    QString created;
    // The account check runs only for an embedded line; for other kinds && stops before it.
    if (lines->line(lines->offered()).kind == server::ServerLine::Kind::Embedded
        && server::EmbeddedServer::hasNoAccount(m_state.workFolder())) {
        FirstAccountDialog first(m_state.workFolder(), &window);
        if (m_state.prompter().exec(first) == QDialog::Accepted)
            created = first.createdAccount();
    }

    LoginScreen login(
        m_state, lines->lines, lines->offered(),
        [&ip](int line) -> std::optional<QString> {
            // A StoreStatus tests true when it holds an error, the opposite of `lines` above;
            // returning no value means the default was saved.
            if (const StoreStatus error = ip.setDefault(line))
                return error->describe();
            return std::nullopt;
        },
        m_connector, &window);
    // Empty when the first-account dialog was not needed or not accepted.
    if (!created.isEmpty())
        login.setAccount(created);
    if (m_loginShown)
        new ShownProbe(login, [this, &login] { m_loginShown(login); });
    m_state.prompter().exec(login);

    if (login.outcome() == LoginScreen::Outcome::LoggedIn) {
        MainMenu menu(m_state, m_calculators, &window);
        m_state.prompter().exec(menu);
    }
    window.release();
    return 0;
}

} // namespace pu::shell
