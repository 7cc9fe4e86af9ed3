#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace pu::server {

// psqlODBC takes its log switches (CommLog, Debug) for the whole process from its driver
// entry in the system's odbcinst.ini, which Debian registers with CommLog=1: then every
// process that connects leaves /tmp/psqlodbc_<program>_<user><pid>.log, and with Debug=1 a
// mylog_*.log that holds the connection string, password included. The connection's own
// CommLog=0 and Debug=0 hold during the session only: at the disconnect the driver goes back to
// its entry's switches before it logs the end.
// So the program gives unixODBC a driver list of its own for its run: a copy of the system's
// odbcinst.ini (every driver stays registered as it is) in which each psqlODBC entry has
// CommLog=0 and Debug=0, in a private folder that lives as long as this object, named by
// ODBCSYSINI. The system's file is never written. install() must run before the first ODBC
// call of the process: unixODBC reads ODBCSYSINI once.
class QuietOdbcDrivers
{
public:
    QuietOdbcDrivers();
    ~QuietOdbcDrivers();

    // nullopt when the copy is in place; otherwise why not (the run goes on with the system's
    // list).
    std::optional<QString> install();

    // The text of an odbcinst.ini with every psqlODBC entry's CommLog and Debug set to 0.
    static QString quieted(const QString& ini);
    // The system's odbcinst.ini as unixODBC finds it: in $ODBCSYSINI (else /etc), named
    // $ODBCINSTINI (else odbcinst.ini).
    static QString systemFile();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace pu::server
