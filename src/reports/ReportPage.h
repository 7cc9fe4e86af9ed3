#pragma once

class QPagedPaintDevice;

namespace pu::reports {

// The page every report is printed on: A4 portrait. The document adds its own margins.
class ReportPage
{
public:
    static void apply(QPagedPaintDevice& device);
};

} // namespace pu::reports
