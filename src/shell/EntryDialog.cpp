#include "EntryDialog.h"

#include "DialogFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace pu::shell {

EntryDialog::EntryDialog(const QString& objectName, QWidget* parent) : QDialog(parent)
{
    DialogFrame::titled(*this, objectName);
}

QGridLayout* EntryDialog::entryGrid(int rows, int columns, int verticalSpacing)
{
    auto* enterButton = new QPushButton(tr("Enter"), this);
    enterButton->setObjectName(QStringLiteral("Command1"));
    enterButton->setAutoDefault(false);
    auto* exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command3"));
    exitButton->setAutoDefault(false);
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

void EntryDialog::keyPressEvent(QKeyEvent* event)
{
    // Only the dialog's own buttons close it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace pu::shell
