/*
 * Supplies the layout and the two buttons that the derived entry dialogs share. A derived
 * constructor calls entryGrid() once and puts its own widgets into the returned grid; a click on
 * Enter then reaches the derived class's enter().
 */
#include "EntryDialog.h"

#include "ScreenButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace pu::shell {

EntryDialog::EntryDialog(const QString& objectName, QWidget* parent)
    : ModalScreen(objectName, Frame::Titled, parent) { }

QGridLayout* EntryDialog::entryGrid(int rows, int columns, int verticalSpacing)
{
    auto* enterButton = new ScreenButton("Command1", this, ScreenButton::Role::Confirm, tr("Enter"));
    auto* exitButton = new ScreenButton("Command3", this, ScreenButton::Role::Exit, tr("Exit"));
    connect(enterButton, &QPushButton::clicked, this, [this] { enter(); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    // Built on the dialog itself, the grid becomes its layout; a widget takes only one, so a
    // second call would not work.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(verticalSpacing);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(enterButton);
    buttons->addWidget(exitButton);
    buttons->addStretch();
    // Rows count from 0, so `rows` is the first free one: with 1 row and 3 columns the buttons
    // span row 1, columns 0 to 2.
    grid->addLayout(buttons, rows, 0, 1, columns);
    return grid;
}

} // namespace pu::shell
