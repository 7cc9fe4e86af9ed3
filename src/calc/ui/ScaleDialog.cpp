/*
 * Asks for the total quantity a blend is to be scaled to and returns the new quantities without
 * touching the blend itself. ask() turns away a blend with nothing to scale, then runs the dialog;
 * enter() reads the target, lets BlendScale work out the quantities and accepts only when that
 * succeeds. m_scaled is set just before accept(), so it is to be read only after an accepted
 * dialog.
 */
#include "ScaleDialog.h"

#include "calc/BlendScale.h"
#include "core/Masks.h"
#include "screens/EntryMessages.h"
#include "screens/NumberField.h"
#include "screens/RunState.h"

#include <QGridLayout>
#include <QLabel>

namespace pu::calc::ui {

using core::EntryText;
using core::Figure;

ScaleDialog::ScaleDialog(screens::RunState& state, std::vector<Figure> quantities, QWidget* parent)
    : EntryDialog(QStringLiteral("scale_to"), parent), m_state(state), m_quantities(std::move(quantities))
{
    setWindowTitle(tr("Scale"));
    auto* label = new QLabel(tr("Total quantity of the batch:"), this);
    label->setObjectName(QStringLiteral("scaleLabel"));
    m_target = new screens::NumberField(core::masks::figure.toString(), this);
    m_target->setObjectName(QStringLiteral("scaleTarget"));
    m_target->setFixedWidth(140);
    // Starts with the blend's present total, so the user edits the real figure; for quantities 30
    // and 70 the box opens with 100.
    m_target->setValue(BlendScale::total(m_quantities));
    connect(m_target, &QLineEdit::returnPressed, this, &ScaleDialog::enter);

    QGridLayout* grid = entryGrid(1, 2, 16);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_target, 0, 1);
    m_target->setFocus();
}

// Leaves the dialog open after the message, with the whole entry selected so that the next key
// typed replaces it.
void ScaleDialog::refuse(const QString& text)
{
    m_state.prompter().message(QStringLiteral("Note"), text);
    m_target->setFocus();
    m_target->selectAll();
}

void ScaleDialog::enter()
{
    const EntryText read = m_target->read();
    // Checked first because read.value is dereferenced below and is relied on only when the entry
    // had no error.
    if (read.error != EntryText::Error::None) {
        refuse(screens::EntryMessages::text(read.error, m_target->text(), m_target->mask()));
        return;
    }
    BlendScale::Scaled scaled = BlendScale::to(m_quantities, *read.value);
    // Only Done goes on past the switch; the other outcomes return with the dialog open and
    // m_scaled untouched.
    switch (scaled.outcome) {
    case BlendScale::Outcome::Done: break;
    case BlendScale::Outcome::NoTarget:
        refuse(tr("Input mistake ! The total quantity must be greater than 0."));
        return;
    case BlendScale::Outcome::TooLarge:
        refuse(tr("The blend cannot be scaled to %1: a quantity would not fit its column.")
                   .arg(read.value->rounded(4).toText(4)));
        return;
    case BlendScale::Outcome::NoQuantity: // asked only of a blend with a quantity
        refuse(tr("The blend has no quantity to scale."));
        return;
    }
    // The quantities were worked out from the target as entered; the rounded one is kept for
    // display, as in the panel's undo text.
    m_scaled = Scaled{read.value->rounded(4), std::move(scaled.quantities)};
    accept();
}

std::optional<ScaleDialog::Scaled> ScaleDialog::ask(screens::RunState& state, const std::vector<Figure>& quantities,
                                                    QWidget* parent)
{
    // Tested before the dialog is built. A total of 0 or less gives no ratio to scale by, so the
    // user gets the message at once and the caller nullopt.
    if (BlendScale::total(quantities).sign() <= 0) {
        state.prompter().message(QStringLiteral("Note"), tr("The blend has no quantity to scale."));
        return std::nullopt;
    }
    ScaleDialog dialog(state, quantities, parent);
    if (state.prompter().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.scaled();
}

} // namespace pu::calc::ui
