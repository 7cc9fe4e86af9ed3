/*
 * Opens a QODBC connection and serves the calculations and account queries over it. Account
 * queries go through QSqlQuery, while conversions take the raw ODBC handle of the same connection
 * and run on statements that are prepared at first use and kept in member slots. convert() handles
 * one row and convertRows() a batch; both put the run under the optional StatementWatch and scrub
 * error texts. The object knows its connection by name, and the destructor must drop everything
 * that uses it before closing it.
 */
#include "OdbcCalcServer.h"

#include "OdbcConnectionString.h"

#include <sql.h>
#include <sqlext.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>
#include <QVariant>

namespace pu::server {

using core::Figure;

namespace {

// A conversion's refusal or failure, as the reply of the caller's row type.
template <class Reply>
Reply unanswered(const ServerReply<QList<Figure>>& reply)
{
    // A refusal carries the name of the argument and not an error text, so it is passed on as its
    // own status and the caller can tell it from a server failure.
    if (reply.status == ServerReply<QList<Figure>>::Status::TooWide)
        return Reply::tooWide(reply.argument);
    return Reply::failed(reply.error);
}

} // namespace

// Registers a new named connection, opens it and hands the name to the server object, which from
// then on has to remove it. On failure the result holds no server, just the scrubbed error text.
ServerConnector::Result OdbcCalcServer::connect(const ServerLine& line, const QString& account, const QString& password)
{
    const ServerDialect dialect = ServerDialect::forLine(line);
    // Qt finds connections by name and replaces one that is added under a name in use, so each
    // gets a name of its own.
    const QString name = QStringLiteral("pu_odbc_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QString error;
    bool opened = false;
    {
        // The handle lives in this inner block because removeDatabase() further down expects that
        // no QSqlDatabase object still refers to the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        // UID and PWD are in the string, braced; setUserName/setPassword would append them raw.
        // QODBC always connects with SQL_DRIVER_NOPROMPT, so no driver dialog can appear.
        QString text = OdbcConnectionString::build(dialect, line, account, password);
        db.setDatabaseName(text);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(loginTimeoutSeconds));
        opened = db.open();
        if (!opened)
            error = OdbcConnectionString::scrubbed(db.lastError().text(), password);
        // The text holds the password: it is needed for connecting only, so it is not kept as
        // the connection's database name, and its one remaining copy is wiped.
        db.setDatabaseName(QString());
        OdbcConnectionString::wipe(text);
    }
    if (opened)
        return {std::unique_ptr<CalcServer>(new OdbcCalcServer(name, dialect, line.kind, line.statementLimit)), {}};
    // No server object took over the name, so the registration is undone here.
    QSqlDatabase::removeDatabase(name);
    return {nullptr, error};
}

// Completes the setup on a connection that is already open. Without a native handle it stops
// early: no batch form is chosen, no watch is started and m_library stays null.
OdbcCalcServer::OdbcCalcServer(QString connectionName, ServerDialect dialect, ServerLine::Kind kind,
                               std::chrono::seconds statementLimit)
    : m_connectionName(std::move(connectionName)), m_dialect(std::move(dialect)), m_statementLimit(statementLimit)
{
    SQLHDBC const connection = static_cast<SQLHDBC>(connectionHandle());
    if (!connection)
        return;
    // The connection's default for the statements that QODBC allocates itself; the
    // conversions set it on their own statements too. A driver that refuses it keeps its own
    // rules; the calls still run.
    SQLSetConnectAttr(connection, SQL_ATTR_QUERY_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_statementLimit.count())), 0);
    SQLUINTEGER selects = 0;
    // A driver that gives no answer is kept apart from one that answers 0, so formFor() sees
    // nullopt and falls back to one call per row, unless the server is PostgreSQL.
    const bool reported
        = SQL_SUCCEEDED(SQLGetInfo(connection, SQL_PARAM_ARRAY_SELECTS, &selects, sizeof selects, nullptr));
    m_batchForm = BatchStatement::formFor(kind, reported ? std::optional<unsigned long>(selects) : std::nullopt);
    if (kind == ServerLine::Kind::PostgreSql)
        startWatch();
    // Created after startWatch() because it is handed the watch, which is null for the other kinds
    // of server or when no socket was found.
    m_library = std::make_unique<OdbcLibrary>(m_connectionName, kind, m_watch.get(), m_statementLimit);
}

