/*
 * Wraps a print preview dialog around one report document and adds saving it as a PDF. Preview,
 * printer and PDF all draw through ReportPage::print, from the same document. Saving runs from the
 * action through the path callback and ReportPdf to the notice callback, so the class itself opens
 * no file dialog or message box.
 */
#include "ReportPreview.h"

#include "reports/ReportPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QToolBar>

namespace pu::reports::ui {

ReportPreview::ReportPreview(std::unique_ptr<QTextDocument> document, PathAsker askPath, SaveNotice notifySave,
                             QWidget* parent)
    : m_printer(QPrinter::HighResolution),
      m_document(std::move(document)),
      m_askPath(std::move(askPath)),
      m_notifySave(std::move(notifySave))
{
    // The page is set before the dialog takes the printer, so the first preview is drawn for A4
    // with the report's margins.
    ReportPage::apply(m_printer);
    m_printer.setDocName(m_document->metaInformation(QTextDocument::DocumentTitle));
    m_dialog = std::make_unique<QPrintPreviewDialog>(&m_printer, parent);
    m_dialog->setObjectName(QStringLiteral("reportPreview"));
    m_dialog->setWindowTitle(m_document->metaInformation(QTextDocument::DocumentTitle));
    QObject::connect(m_dialog.get(), &QPrintPreviewDialog::paintRequested, m_dialog.get(),
                     [this](QPrinter* printer) { ReportPage::print(*m_document, *printer); });

    // The dialog owns the action; m_savePdf only points to it.
    m_savePdf = new QAction(QCoreApplication::translate("ReportPreview", "Save as PDF..."), m_dialog.get());
    m_savePdf->setObjectName(QStringLiteral("savePdf"));
    m_savePdf->setShortcut(QKeySequence::Save);
    // Reads the shortcut back, so it has to follow setShortcut.
    m_savePdf->setToolTip(QCoreApplication::translate("ReportPreview", "Save the report as a PDF file (%1)")
                              .arg(m_savePdf->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(m_savePdf, &QAction::triggered, m_dialog.get(), [this] { savePdf(); });
    if (QToolBar* toolbar = m_dialog->findChild<QToolBar*>()) {
        toolbar->addSeparator();
        toolbar->addAction(m_savePdf);
    } else {
        // Without a toolbar the action still sits on the dialog, so its shortcut works.
        m_dialog->addAction(m_savePdf);
    }
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
ReportPreview::~ReportPreview() = default;

void ReportPreview::savePdf()
{
    QString path = m_askPath ? m_askPath() : QString();
    if (path.isEmpty())
        return;
    // "report" becomes "report.pdf", while "Report.PDF" stays as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const ReportPdf::Result result = ReportPdf::save(*m_document, path);
    if (m_notifySave)
        m_notifySave(result, path);
}

QString ReportPreview::saveTitle() { return QCoreApplication::translate("ReportPreview", "Save as PDF"); }

QString ReportPreview::fileFilter() { return QCoreApplication::translate("ReportPreview", "PDF files (*.pdf)"); }

QString ReportPreview::savedText(const QString& path)
{
    return QCoreApplication::translate("ReportPreview", "The report was saved to %1.")
        .arg(QDir::toNativeSeparators(path));
}

QString ReportPreview::failureText(ReportPdf::Result result, const QString& path)
{
    // Meant for failures: Saved would get the second text, so saveNotice sorts it out first.
    const QString text = result == ReportPdf::Result::CannotOpen
        ? QCoreApplication::translate("ReportPreview", "The file %1 cannot be created.")
        : QCoreApplication::translate("ReportPreview", "The report could not be written to %1.");
    return text.arg(QDir::toNativeSeparators(path));
}

} // namespace pu::reports::ui
