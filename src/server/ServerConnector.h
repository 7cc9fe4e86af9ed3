#pragma once

#include "CalcServer.h"
#include "ServerLine.h"

#include <QDir>
#include <QString>

#include <memory>

namespace pu::server {

// Opens the connection of a login on a server line.
class ServerConnector
{
public:
    struct Result
    {
        std::unique_ptr<CalcServer> server; // null when the connection was refused
        QString error;                      // then the driver's text; never holds the password
    };

    // `workFolder` holds the embedded server's store.
    static Result connect(const ServerLine& line, const QString& account, const QString& password,
                          const QDir& workFolder);
};

} // namespace pu::server
