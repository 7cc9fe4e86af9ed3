#pragma once

#include "EntryModel.h"

#include <QDialog>
#include <QDir>

#include <memory>

class ScriptedPrompter;
class QTabWidget;
namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace entrymodel {

// One of the program's screens, new and shown, driven step by step as a user does (mouse
// clicks and keys through QTest, the dialogs it opens filled in and answered through the
// prompter), and read back in the model's words: the same lines as EntryModel::view().
class ScreenPlayer
{
public:
    ScreenPlayer(Screen screen, pu::screens::RunState& state, ScriptedPrompter& prompter);
    ~ScreenPlayer();

    bool ready() const { return m_page != nullptr; }
    void play(const UserStep& step);
    QStringList view() const;
    // The messages and dialogs of the last step, in the words of EntryModel::shown().
    QStringList shown() const;
    // Closes the screen (it holds its tables until then).
    void close();

    // What the screen's table holds under the save name, in the words of EntryModel::table().
    static QStringList table(Screen screen, const QDir& folder);

private:
    template <class T = QWidget>
    T* find(const QString& name) const;
    void clickButton(const QString& name);
    void press(const QKeySequence& keys);
    void answerDialogs(const UserStep& step);

    Screen m_screen;
    ScriptedPrompter& m_prompter;
    std::unique_ptr<QDialog> m_window;
    QWidget* m_page = nullptr;
    QTabWidget* m_tabs = nullptr;
    QStringList m_boxes;
};

} // namespace entrymodel
