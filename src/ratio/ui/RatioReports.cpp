#include "RatioReports.h"

#include <QDate>

namespace pu::ratio::ui {

using reports::ReportInput;

ReportInput RatioReports::input(const RatioReportFeed& feed)
{
    ReportInput in;
    // The saved workspace's name names the PDF; a workspace not saved leaves the report's title.
    if (!feed.newPrint.empty())
        in.proname = feed.newPrint.front().savename.trimmed();
    in.printRows = feed.newPrint;
    in.values = feed.values;
    in.date = QDate::currentDate();
    return in;
}

} // namespace pu::ratio::ui