// Looks the connection up without opening it (the false). The driver wraps its handle in a
// QVariant; if that holds anything but a void*, the answer is null, as the bytes could not be read
// as a pointer.
void* OdbcCalcServer::connectionHandle() const
{
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    return handle.metaType() == QMetaType::fromType<void*>() ? *static_cast<void* const*>(handle.constData()) : nullptr;
}

void OdbcCalcServer::startWatch()
{
    // psqlODBC's query timeout is the server's statement_timeout, which a frozen server never
    // applies. The server names the two ports of this session; the socket that has them is
    // this connection's. Without one (a Unix socket, a port forwarded on the way), only the
    // server's timeout holds.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT inet_client_port(), inet_server_port()")) || !query.next())
        return;
    // Without two readable port numbers, or with a negative answer from socketOf(), m_watch stays
    // null and statements run without it.
    bool clientKnown = false;
    bool serverKnown = false;
    const int client = query.value(0).toInt(&clientKnown);
    const int server = query.value(1).toInt(&serverKnown);
    if (!clientKnown || !serverKnown)
        return;
    const int socket = StatementWatch::socketOf(std::uint16_t(client), std::uint16_t(server));
    if (socket >= 0)
        m_watch = std::make_unique<StatementWatch>(socket, m_statementLimit);
}

// The order matters. m_library was given the watch's pointer, so it goes first; the prepared calls
// free their statements on the connection, so they go before it is closed; and the name is removed
// last, when no temporary QSqlDatabase is left.
OdbcCalcServer::~OdbcCalcServer()
{
    m_library.reset();
    m_watch.reset();
    m_puOhRows.reset();
    m_puNcoRows.reset();
    m_puOh.reset();
    m_puNco.reset();
    m_mixcc.reset();
    m_pper.reset();
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString OdbcCalcServer::failure(const QSqlQuery& query) const
{
    return OdbcConnectionString::scrubbed(query.lastError().text(), QString());
}

// Runs one conversion on the statement in `slot`, preparing it on the first call. Arguments that
// are too wide are refused before the server is involved. A failed preparation leaves the slot
// empty, so the next call tries again.
ServerReply<QList<Figure>> OdbcCalcServer::convert(std::unique_ptr<OdbcCall>& slot, const QString& statement,
                                                   std::optional<int> mode, const ArgumentWidths::Texts& arguments,
                                                   int columns)
{
    using Reply = ServerReply<QList<Figure>>;
    if (!arguments.fits())
        return Reply::tooWide(arguments.tooWide);
    if (!slot) {
        QString error;
        // The statement, the number of arguments and the columns are fixed here for the life of
        // the slot, so every call with the same slot must pass the same ones.
        slot = OdbcCall::prepare(connectionHandle(), statement, mode.has_value(), int(arguments.values.size()), columns,
                                 &error, m_statementLimit);
        if (!slot)
            return Reply::failed(OdbcConnectionString::scrubbed(error, QString()));
    }
    // The limit is watched around the run alone, not the preparation above. m_watch may be null
    // here.
    StatementWatch::Running running(m_watch.get());
    Reply reply = slot->run(mode.value_or(0), arguments.values);
    // finish() must come before the reply is used: when it reports that the limit struck, the
    // reply is replaced whatever it says, since the driver's own text would not tell the reason.
    if (running.finish())
        reply = Reply::failed(pastLimit());
    if (!reply.ok())
        reply.error = OdbcConnectionString::scrubbed(reply.error, QString());
    return reply;
}

QString OdbcCalcServer::pastLimit() const
{
    return QStringLiteral("no answer within %1 s: the connection was cut").arg(m_statementLimit.count());
}

// The batch counterpart of convert(), with a slot of its own because the statement differs from
// that of the single call. It does not check widths: its callers pass rows that allTexts() has
// already accepted.
ServerReply<std::vector<QList<Figure>>>
OdbcCalcServer::convertRows(std::unique_ptr<OdbcBatchCall>& slot, const BatchStatement::Conversion& conversion,
                            int mode, const std::vector<ArgumentWidths::Texts>& rows, int columns)
{
    using Reply = ServerReply<std::vector<QList<Figure>>>;
    if (rows.empty())
        return Reply::answered({});
    // m_batchForm does not change after construction, so the text built here stays right for all
    // later runs. An empty batch has returned above and prepares nothing.
    if (!slot) {
        QString error;
        slot = OdbcBatchCall::prepare(connectionHandle(), m_batchForm, BatchStatement::text(m_batchForm, conversion),
                                      int(conversion.figures.size()), columns, m_statementLimit, &error);
        if (!slot)
            return Reply::failed(OdbcConnectionString::scrubbed(error, QString()));
    }
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const ArgumentWidths::Texts& row : rows)
        texts.push_back(row.values);
    StatementWatch::Running running(m_watch.get());
    Reply reply = slot->run(mode, texts);
    // As with a single call, a batch that ran into the limit fails as a whole, even if answers had
    // arrived.
    if (running.finish())
        reply = Reply::failed(pastLimit());
    if (!reply.ok())
        reply.error = OdbcConnectionString::scrubbed(reply.error, QString());
    return reply;
}

