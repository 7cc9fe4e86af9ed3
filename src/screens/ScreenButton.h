#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace pu::screens {

// A button of a screen or dialog: found by its object name, and never an auto-default button
// (Enter belongs to the entry boxes and fields, which say what it does; a message dialog may
// still make one its default).
// Its keys press it from anywhere in its window while it is shown and enabled, without a
// change to its caption; the tool tip names them in the window's language. One table gives
// every role its keys, so that a key means the same on every screen:
//   Confirm Ctrl+Return (Login, Enter, OK)   Add Ctrl+N (ADD, ALT%)   Search Ctrl+F
//   Load Ctrl+L   Clear Ctrl+R   Save Ctrl+S   Report Ctrl+P   Exit Ctrl+Q (Exit, Cancel)
//   Calculate F9   LoadWhole Ctrl+Shift+L, SaveWhole Ctrl+Shift+S (a window's own Load and
//   Save beside those of the panels it shows)   SecondReport Ctrl+Shift+P (the report of a
//   new ratio beside the original's)   Adjust Ctrl+G (Readjust SG)   Scale Ctrl+T (to a batch's
//   total)   Publish Ctrl+U (to the team library)   Library Ctrl+B (its window)   Next: Confirm
// A button on a page that is not shown (a tab behind another) is not pressed by its keys, so
// the pages of one window may repeat the same buttons.
// (Ctrl+E, the usual key of a clear, moves to the end of the line in an entry field.)
class ScreenButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Role {
        Confirm,
        Add,
        Search,
        Load,
        Clear,
        Save,
        Report,
        Exit,
        Calculate,
        LoadWhole,
        SaveWhole,
        SecondReport,
        Adjust,
        Scale,
        Publish,
        Library,
    };

    ScreenButton(const char* objectName, QWidget* parent, const QString& caption = {});
    // A button with the keys of its role.
    ScreenButton(const char* objectName, QWidget* parent, Role role, const QString& caption = {});

    static QKeySequence keysOf(Role role);

    // The role's keys. With a `scope`, they act only while the focus is inside it (two
    // panels with the same buttons in one window); otherwise anywhere in the window.
    void setRole(Role role, QWidget* scope = nullptr) { setKeys(keysOf(role), scope); }
    void setKeys(const QKeySequence& keys, QWidget* scope = nullptr);
    QKeySequence keys() const { return m_keys; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showKeys();

    QKeySequence m_keys;
    QPointer<QShortcut> m_shortcut; // the scope's child when there is one
};

} // namespace pu::screens
