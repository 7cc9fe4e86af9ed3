/*
 * Asks for a component's description and quantity and hands them back only once both pass their
 * checks. ask() builds the dialog with the descriptions already in use, runs it through the run
 * state's prompter and reads the result after acceptance. enter() does the checking: a refusal
 * shows a note, puts the focus on the box concerned and leaves the dialog open, while a success
 * stores the pair and closes it.
 */
#include "AddDesc.h"

#include "core/Masks.h"

#include "screens/EntryMessages.h"
#include "screens/NumberField.h"
#include "screens/RunState.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace pu::calc::ui {

using core::EntryText;
using core::Figure;

namespace {
// Fills with blanks, or cuts, to exactly Width characters. Both sides of the duplicate check pass
// through here, so "Resin" and "Resin " become the same 40 characters, while letter case and
// leading blanks still count.
QString padded(const QString& text) { return text.leftJustified(AddDesc::Width, QLatin1Char(' '), true); }
} // namespace

AddDesc::AddDesc(screens::RunState& state, QStringList existing, QWidget* parent)
    : EntryDialog(QStringLiteral("add_desc"), parent), m_state(state)
{
    for (const QString& desc : existing)
        m_existing << padded(desc);

    setWindowTitle(tr("Input Description"));

    auto* descLabel = new QLabel(tr("Description"), this);
    descLabel->setObjectName(QStringLiteral("Label2"));
    m_desc = new QLineEdit(this);
    m_desc->setObjectName(QStringLiteral("desc"));
    m_desc->setMaxLength(Width);
    m_desc->setMinimumWidth(fontMetrics().horizontalAdvance(QString(Width, QLatin1Char('M'))) * 3 / 4);

    auto* quantityLabel = new QLabel(tr("Quantity"), this);
    quantityLabel->setObjectName(QStringLiteral("Label1"));
    m_quantity = new screens::NumberField(core::masks::figure.toString(), this);
    m_quantity->setObjectName(QStringLiteral("Quantity"));
    m_quantity->setFixedWidth(130);
    // Only a starting value: enter() refuses 0, so a quantity has to be typed.
    m_quantity->setValue(0);

    // Enter moves from the description to the quantity, and confirms from the quantity.
    connect(m_desc, &QLineEdit::returnPressed, m_quantity, [this] { m_quantity->setFocus(); });
    connect(m_quantity, &QLineEdit::returnPressed, this, &AddDesc::enter);

    QGridLayout* grid = entryGrid(2, 3, 12);
    grid->addWidget(descLabel, 0, 0);
    grid->addWidget(m_desc, 0, 1, 1, 2);
    grid->addWidget(quantityLabel, 1, 0);
    grid->addWidget(m_quantity, 1, 1);
    grid->setColumnStretch(2, 1);
    m_desc->setFocus();
}

void AddDesc::enter()
{
    const QString desc = padded(m_desc->text());
    if (m_existing.contains(desc)) {
        // The Chinese text names the description; the English one does not.
        QString text = tr("The description already exists");
        // arg() on a text without a place marker changes nothing but logs a warning, hence the
        // test. The trimming keeps the padding out of the message.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(desc.trimmed());
        m_state.prompter().message(QStringLiteral("Note"), text);
        m_desc->setFocus();
        return;
    }
    const EntryText read = m_quantity->read();
    if (read.error != EntryText::Error::None) {
        m_state.prompter().message(QStringLiteral("Note"),
                                   screens::EntryMessages::text(read.error, m_quantity->text(), m_quantity->mask()));
        m_quantity->setFocus();
        return;
    }
    const std::optional<Figure> quantity = read.value;
    if (quantity->sign() <= 0) {
        m_state.prompter().message(QStringLiteral("Note"), tr("Input mistake ! Must be greater than 0"));
        m_quantity->setFocus();
        return;
    }
    // Stored before accept(), because ask() reads it as soon as the dialog has closed. The
    // description goes out padded, in the form it was compared in.
    m_entered = Entered{desc, *quantity};
    accept();
}

std::optional<AddDesc::Entered> AddDesc::ask(screens::RunState& state, const QStringList& existing, QWidget* parent)
{
    AddDesc dialog(state, existing, parent);
    if (state.prompter().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.entered();
}

} // namespace pu::calc::ui
