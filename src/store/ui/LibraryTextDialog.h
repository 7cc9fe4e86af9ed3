#pragma once

#include "screens/ModalScreen.h"

#include <optional>

class QLineEdit;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store::ui {

// One line of text asked for the team library ("libtext"): a label, the field "text" with at
// most `maxLength` characters, OK (Command1) and Cancel (Command2). Nothing when cancelled.
class LibraryTextDialog : public screens::ModalScreen
{
    Q_OBJECT

public:
    static std::optional<QString> ask(screens::RunState& state, const QString& title, const QString& label,
                                      const QString& text, int maxLength, QWidget* parent);

    LibraryTextDialog(const QString& title, const QString& label, const QString& text, int maxLength, QWidget* parent);
    QString text() const;

private:
    QLineEdit* m_text;
};

} // namespace pu::store::ui
