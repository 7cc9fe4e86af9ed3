/*
 * Runs real message boxes and dialogs, blocking in exec() until the user answers.
 */
#include "WidgetPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace pu::screens {

Prompter::Answer WidgetPrompter::message(const QString& title, const QString& text, Buttons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter pressed without thought then answers No.
        box.setDefaultButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int clicked = box.exec();
    // With a single button there is nothing to tell apart, so however the box was closed the
    // answer is Ok.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return clicked == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

int WidgetPrompter::exec(QDialog& dialog) { return dialog.exec(); }

} // namespace pu::screens
