#include "AdminTool.h"
#include "Terminal.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Terminal terminal(stdin, stdout, stderr);
    AdminTool tool(QDir::current(), terminal);
    return tool.run(app.arguments().mid(1));
}
