/*
 * Prints a laid-out document into a PDF that replaces the target file only once it is complete.
 */
#include "ReportPdf.h"

#include "ReportPage.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace pu::reports {

ReportPdf::Result ReportPdf::save(QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::CannotOpen;
    {
        // The writer is gone before the commit, so nothing it still has to write can miss the
        // finished file.
        QPdfWriter writer(&file);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("PU Equivalent Balancing Calculation"));
        ReportPage::apply(writer);
        ReportPage::print(document, writer);
    }
    if (file.error() != QFileDevice::NoError || !file.commit())
        return Result::CannotWrite;
    return Result::Saved;
}

} // namespace pu::reports
