#pragma once

#include "screens/ModalScreen.h"
#include <QDateTime>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QTimer;

namespace pu::screens {
class CalculatorRegistry;
class RunState;
} // namespace pu::screens

namespace pu::shell {

class MenuItem;

// The main menu "main": the five calculators as items C101 to C105, the title, the brand,
// the date, the weekday and a running clock, and Exit (CmdExit), which writes the logout
// record; Library (library) opens the team library. It ends (closes) on Exit or when a calculator has set quitsw.
class MainMenu : public screens::ModalScreen
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    MainMenu(screens::RunState& state, const screens::CalculatorRegistry& calculators, QWidget* parent = nullptr,
             Clock clock = &QDateTime::currentDateTime);

    int sw() const { return m_sw; }
    int oldsw() const { return m_oldsw; }

    // Opens the calculator of the current item and waits until it closes; ends the menu if
    // the calculator has set quitsw.
    void run();
    // Writes the logout record and ends the menu.
    void exitMenu();
    // The team library's window over the local tables; ends the menu if it lost the server.
    void openLibrary();

private:
    void hover(int number);
    void item();
    void tick();

    screens::RunState& m_state;
    const screens::CalculatorRegistry& m_calculators;
    Clock m_clock;
    int m_sw = 101;
    int m_oldsw = 101;
    std::array<MenuItem*, 5> m_items{};
    QLineEdit* m_time;
    QLineEdit* m_yy;
    QLineEdit* m_mm;
    QLineEdit* m_dd;
    QLineEdit* m_week;
    QTimer* m_timer;
};

} // namespace pu::shell
