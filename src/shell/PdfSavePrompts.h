#pragma once

#include "reports/ui/ReportPreview.h"

namespace pu::shell {

class Prompter;

// How a report preview asks for a PDF's path and tells a failed save: a save-file dialog
// (objectName "savePdfPath") and a message box, both through the prompter.
class PdfSavePrompts
{
public:
    static reports::ui::ReportPreview::PathAsker pathAsker(Prompter& prompter);
    static reports::ui::ReportPreview::FailureNotice failureNotice(Prompter& prompter);
};

} // namespace pu::shell
