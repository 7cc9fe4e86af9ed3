#pragma once

#include <QString>

class QTextDocument;

namespace pu::reports {

// Writes a report document as an A4 PDF, its pages as ReportPage prints them. The file is written whole or not at all:
// a file already at the path is kept when the new one cannot be completed.
class ReportPdf
{
public:
    enum class Result { Saved, CannotOpen, CannotWrite };

    static Result save(QTextDocument& document, const QString& path);
};

} // namespace pu::reports
