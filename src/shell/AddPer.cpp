/*
 * Asks for one percentage and hands it back only if it lies in 0 to 100 and is not among the
 * caller's existing values. ask() runs the dialog through the state's prompter; the Enter button
 * and the return key both lead to enter(), which either complains and stays open or stores the
 * value and accepts. Exit rejects, and ask() then returns std::nullopt.
 */
#include "AddPer.h"

#include "DialogFrame.h"
#include "NumberField.h"
#include "RunState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

AddPer::AddPer(RunState& state, std::vector<Figure> existing, QWidget* parent)
    : QDialog(parent), m_state(state), m_existing(std::move(existing))
{
    DialogFrame::titled(*this, QStringLiteral("add_per"));
    setWindowTitle(tr("Input %"));

    auto* label = new QLabel(tr("Solid content(RESC%):"), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_per = new NumberField(3, 2, this);
    m_per->setObjectName(QStringLiteral("per"));
    m_per->setFixedWidth(90);
    m_per->setValue(0);
    auto* unit = new QLabel(QStringLiteral("%"), this);
    unit->setObjectName(QStringLiteral("Label6"));

    auto* enterButton = new QPushButton(tr("Enter"), this);
    enterButton->setObjectName(QStringLiteral("Command1"));
    // Without this, QDialog would also click a button on the return key, on top of the
    // returnPressed connection below that already calls enter().
    enterButton->setAutoDefault(false);
    auto* exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command3"));
    exitButton->setAutoDefault(false);
    connect(enterButton, &QPushButton::clicked, this, &AddPer::enter);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_per, &QLineEdit::returnPressed, this, &AddPer::enter);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(16);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_per, 0, 1);
    grid->addWidget(unit, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(enterButton);
    buttons->addWidget(exitButton);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 3);
    m_per->setFocus();
}

void AddPer::enter()
{
    const std::optional<Figure> per = m_per->value();
    // The empty case must be tested first, as the other two tests read the value. Both ends are
    // allowed: 0 and 100 pass, 100.01 is refused.
    if (!per || per->sign() < 0 || *per > Figure(100)) {
        m_state.prompter().message(QStringLiteral("Note"), tr("Input mistake ! Only valid from 0%-100%"));
        m_per->setFocus();
        m_per->selectAll();
        return;
    }
    // Compared as numbers, not as typed text.
    if (std::find(m_existing.begin(), m_existing.end(), *per) != m_existing.end()) {
        m_state.prompter().message(QStringLiteral("NOTE"), tr("The value already exists"));
        m_per->setFocus();
        m_per->selectAll();
        return;
    }
    // Set before accept(), because ask() reads entered() as soon as the dialog's exec returns.
    m_entered = per;
    accept();
}

// QDialog would turn Escape into reject(), which ask() can't tell from Exit.
void AddPer::keyPressEvent(QKeyEvent* event)
{
    // Only the dialog's own buttons close it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

std::optional<Figure> AddPer::ask(RunState& state, const std::vector<Figure>& existing, QWidget* parent)
{
    AddPer dialog(state, existing, parent);
    if (state.prompter().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.entered();
}