// Keeps three outcomes apart: a failed query, an account without a row (answered with nullopt) and
// the row itself. Both sides are put through UPPER, so the case of the login name does not matter.
ServerReply<std::optional<AccountRow>> OdbcCalcServer::accountRow()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT l, faillock FROM sys_project WHERE UPPER(code) = UPPER(%1)")
                        .arg(m_dialect.loginName())))
        return ServerReply<std::optional<AccountRow>>::failed(failure(query));
    if (!query.next())
        return ServerReply<std::optional<AccountRow>>::answered(std::nullopt);
    return ServerReply<std::optional<AccountRow>>::answered(AccountRow{query.value(0).toInt(), query.value(1).toInt()});
}

ServerReply<int> OdbcCalcServer::loginCount()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT login_no FROM sys_project WHERE UPPER(code) = UPPER(%1)")
                        .arg(m_dialect.loginName())))
        return ServerReply<int>::failed(failure(query));
    // An account without a row counts as 0 logins and not as a failure.
    return ServerReply<int>::answered(query.next() ? query.value(0).toInt() : 0);
}

// `column` becomes part of the SQL text, since a column name cannot be bound as a value. It must
// therefore be a fixed name from the code, like the two passed below.
ServerReply<bool> OdbcCalcServer::record(const char* column)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("INSERT INTO sys_record (code, %1) VALUES (UPPER(%2), %3)")
                        .arg(QLatin1String(column), m_dialect.loginName(), m_dialect.currentTime())))
        return ServerReply<bool>::failed(failure(query));
    return ServerReply<bool>::answered(true);
}

ServerReply<bool> OdbcCalcServer::recordLogin() { return record("login"); }

ServerReply<bool> OdbcCalcServer::recordLogout() { return record("logout"); }

ServerReply<OhFigures> OdbcCalcServer::puOh(int mode, const OhFigures& given, Widths widths)
{
    using Reply = ServerReply<OhFigures>;
    // The four placeholders are the mode and three figures, and the 3 at the end is the number of
    // answer columns, on which the row[0] to row[2] below rely.
    auto reply = convert(m_puOh, QStringLiteral("{call PU_OH(?,?,?,?)}"), mode, ArgumentWidths::puOh(given, widths), 3);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1]), std::move(reply.row[2])});
}

ServerReply<NcoFigures> OdbcCalcServer::puNco(int mode, const NcoFigures& given, Widths widths)
{
    using Reply = ServerReply<NcoFigures>;
    // Three placeholders, the mode and two figures, and two columns answered.
    auto reply
        = convert(m_puNco, QStringLiteral("{call PU_NCO(?,?,?)}"), mode, ArgumentWidths::puNco(given, widths), 2);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1])});
}

