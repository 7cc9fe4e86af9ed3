#include "EmbeddedCalcServer.h"

ServerConnector::Result EmbeddedCalcServer::connect(const QDir&, const QString&, const QString&)
{
    return {nullptr, QStringLiteral("not built yet")};
}
