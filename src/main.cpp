#include "shell/ProgramFont.h"
#include "shell/RunState.h"
#include "shell/WidgetPrompter.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ProgramFont::apply();
    WidgetPrompter prompter;
    RunState state(prompter, QDir::current());

    QLabel window(QStringLiteral("PU Equivalent Balancing Calculation\nworking folder: %1\nlanguage: %2")
                      .arg(state.workFolder().absolutePath())
                      .arg(state.language()));
    window.setMinimumSize(480, 200);
    window.show();
    return app.exec();
}
