/*
 * Gives entry dialogs a common layout: a grid for the caller's fields above a centred pair of
 * buttons, where Enter calls enter() and Exit rejects the dialog.
 */
#include "EntryDialog.h"

#include "screens/ScreenButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace pu::calc::ui {

EntryDialog::EntryDialog(const QString& objectName, QWidget* parent)
    : screens::ModalScreen(objectName, Frame::Titled, parent)
{ }

// Rows 0 to rows - 1 are left to the caller: with 3 rows and 2 columns, the buttons go into row 3
// across both columns. The grid becomes the dialog's own layout, so one call per dialog.
QGridLayout* EntryDialog::entryGrid(int rows, int columns, int verticalSpacing)
{
    auto* enterButton = new screens::ScreenButton("Command1", this, screens::ScreenButton::Role::Confirm, tr("Enter"));
    auto* exitButton = new screens::ScreenButton("Command3", this, screens::ScreenButton::Role::Exit, tr("Exit"));
    connect(enterButton, &QPushButton::clicked, this, [this] { enter(); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(verticalSpacing);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(enterButton);
    buttons->addWidget(exitButton);
    buttons->addStretch();
    grid->addLayout(buttons, rows, 0, 1, columns);
    return grid;
}

} // namespace pu::calc::ui
