#pragma once

#include "screens/Prompter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// A Prompter for tests: answers message boxes from a queue and runs each dialog through a
// queued script that drives its real widgets; records everything that was shown.
// A message or dialog with nothing queued for it is recorded as unexpected and answered
// No (or Rejected), so a test sees it rather than hanging on a modal window.
class ScriptedPrompter : public pu::screens::Prompter
{
public:
    struct Shown
    {
        QString kind;  // "message" or the dialog's objectName
        QString title; // the window title
        QString text;  // a message's text
    };

    void answerNext(Answer answer) { m_answers.push_back(answer); }
    // `script` gets the dialog shown (not modal) and clicks its buttons; the dialog's result
    // is what the script left (a dialog still open afterwards is rejected).
    void onNextDialog(std::function<void(QDialog&)> script) { m_scripts.push_back(std::move(script)); }

    Answer message(const QString& title, const QString& text, Buttons buttons) override;
    int exec(QDialog& dialog) override;

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    // What was shown without being expected; a test checks it is empty.
    const QStringList& unexpected() const { return m_unexpected; }
    bool allUsed() const { return m_answers.empty() && m_scripts.empty(); }
    void clear();

private:
    std::deque<Answer> m_answers;
    std::deque<std::function<void(QDialog&)>> m_scripts;
    std::vector<Shown> m_shown;
    QStringList m_unexpected;
};
