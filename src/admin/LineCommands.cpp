/*
 * Shows and changes the two server lines kept in the working folder's ip table. run() picks the
 * action from the number and place of the words; each action checks its words first, writes
 * through IpTable only when they pass, and ends by showing both lines as read back. Three results
 * are kept apart: nullopt for words that make no valid command, which AdminTool answers with the
 * usage, 1 for a refusal or failure already reported here, and 0 for success.
 */
#include "LineCommands.h"

#include "server/odbc/ServerDialect.h"
#include "store/IpTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace pu::admin {

using server::ServerDialect;
using server::ServerLine;
using store::IpLines;
using store::IpTable;
using store::StoreResult;
using store::StoreStatus;

namespace {
// The same translation context as the rest of pu-admin.
QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }

// Compares the exact text, so "01", "+1" or " 1" is no line number although toInt() alone would
// accept such forms.
std::optional<int> lineNumber(const QString& text)
{
    if (text == u"1" || text == u"2")
        return text.toInt();
    return std::nullopt;
}

bool hasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Knows only the central servers, in capitals or small letters; "embedded" and "empty" give
// nullopt here because setLine() handles them itself.
std::optional<ServerLine::Kind> centralKind(const QString& text)
{
    const QString kind = text.toLower();
    if (kind == u"postgresql" || kind == u"postgres")
        return ServerLine::Kind::PostgreSql;
    if (kind == u"sqlserver")
        return ServerLine::Kind::SqlServer;
    return std::nullopt;
}
} // namespace

LineCommands::LineCommands(QDir workFolder, Terminal& terminal)
    : m_workFolder(std::move(workFolder)), m_terminal(terminal)
{ }

std::optional<int> LineCommands::run(const QStringList& arguments)
{
    const qsizetype count = arguments.size();
    if (count == 0)
        return showLines();
    if (count == 2 && arguments.at(0) == u"default")
        return setDefaultLine(arguments.at(1));
    if (count == 3 && arguments.at(1) == u"timeout")
        return setTimeout(arguments.at(0), arguments.at(2));
    if (count >= 2)
        return setLine(arguments);
    return std::nullopt;
}

QString LineCommands::lineText(const ServerLine& line)
{
    // Must come before the switch: an unset line is a SQL Server line without a server, and would
    // otherwise be described as one with blank names.
    if (line.isEmpty())
        return tr("not set");
    switch (line.kind) {
    case ServerLine::Kind::Embedded: return tr("the embedded server in this folder");
    case ServerLine::Kind::PostgreSql:
        // The driver comes from the dialect rather than from line.driver, which is empty when no
        // driver was named.
        return tr("PostgreSQL, server %1, database %2, driver %3")
            .arg(line.server.trimmed(), line.database.trimmed(), ServerDialect::forLine(line).driver());
    case ServerLine::Kind::SqlServer: break;
    }
    return tr("SQL Server, server %1, database %2, driver %3")
        .arg(line.server.trimmed(), line.database.trimmed(), ServerDialect::forLine(line).driver());
}

// Answers the reason a central line cannot be kept, or nullopt when it can. It expects trimmed
// values, as setLine() passes them: a server of blanks only is empty by then.
std::optional<QString> LineCommands::refusal(const ServerLine& line)
{
    if (line.server.isEmpty() || line.database.isEmpty())
        return tr("A central server's line needs both a server and a database.");
    if (hasControl(line.server) || hasControl(line.database) || hasControl(line.driver))
        return tr("A server, a database or a driver cannot hold control characters (a line break, a tab, an "
                  "escape).");
    // The first comma parts host and port: "db,5433" gives the port "5433", ",5433" has no host,
    // and "db" has no port and passes without a further check.
    const qsizetype comma = line.server.indexOf(u',');
    if (comma == 0)
        return tr("The server needs a host before its port: HOST or HOST,PORT.");
    if (comma > 0) {
        const QString port = line.server.mid(comma + 1).trimmed();
        bool isNumber = false;
        const int number = port.toInt(&isNumber);
        // toInt() also accepts a sign, so "db,+80" would pass as 80; the digits are checked one by
        // one to refuse it. For "db," the port is empty: the digit check holds, but toInt() fails.
        const bool digits = std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!isNumber || !digits || number < 1 || number > 65535)
            return tr("A port is a whole number from 1 to 65535: HOST,PORT.");
    }
    return std::nullopt;
}

