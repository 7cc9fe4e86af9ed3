#pragma once

#include "Prompter.h"

namespace pu::screens {

// Shows message boxes and dialogs on the screen, above the active window.
class WidgetPrompter : public Prompter
{
public:
    Answer message(const QString& title, const QString& text, Buttons buttons) override;
    int exec(QDialog& dialog) override;
};

} // namespace pu::screens
