#pragma once

#include "Terminal.h"

#include "server/ServerLine.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace pu::admin {

// pu-admin's line commands over the ip table of a working folder:
//   line                          both lines, and which the login screen offers first
//   line N embedded | empty       line N (1 or 2) is the embedded server, or not set
//   line N postgresql|sqlserver SERVER DATABASE [--driver NAME]
//                                 SERVER is HOST or HOST,PORT (1 to 65535); NAME is the
//                                 ODBC driver as registered, the kind's own when not given
//   line default N                the login screen offers line N first
//   line N timeout S              a statement on line N may take S seconds (0: the default)
// Answers the exit code (0 done, 1 refused or failed), or nothing when the words are no line
// command (wrong usage).
class LineCommands
{
public:
    LineCommands(QDir workFolder, Terminal& terminal);

    // `arguments` are the words after "line".
    std::optional<int> run(const QStringList& arguments);

private:
    std::optional<int> showLines();
    std::optional<int> setLine(const QStringList& arguments);
    std::optional<int> setDefaultLine(const QString& line);
    std::optional<int> setTimeout(const QString& line, const QString& seconds);
    static QString lineText(const server::ServerLine& line);
    // Why the words of a central line cannot make one, or nothing when they can.
    static std::optional<QString> refusal(const server::ServerLine& line);

    QDir m_workFolder;
    Terminal& m_terminal;
};

} // namespace pu::admin
