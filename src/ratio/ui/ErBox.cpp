/*
 * Keeps an ER that is unreadable or not above 0 from being left in the box. Enter and the leaving
 * guard both go through check(), which tests the text first and its value second, and each failure
 * ends in refuse().
 */
#include "ErBox.h"

#include "screens/EntryMessages.h"
#include "screens/LeavingGuard.h"
#include "screens/RunState.h"

namespace pu::ratio::ui {

using core::EntryText;
using core::Figure;
using screens::EntryMessages;
using screens::LeavingGuard;
using screens::RunState;

ErBox::ErBox(RunState& state, QWidget* parent) : NumberField(QStringLiteral("99,999.9999"), parent), m_state(state)
{
    setObjectName(QStringLiteral("ER"));
    setToolTip(tr("ER, the equivalent ratio: the curing agent's NCO equivalents for each OH equivalent of the "
                  "paint (1 balances them exactly)."));
    setValue(Figure());
    // The figure is dereferenced only after check() has passed, because an unreadable text has
    // none.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (check())
            setValue(*figure());
    });
    m_guard = std::make_unique<LeavingGuard>([this] { return this; }, [this](LeavingGuard::Way) { return check(); },
                                             nullptr);
}

ErBox::~ErBox() = default;

void ErBox::refuse(const QString& text)
{
    m_state.prompter().message(QStringLiteral("Note"), text);
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next key typed replace the refused entry.
    selectAll();
}

bool ErBox::readable()
{
    const EntryText entry = read();
    if (entry.error == EntryText::Error::None)
        return true;
    refuse(EntryMessages::text(entry.error, text(), mask()));
    return false;
}

bool ErBox::check()
{
    if (!readable())
        return false;
    // readable() has passed by now, so the figure holds a value.
    if (*figure() > Figure())
        return true;
    refuse(tr("Input mistake ! Must be greater than 0"));
    return false;
}

} // namespace pu::ratio::ui
