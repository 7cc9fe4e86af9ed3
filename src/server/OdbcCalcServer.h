#pragma once

#include "CalcServer.h"
#include "ServerConnector.h"
#include "ServerLine.h"

// The calculation server on SQL Server or PostgreSQL, through Qt's QODBC driver.
class OdbcCalcServer : public CalcServer
{
public:
    static ServerConnector::Result connect(const ServerLine& line, const QString& account,
                                           const QString& password);
};
