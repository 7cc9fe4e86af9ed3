#pragma once

#include "OdbcCall.h"
#include "ServerDialect.h"
#include "server/ArgumentWidths.h"
#include "server/CalcServer.h"
#include "server/ServerConnector.h"
#include "server/ServerLine.h"

#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

namespace pu::server {

// The calculation server on SQL Server or PostgreSQL, through Qt's QODBC driver over
// unixODBC. Each object owns one connection under its own connection name, removed when it
// dies. The conversions go through ODBC's call escape ({call PU_OH(?,?,?,?)}), prepared
// once on that connection's own ODBC handle and run through the ODBC API (OdbcCall), with
// every figure bound as its 4-decimal text and every answer read as exact text.
class OdbcCalcServer : public CalcServer
{
public:
    // Seconds a connection attempt may take before it is refused.
    static constexpr int loginTimeoutSeconds = 10;

    // Refused: a null server and the driver's text, with the password scrubbed out of it.
    static ServerConnector::Result connect(const ServerLine& line, const QString& account, const QString& password);
    ~OdbcCalcServer() override;
    OdbcCalcServer(const OdbcCalcServer&) = delete;
    OdbcCalcServer& operator=(const OdbcCalcServer&) = delete;

    ServerReply<std::optional<AccountRow>> accountRow() override;
    ServerReply<int> loginCount() override;
    ServerReply<bool> recordLogin() override;
    ServerReply<bool> recordLogout() override;
    ServerReply<OhFigures> puOh(int mode, const OhFigures& given, Widths widths) override;
    ServerReply<NcoFigures> puNco(int mode, const NcoFigures& given, Widths widths) override;
    ServerReply<core::Figure> mixcc(const core::Figure& newRatio, const core::Figure& originalRatio) override;
    ServerReply<PperFigures> pper(const core::Figure& quantity, const core::Figure& paintGravity,
                                  const core::Figure& ratio, const core::Figure& curingGravity) override;

private:
    OdbcCalcServer(QString connectionName, ServerDialect dialect);

    // Runs a conversion: refuses a figure too wide for its argument before anything is sent,
    // prepares the statement on first use, binds the mode (when given) and the figures as
    // their fixed-width text, and answers the first row's `columns` columns as exact figures.
    ServerReply<QList<core::Figure>> convert(std::unique_ptr<OdbcCall>& slot, const QString& statement,
                                             std::optional<int> mode, const ArgumentWidths::Texts& arguments,
                                             int columns);
    ServerReply<bool> record(const char* column);
    QString failure(const QSqlQuery& query) const;

    QString m_connectionName;
    ServerDialect m_dialect;
    std::unique_ptr<OdbcCall> m_puOh;
    std::unique_ptr<OdbcCall> m_puNco;
    std::unique_ptr<OdbcCall> m_mixcc;
    std::unique_ptr<OdbcCall> m_pper;
};

} // namespace pu::server
