/*
 * Sends a login on an embedded line to the embedded server and on every other line to the ODBC
 * one; only the embedded path takes the work folder and a login pace.
 */
#include "ServerConnector.h"

#include "server/embedded/EmbeddedCalcServer.h"
#include "server/odbc/OdbcCalcServer.h"

namespace pu::server {

ServerConnector::Result ServerConnector::connect(const ServerLine& line, const QString& account,
                                                 const QString& password, const QDir& workFolder)
{
    if (line.kind == ServerLine::Kind::Embedded)
        return EmbeddedCalcServer::connect(workFolder, account, password, LoginPace::answering(), line.statementLimit);
    return OdbcCalcServer::connect(line, account, password);
}

} // namespace pu::server
