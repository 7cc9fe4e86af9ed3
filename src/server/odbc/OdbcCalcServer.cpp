#include "OdbcCalcServer.h"

ServerConnector::Result OdbcCalcServer::connect(const ServerLine&, const QString&, const QString&)
{
    return {nullptr, QStringLiteral("not built yet")};
}
