/*
 * Asks for one solid content and returns it only if it is a readable number, within range and not
 * yet listed. ask() runs the dialog and enter() makes the three checks in that order; each refusal
 * shows a note and selects the box's text, so that the next typing replaces it.
 */
#include "AddPer.h"

#include "core/Masks.h"

#include "screens/EntryMessages.h"
#include "screens/NumberField.h"
#include "screens/RunState.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace pu::calc::ui {

using core::EntryText;
using core::Figure;

AddPer::AddPer(screens::RunState& state, std::vector<Figure> existing, QWidget* parent)
    : EntryDialog(QStringLiteral("add_per"), parent), m_state(state), m_existing(std::move(existing))
{
    setWindowTitle(tr("Input %"));

    auto* label = new QLabel(tr("Solid content(RESC%):"), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_per = new screens::NumberField(core::masks::solidContent.toString(), this);
    m_per->setObjectName(QStringLiteral("per"));
    m_per->setFixedWidth(90);
    m_per->setValue(0);
    auto* unit = new QLabel(QStringLiteral("%"), this);
    unit->setObjectName(QStringLiteral("Label6"));
    connect(m_per, &QLineEdit::returnPressed, this, &AddPer::enter);

    QGridLayout* grid = entryGrid(1, 3, 16);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_per, 0, 1);
    grid->addWidget(unit, 0, 2);
    m_per->setFocus();
}

void AddPer::enter()
{
    const EntryText read = m_per->read();
    if (read.error != EntryText::Error::None) {
        m_state.prompter().message(QStringLiteral("Note"),
                                   screens::EntryMessages::text(read.error, m_per->text(), m_per->mask()));
        m_per->setFocus();
        m_per->selectAll();
        return;
    }
    const std::optional<Figure> per = read.value;
    // Both ends are accepted: 0 and 100 pass, 100.01 and -1 do not. Testing the range relies on
    // the check above, which has already returned for an entry without a value.
    if (per->sign() < 0 || *per > Figure(100)) {
        m_state.prompter().message(QStringLiteral("Note"), tr("Input mistake ! Only valid from 0%-100%"));
        m_per->setFocus();
        m_per->selectAll();
        return;
    }
    // SolidContentCursor allows no two rows with the same solid content, and this keeps a second
    // one from being entered. As its 100 % row is always there, an entry of 100 passes the range
    // check but is refused here when the caller lists all its rows.
    if (std::find(m_existing.begin(), m_existing.end(), *per) != m_existing.end()) {
        m_state.prompter().message(QStringLiteral("NOTE"), tr("The value already exists"));
        m_per->setFocus();
        m_per->selectAll();
        return;
    }
    m_entered = per;
    accept();
}

std::optional<Figure> AddPer::ask(screens::RunState& state, const std::vector<Figure>& existing, QWidget* parent)
{
    AddPer dialog(state, existing, parent);
    if (state.prompter().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.entered();
}

} // namespace pu::calc::ui
