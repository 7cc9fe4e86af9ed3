#pragma once

#include <QVBoxLayout>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace pu::ratio::ui {

// The layout of a ratio result screen: its three rows (the original ratio with its report,
// the new ratio with its report, the suggested thinner), each a label, a box and maybe a
// button, and the screen's buttons below them.
class ResultRows : public QVBoxLayout
{
    Q_OBJECT

public:
    struct Row
    {
        QLabel* label;
        QWidget* box;
        QPushButton* report = nullptr;
    };

    ResultRows(const std::array<Row, 3>& rows, const std::vector<QPushButton*>& buttons, QWidget* screen);
};

} // namespace pu::ratio::ui
