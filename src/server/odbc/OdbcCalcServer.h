#pragma once

#include "server/CalcServer.h"
#include "server/ServerConnector.h"
#include "server/ServerLine.h"

// The calculation server on SQL Server or PostgreSQL, through Qt's QODBC driver.
class OdbcCalcServer : public CalcServer
{
public:
    static ServerConnector::Result connect(const ServerLine& line, const QString& account,
                                           const QString& password);
};
