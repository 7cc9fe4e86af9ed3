#pragma once

#include "store/DbfField.h"
#include "store/DbfLayout.h"
#include "store/DbfRecordBuilder.h"
#include "store/IpLines.h"
#include "store/StoreResult.h"

#include <QDir>

#include <functional>

#include <vector>

namespace pu::store {

// ip.dbf in the working folder: record 1 is "Line1", record 2 "Line2"; `default` holds the
// line chosen last, the same in every record. Fields SERVER, DATABASE, DEFAULT and KIND
// (EMBEDDED, SQLSERVER or POSTGRESQL); a file without KIND, or a blank KIND, means SQL Server.
// An optional TIMEOUT holds the line's statement time limit in whole seconds (1 to 999); a
// file without it, or a blank or 0, means the default of 30 seconds. An optional DRIVER holds
// the ODBC driver's name of a central line; a file without it, or a blank, means the kind's
// own driver (ServerLine::driver).
// The file is opened for each call and closed at once, so no copy of the program holds it.
class IpTable
{
public:
    explicit IpTable(QDir folder);

    QString path() const;
    // The two lines; a missing ip.dbf is first created with the embedded server as Line1 and
    // an empty Line2 (ServerLine::isEmpty). A SQL Server line at the example host that earlier
    // versions wrote there is read as empty as well.
    StoreResult<IpLines> read() const;
    // Writes the line number (1 or 2) into `default` of every record.
    StoreStatus setDefault(int line) const;
    // Writes line `number` (1 or 2); an empty line is written all blank. Emptying the default
    // line makes the other one the default, unless it is empty too. A table without KIND
    // takes SQL Server lines and empty ones only (MissingField otherwise); one without DRIVER
    // takes lines of the kind's own driver only. The line's TIMEOUT stays as it is.
    StoreStatus setLine(int number, const server::ServerLine& line) const;
    // Writes line `number`'s TIMEOUT: whole seconds from 1 to the longest limit, 0 for the
    // default. A table without TIMEOUT is refused (MissingField): older programs read it.
    StoreStatus setTimeout(int number, int seconds) const;

    static std::vector<DbfField> fields();

private:
    StoreStatus createWithDefaults() const;
    // Rewrites every record through `change` (record number from 1, the record, the layout).
    StoreStatus rewrite(const std::function<StoreStatus(int, DbfRecordBuilder&, const DbfLayout&)>& change) const;

    QDir m_folder;
};

} // namespace pu::store
