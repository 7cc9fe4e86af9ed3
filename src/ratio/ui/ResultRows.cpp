/*
 * Lays out three rows in a grid with a line of buttons below, and installs itself on the screen
 * through the base class constructor.
 */
#include "ResultRows.h"

#include "screens/ButtonRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pu::ratio::ui {

ResultRows::ResultRows(const std::array<Row, 3>& rows, const std::vector<QPushButton*>& buttons, QWidget* screen)
    : QVBoxLayout(screen)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < int(rows.size()); ++i) {
        grid->addWidget(rows[i].label, i, 0);
        grid->addWidget(rows[i].box, i, 1);
        // A row without a report leaves its third column empty, so the other rows stay aligned.
        if (rows[i].report)
            grid->addWidget(rows[i].report, i, 2);
    }
    setContentsMargins(24, 20, 24, 16);
    setSpacing(16);
    addLayout(grid);
    addLayout(new screens::ButtonRow(buttons));
}

} // namespace pu::ratio::ui
