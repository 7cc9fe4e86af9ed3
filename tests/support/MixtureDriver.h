#pragma once

#include "ListDriver.h"
#include "ScreenDriver.h"

#include <QLabel>
#include <QLineEdit>

// Drives a mixture panel as a user does: ADD with add_desc, Search with a picker, Load with
// the manager, the question and message dialogs.
class MixtureDriver : public ScreenDriver
{
public:
    MixtureDriver(QWidget& screen, ScriptedPrompter& prompter)
        : ScreenDriver(screen, prompter), m_prompter(prompter) { }

    // ADD with a description and its quantity typed into add_desc.
    void add(const QString& desc, const QString& quantity) const
    {
        m_prompter.onNextDialog([desc, quantity](QDialog& d) {
            QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("desc")), desc);
            auto* q = d.findChild<QLineEdit*>(QStringLiteral("Quantity"));
            q->selectAll();
            QTest::keyClicks(q, quantity);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        clickHere("add");
    }
    // Search, taking the picker's row `row` (its list as shown: single products, then mixtures).
    // With `answered`, the dialog that follows the pick (a question or a refusal) is answered
    // with its first button and its lines kept there.
    void search(int row, QStringList* answered = nullptr) const
    {
        m_prompter.onNextDialog(
            [row](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, row); });
        if (answered)
            answerDialog(answered);
        clickHere("search");
    }
    void load(int row) const
    {
        m_prompter.onNextDialog(
            [row](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, row); });
        clickHere("load");
    }
    // The next dialog of the program's own (messagebox_*) answered with its first button,
    // its lines and title kept in `seen`.
    void answerDialog(QStringList* seen = nullptr) const
    {
        m_prompter.onNextDialog([seen](QDialog& d) {
            if (seen) {
                *seen << d.objectName() << d.windowTitle();
                for (const char* line : {"L1", "L2"}) {
                    if (auto* label = d.findChild<QLabel*>(QLatin1String(line)))
                        *seen << label->text();
                }
            }
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
    }
    void save(const QString& name) const
    {
        auto* proname = find<QLineEdit>("proname");
        proname->selectAll();
        QTest::keyClicks(proname, name);
        answerDialog(); // "Save Successfully !"
        clickHere("save");
    }
    QString total(const char* name) const { return find<QLineEdit>(name)->text(); }

private:
    void clickHere(const char* button) const
    {
        click(button);
        QApplication::setActiveWindow(find<QWidget>(button)->window()); // as the window system does after a dialog
    }

    ScriptedPrompter& m_prompter;
};
