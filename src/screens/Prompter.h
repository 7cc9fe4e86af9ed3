#pragma once

#include <QString>

class QDialog;

namespace pu::screens {

// The one seam through which the program shows every plain message box and every one of
// its modal dialogs. The program shows them through WidgetPrompter; tests script the answers
// and record what was shown.
class Prompter
{
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Prompter() = default;

    // A plain message box with one OK button, or with Yes and No.
    virtual Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // Runs a modal dialog and returns its result code, as QDialog::exec() does.
    virtual int exec(QDialog& dialog) = 0;
};

} // namespace pu::screens