namespace {

// Every row's argument texts, or the name of the first argument too wide.
template <class Row, class Texts>
std::optional<QString> allTexts(const std::vector<Row>& given, Texts texts, std::vector<ArgumentWidths::Texts>& out)
{
    out.reserve(given.size());
    // Stops at the first row that does not fit. `out` then holds the rows before it, so it is of
    // use only when nullopt is returned.
    for (const Row& row : given) {
        ArgumentWidths::Texts fitted = texts(row);
        if (!fitted.fits())
            return fitted.tooWide;
        out.push_back(std::move(fitted));
    }
    return std::nullopt;
}

} // namespace

ServerReply<std::vector<OhFigures>> OdbcCalcServer::puOhRows(int mode, const std::vector<OhFigures>& given,
                                                             Widths widths)
{
    using Reply = ServerReply<std::vector<OhFigures>>;
    // This form has no batch statement, and OdbcBatchCall::prepare() would refuse it, so the base
    // class takes the rows instead.
    if (m_batchForm == BatchStatement::Form::RowByRow)
        return CalcServer::puOhRows(mode, given, widths);
    std::vector<ArgumentWidths::Texts> texts;
    // All rows are checked before any is sent: if the third of five is too wide, the batch is
    // refused and the server runs none of them.
    if (const auto tooWide = allTexts(
            given, [&](const OhFigures& row) { return ArgumentWidths::puOh(row, widths); }, texts))
        return Reply::tooWide(*tooWide);
    auto reply = convertRows(m_puOhRows, BatchStatement::puOh(), mode, texts, 3);
    // Too wide has been dealt with above and convertRows() does not report it, so what remains is
    // a failure with a text.
    if (!reply.ok())
        return Reply::failed(reply.error);
    std::vector<OhFigures> answers;
    answers.reserve(reply.row.size());
    // Answers come in the order of the rows given, so answers[i] belongs to given[i].
    for (QList<Figure>& row : reply.row)
        answers.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return Reply::answered(std::move(answers));
}

ServerReply<std::vector<NcoFigures>> OdbcCalcServer::puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                               Widths widths)
{
    using Reply = ServerReply<std::vector<NcoFigures>>;
    if (m_batchForm == BatchStatement::Form::RowByRow)
        return CalcServer::puNcoRows(mode, given, widths);
    std::vector<ArgumentWidths::Texts> texts;
    if (const auto tooWide = allTexts(
            given, [&](const NcoFigures& row) { return ArgumentWidths::puNco(row, widths); }, texts))
        return Reply::tooWide(*tooWide);
    // The 2 must match the columns that PU_NCO answers, nco and ncoew, as row[0] and row[1] are
    // read from each row below.
    auto reply = convertRows(m_puNcoRows, BatchStatement::puNco(), mode, texts, 2);
    if (!reply.ok())
        return Reply::failed(reply.error);
    std::vector<NcoFigures> answers;
    answers.reserve(reply.row.size());
    for (QList<Figure>& row : reply.row)
        answers.push_back({std::move(row[0]), std::move(row[1])});
    return Reply::answered(std::move(answers));
}

ServerReply<Figure> OdbcCalcServer::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    using Reply = ServerReply<Figure>;
    // This procedure takes no mode: nullopt makes convert() prepare the call without one, so both
    // placeholders belong to the ratios.
    auto reply = convert(m_mixcc, QStringLiteral("{call mixcc(?,?)}"), std::nullopt,
                         ArgumentWidths::mixcc(newRatio, originalRatio), 1);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered(std::move(reply.row[0]));
}

ServerReply<PperFigures> OdbcCalcServer::pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                              const Figure& curingGravity)
{
    using Reply = ServerReply<PperFigures>;
    // Again without a mode: four placeholders for four figures, and three columns back.
    auto reply = convert(m_pper, QStringLiteral("{call pper(?,?,?,?)}"), std::nullopt,
                         ArgumentWidths::pper(quantity, paintGravity, ratio, curingGravity), 3);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1]), std::move(reply.row[2])});
}

} // namespace pu::server
