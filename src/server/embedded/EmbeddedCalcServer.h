#pragma once

#include "server/CalcServer.h"
#include "server/ServerConnector.h"

#include <QDir>

// The calculation server of a desktop without a central server, kept in the working folder.
class EmbeddedCalcServer : public CalcServer
{
public:
    static ServerConnector::Result connect(const QDir& workFolder, const QString& account,
                                           const QString& password);
};
