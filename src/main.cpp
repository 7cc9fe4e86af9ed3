#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreens.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/CalculatorRegistry.h"
#include "screens/ProgramFont.h"
#include "screens/RunState.h"
#include "screens/WidgetPrompter.h"
#include "server/QuietOdbcDrivers.h"
#include "shell/ProgramIdentity.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QTextStream>

using namespace pu::calc::ui;
using namespace pu::screens;
using namespace pu::shell;

int main(int argc, char* argv[])
{
    // Before any ODBC call: psqlODBC's logs stay off for the run (QuietOdbcDrivers). Without
    // the copy the run goes on with the system's driver list.
    pu::server::QuietOdbcDrivers drivers;
    const std::optional<QString> noQuietDrivers = drivers.install();
    QApplication app(argc, argv);
    if (noQuietDrivers)
        qWarning("psqlODBC's driver entries are used as registered: %s", qPrintable(*noQuietDrivers));
    ProgramFont::apply();
    ProgramIdentity::apply();
    WidgetPrompter prompter;
    RunState state(prompter, QDir::current());

    // The calculators of the menu's items 101 to 105.
    CalculatorRegistry calculators;
    SolidContentScreens::addTo(calculators);
    MixtureScreens::addTo(calculators);
    pu::ratio::ui::RatioWorkspaces::addTo(calculators);

    StartUp run(state, calculators);
    // Start-up timing: with PU_MARK_LOGIN_SHOWN set, report when the login screen is on the
    // screen and end the run there.
    if (qEnvironmentVariableIsSet("PU_MARK_LOGIN_SHOWN"))
        run.onLoginShown([](LoginScreen& login) {
            QTextStream(stdout) << "login shown" << Qt::endl;
            login.reject();
        });
    return run.run();
}