// Also the last step of each change, so what the user sees comes from the table and not from the
// arguments; if that read fails, the command gives 1 although the change was written.
std::optional<int> LineCommands::showLines()
{
    const IpTable ip(m_workFolder);
    const StoreResult<IpLines> lines = ip.read();
    if (!lines) {
        m_terminal.warn(lines.error().describe());
        return 1;
    }
    for (int number = 1; number <= 2; ++number) {
        const ServerLine& line = lines->line(number);
        QString text = tr("Line%1: %2").arg(number).arg(lineText(line));
        if (!line.isEmpty())
            text += tr("; a statement may take %1 s").arg(line.statementLimit.count());
        m_terminal.say(number == lines->offered() ? text + tr(" (offered first at login)") : text);
    }
    return 0;
}

// Builds the whole line from the arguments before the table is touched. `understood` stays false
// when the shape fits no form, for example a server without a database, and that ends in the usage
// rather than in a refusal.
std::optional<int> LineCommands::setLine(const QStringList& arguments)
{
    const std::optional<int> number = lineNumber(arguments.at(0));
    const QString kind = arguments.at(1).toLower();
    ServerLine line;
    bool understood = false;
    if (arguments.size() == 2 && kind == u"embedded") {
        line.kind = ServerLine::Kind::Embedded;
        understood = true;
    } else if (arguments.size() == 2 && kind == u"empty") {
        understood = true; // a SQL Server line without a server
    } else if ((arguments.size() == 4 || (arguments.size() == 6 && arguments.at(4) == u"--driver"))
               && centralKind(kind)) {
        line.kind = *centralKind(kind);
        line.server = arguments.at(2).trimmed();
        line.database = arguments.at(3).trimmed();
        // value(5) is an empty string when there are only four arguments, which stands for the
        // server kind's usual driver.
        line.driver = arguments.value(5).trimmed();
        // A blank name after --driver is refused, or it would silently count as no driver given.
        if (arguments.size() == 6 && line.driver.isEmpty()) {
            m_terminal.warn(tr("--driver needs the driver's name, as \"odbcinst -q -d\" lists it."));
            return 1;
        }
        if (const std::optional<QString> refused = refusal(line)) {
            m_terminal.warn(*refused);
            return 1;
        }
        understood = true;
    }
    if (!number || !understood) {
        return std::nullopt;
    }
    const IpTable ip(m_workFolder);
    // A StoreStatus is true when it holds a failure, the reverse of a StoreResult, which is true
    // when it holds a value.
    if (const StoreStatus failed = ip.setLine(*number, line)) {
        m_terminal.warn(tr("Line%1 was not changed: %2").arg(*number).arg(failed->describe()));
        return 1;
    }
    return showLines();
}

// Accepts 0 up to the longest limit ServerLine allows, both included; 0 stands for the usual limit
// and is stored like the others. A negative number or a text such as "5s" gives nullopt, and
// nothing is written.
std::optional<int> LineCommands::setTimeout(const QString& lineText, const QString& secondsText)
{
    const std::optional<int> number = lineNumber(lineText);
    bool isNumber = false;
    const int seconds = secondsText.toInt(&isNumber);
    if (!number || !isNumber || seconds < 0 || seconds > int(ServerLine::longestStatementLimit.count())) {
        return std::nullopt;
    }
    const IpTable ip(m_workFolder);
    if (const StoreStatus failed = ip.setTimeout(*number, seconds)) {
        m_terminal.warn(tr("Line%1 was not changed: %2").arg(*number).arg(failed->describe()));
        return 1;
    }
    return showLines();
}

std::optional<int> LineCommands::setDefaultLine(const QString& text)
{
    const std::optional<int> number = lineNumber(text);
    if (!number) {
        return std::nullopt;
    }
    const IpTable ip(m_workFolder);
    const StoreResult<IpLines> lines = ip.read();
    if (!lines) {
        m_terminal.warn(lines.error().describe());
        return 1;
    }
    // The table is read first for this check: the login screen cannot choose an unset line, so it
    // must not become the one offered first.
    if (lines->line(*number).isEmpty()) {
        m_terminal.warn(tr("Line%1 is not set; set it first with: pu-admin line %1 KIND ...").arg(*number));
        return 1;
    }
    if (const StoreStatus failed = ip.setDefault(*number)) {
        m_terminal.warn(failed->describe());
        return 1;
    }
    return showLines();
}

} // namespace pu::admin
