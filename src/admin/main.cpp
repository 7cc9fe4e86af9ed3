/*
 * Starts the tool: settles the working folder first, and runs the command only when there is one,
 * with the command's result as the exit code.
 */
#include "AdminTool.h"
#include "Terminal.h"
#include "WorkFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    pu::admin::Terminal terminal(stdin, stdout, stderr);
    // mid(1) drops the program's own name.
    const pu::admin::WorkFolder::Choice work
        = pu::admin::WorkFolder::choose(app.arguments().mid(1), QProcessEnvironment::systemEnvironment());
    if (!work.refusal.isEmpty()) {
        terminal.warn(work.refusal);
        return 1;
    }
    pu::admin::AdminTool tool(work.folder, terminal);
    return tool.run(work.command);
}
