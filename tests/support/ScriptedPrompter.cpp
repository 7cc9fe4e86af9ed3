/*
 * Takes entries from the front of two separate queues, one for messages and one for dialogs. Each
 * call is logged before its queue is looked at, so unanswered ones appear in the log too. A dialog
 * is shown without a modal loop, driven by its script, then read for its result.
 */
#include "ScriptedPrompter.h"

#include <QTest>

using namespace pu::screens;

Prompter::Answer ScriptedPrompter::message(const QString& title, const QString& text, Buttons buttons)
{
    m_shown.push_back({QStringLiteral("message"), title, text});
    if (m_answers.empty()) {
        m_unexpected << QStringLiteral("message %1: %2").arg(title, text);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int ScriptedPrompter::exec(QDialog& dialog)
{
    m_shown.push_back({dialog.objectName(), dialog.windowTitle(), {}});
    if (m_scripts.empty()) {
        m_unexpected << QStringLiteral("dialog %1: %2").arg(dialog.objectName(), dialog.windowTitle());
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a dialog opened from within the script gets the next
    // entry.
    auto script = std::move(m_scripts.front());
    m_scripts.pop_front();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        m_unexpected << QStringLiteral("dialog %1 was not shown").arg(dialog.objectName());
    script(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

// Dialogs contribute an empty string, which keeps the indices aligned with shown().
QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        out << s.text;
    return out;
}

void ScriptedPrompter::clear()
{
    m_answers.clear();
    m_scripts.clear();
    m_shown.clear();
    m_unexpected.clear();
}
