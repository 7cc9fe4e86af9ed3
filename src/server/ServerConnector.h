#pragma once

#include "CalcServer.h"
#include "ServerLine.h"

#include <QDir>
#include <QString>

#include <chrono>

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
        // > 0: nothing was tried, the account's wrong passwords ask for this wait first
        // (LoginPace); the caller waits, without blocking, and tries again.
        std::chrono::milliseconds retryIn{0};
    };

    // `workFolder` holds the embedded server's store. Never waits for the pace of wrong
    // passwords: it answers retryIn instead.
    static Result connect(const ServerLine& line, const QString& account, const QString& password,
                          const QDir& workFolder);
};

} // namespace pu::server
