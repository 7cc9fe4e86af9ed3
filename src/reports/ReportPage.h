#pragma once

class QPagedPaintDevice;

// The page every report is printed on: A4 portrait. The document adds its own margins.
class ReportPage
{
public:
    static void apply(QPagedPaintDevice& device);
};
