#include "OdbcCalcServer.h"

#include "OdbcConnectionString.h"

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
    if (reply.status == ServerReply<QList<Figure>>::Status::TooWide)
        return Reply::tooWide(reply.argument);
    return Reply::failed(reply.error);
}

} // namespace

ServerConnector::Result OdbcCalcServer::connect(const ServerLine& line, const QString& account, const QString& password)
{
    const ServerDialect dialect = ServerDialect::forKind(line.kind);
    const QString name = QStringLiteral("pu_odbc_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QString error;
    bool opened = false;
    {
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
        return {std::unique_ptr<CalcServer>(new OdbcCalcServer(name, dialect)), {}};
    QSqlDatabase::removeDatabase(name);
    return {nullptr, error};
}

OdbcCalcServer::OdbcCalcServer(QString connectionName, ServerDialect dialect)
    : m_connectionName(std::move(connectionName)), m_dialect(std::move(dialect))
{ }

OdbcCalcServer::~OdbcCalcServer()
{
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

ServerReply<QList<Figure>> OdbcCalcServer::convert(std::unique_ptr<OdbcCall>& slot, const QString& statement,
                                                   std::optional<int> mode, const ArgumentWidths::Texts& arguments,
                                                   int columns)
{
    using Reply = ServerReply<QList<Figure>>;
    if (!arguments.fits())
        return Reply::tooWide(arguments.tooWide);
    if (!slot) {
        // QODBC's handle of the connection is its SQLHDBC; the call only borrows it.
        const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
        void* const connection = handle.metaType() == QMetaType::fromType<void*>()
            ? *static_cast<void* const*>(handle.constData())
            : nullptr;
        QString error;
        slot
            = OdbcCall::prepare(connection, statement, mode.has_value(), int(arguments.values.size()), columns, &error);
        if (!slot)
            return Reply::failed(OdbcConnectionString::scrubbed(error, QString()));
    }
    Reply reply = slot->run(mode.value_or(0), arguments.values);
    if (!reply.ok())
        reply.error = OdbcConnectionString::scrubbed(reply.error, QString());
    return reply;
}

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
    return ServerReply<int>::answered(query.next() ? query.value(0).toInt() : 0);
}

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
    auto reply = convert(m_puOh, QStringLiteral("{call PU_OH(?,?,?,?)}"), mode, ArgumentWidths::puOh(given, widths), 3);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1]), std::move(reply.row[2])});
}

ServerReply<NcoFigures> OdbcCalcServer::puNco(int mode, const NcoFigures& given, Widths widths)
{
    using Reply = ServerReply<NcoFigures>;
    auto reply
        = convert(m_puNco, QStringLiteral("{call PU_NCO(?,?,?)}"), mode, ArgumentWidths::puNco(given, widths), 2);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1])});
}

ServerReply<Figure> OdbcCalcServer::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    using Reply = ServerReply<Figure>;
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
    auto reply = convert(m_pper, QStringLiteral("{call pper(?,?,?,?)}"), std::nullopt,
                         ArgumentWidths::pper(quantity, paintGravity, ratio, curingGravity), 3);
    if (!reply.ok())
        return unanswered<Reply>(reply);
    return Reply::answered({std::move(reply.row[0]), std::move(reply.row[1]), std::move(reply.row[2])});
}

} // namespace pu::server
