#pragma once

#include "BatchStatement.h"
#include "OdbcBatchCall.h"
#include "OdbcCall.h"
#include "OdbcLibrary.h"
#include "ServerDialect.h"
#include "StatementWatch.h"
#include "server/ArgumentWidths.h"
#include "server/CalcServer.h"
#include "server/ServerConnector.h"
#include "server/ServerLine.h"

#include <QSqlQuery>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace pu::server {

// The calculation server on SQL Server or PostgreSQL, through Qt's QODBC driver over
// unixODBC. Each object owns one connection under its own connection name, removed when it
// dies. The conversions go through ODBC's call escape ({call PU_OH(?,?,?,?)}), prepared
// once on that connection's own ODBC handle and run through the ODBC API (OdbcCall), with
// every figure bound as its 4-decimal text and every answer read as exact text.
//
// The conversions of many rows go in the batch form that the peer allows (BatchStatement),
// chosen when the connection opens: on PostgreSQL one set-returning statement; on SQL Server
// the call with arrays of parameters where the driver reports that it answers them, else one
// call per row. Every statement runs under the line's time limit: the driver's query
// timeout, and on PostgreSQL, whose driver leaves that timeout to the server, also the
// client's own StatementWatch. A statement past its limit fails as on a lost connection.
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
    ServerReply<std::vector<OhFigures>> puOhRows(int mode, const std::vector<OhFigures>& given, Widths widths) override;
    ServerReply<std::vector<NcoFigures>> puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                   Widths widths) override;
    ServerReply<core::Figure> mixcc(const core::Figure& newRatio, const core::Figure& originalRatio) override;
    ServerReply<PperFigures> pper(const core::Figure& quantity, const core::Figure& paintGravity,
                                  const core::Figure& ratio, const core::Figure& curingGravity) override;
    TeamLibrary* library() override { return m_library.get(); }

    // How this connection sends the conversions of many rows.
    BatchStatement::Form batchForm() const { return m_batchForm; }
    // Whether the client's own clock watches the statements (PostgreSQL, socket found).
    bool watched() const { return m_watch != nullptr; }

private:
    OdbcCalcServer(QString connectionName, ServerDialect dialect, ServerLine::Kind kind,
                   std::chrono::seconds statementLimit);
    // QODBC's handle of the connection (its SQLHDBC); null when there is none.
    void* connectionHandle() const;
    // The server's view of this connection's two ports, for finding its socket.
    void startWatch();

    // Runs a conversion: refuses a figure too wide for its argument before anything is sent,
    // prepares the statement on first use, binds the mode (when given) and the figures as
    // their fixed-width text, and answers the first row's `columns` columns as exact figures.
    ServerReply<QList<core::Figure>> convert(std::unique_ptr<OdbcCall>& slot, const QString& statement,
                                             std::optional<int> mode, const ArgumentWidths::Texts& arguments,
                                             int columns);
    // Runs a conversion of many rows in this connection's batch form, refusing a figure too
    // wide before anything is sent; answers each row's `columns` figures in the rows' order.
    ServerReply<std::vector<QList<core::Figure>>> convertRows(std::unique_ptr<OdbcBatchCall>& slot,
                                                              const BatchStatement::Conversion& conversion, int mode,
                                                              const std::vector<ArgumentWidths::Texts>& rows,
                                                              int columns);
    // The failure of a statement that ran past its limit, when the watch cut it.
    QString pastLimit() const;
    ServerReply<bool> record(const char* column);
    QString failure(const QSqlQuery& query) const;

    QString m_connectionName;
    ServerDialect m_dialect;
    std::chrono::seconds m_statementLimit;
    BatchStatement::Form m_batchForm = BatchStatement::Form::RowByRow;
    std::unique_ptr<StatementWatch> m_watch;
    std::unique_ptr<OdbcBatchCall> m_puOhRows;
    std::unique_ptr<OdbcBatchCall> m_puNcoRows;
    std::unique_ptr<OdbcCall> m_puOh;
    std::unique_ptr<OdbcCall> m_puNco;
    std::unique_ptr<OdbcCall> m_mixcc;
    std::unique_ptr<OdbcCall> m_pper;
    std::unique_ptr<OdbcLibrary> m_library; // goes before the watch it runs under
};

} // namespace pu::server
