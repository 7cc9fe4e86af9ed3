#pragma once

#include "reports/ReportPdf.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QPrintPreviewDialog;
class QTextDocument;
class QWidget;

namespace pu::reports::ui {

// The preview window of one report: it shows the document page by page, prints it and
// saves it as a PDF (toolbar action objectName "savePdf"). The caller runs dialog() modally,
// through its prompter, and asks the PDF's path and tells where it went or why it failed
// through it too (PdfSavePrompts builds both); the preview owns the document for as long as
// it lives. Pages are drawn by ReportPage from the document's own layout (a document that
// was not laid out for the report page is laid out for it when first drawn).
class ReportPreview
{
public:
    // Asked for the PDF's path; an empty text cancels.
    using PathAsker = std::function<QString()>;
    // Told how each save ended: saved to `path`, or the failure.
    using SaveNotice = std::function<void(ReportPdf::Result result, const QString& path)>;

    ReportPreview(std::unique_ptr<QTextDocument> document, PathAsker askPath, SaveNotice notifySave, QWidget* parent);
    ~ReportPreview();
    ReportPreview(const ReportPreview&) = delete;
    ReportPreview& operator=(const ReportPreview&) = delete;

    QPrintPreviewDialog& dialog() { return *m_dialog; }
    const QTextDocument& document() const { return *m_document; }

    // What the "savePdf" action does: ask for a path, write the PDF, tell how it ended.
    void savePdf();

    // The texts of the save: the path dialog's title and file filter, the message of a saved
    // file and a failure's message.
    static QString saveTitle();
    static QString fileFilter();
    static QString savedText(const QString& path);
    static QString failureText(ReportPdf::Result result, const QString& path);

private:
    // Declared in this order so the dialog goes first and the printer it uses last.
    QPrinter m_printer;
    std::unique_ptr<QTextDocument> m_document;
    std::unique_ptr<QPrintPreviewDialog> m_dialog;
    QAction* m_savePdf = nullptr;
    PathAsker m_askPath;
    SaveNotice m_notifySave;
};

} // namespace pu::reports::ui
