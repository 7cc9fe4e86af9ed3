/*
 * Runs the tool on the current directory and standard streams, and returns its exit code.
 */
#include "AdminTool.h"
#include "Terminal.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    pu::admin::Terminal terminal(stdin, stdout, stderr);
    pu::admin::AdminTool tool(QDir::current(), terminal);
    return tool.run(app.arguments().mid(1));
}
