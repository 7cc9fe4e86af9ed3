/*
 * Takes an entry box through a visit: focus shows the row's figure and clears updatesw, typing
 * sets it, and Enter or an attempt to leave runs confirmStep, which reads the text and hands the
 * number to the owner's committer. The outcome decides whether the focus may go. The EntryState
 * can be shared with another group, so its box is compared with this group's own before it is
 * used. Without a row source a visit shows nothing and there is nothing to confirm.
 */
#include "EntryBoxGroup.h"

#include "screens/EntryMessages.h"
#include "screens/LeavingGuard.h"
#include "screens/Prompter.h"

#include <QCheckBox>

namespace pu::calc::ui {

using core::EntryText;
using core::Figure;
using screens::EntryMessages;
using screens::LeavingGuard;
using screens::Prompter;

namespace {
constexpr int kEnter = EntryBox::kEnterCode; // nkeycode of Enter
} // namespace

EntryBoxGroup::EntryBoxGroup(Prompter& prompter, ProductKind kind, Options options, EntryState& state, QWidget* parent)
    : QObject(parent), m_prompter(prompter), m_kind(kind), m_options(options), m_state(state)
{
    if (options.quantity)
        m_modes.push_back(0);
    // A mode is also the index into m_boxes and EntryRow::values, both of four elements, so a
    // product can have three figures at most.
    for (int mode = 1; mode <= kind.modeCount(); ++mode)
        m_modes.push_back(mode);
    for (int mode : m_modes) {
        auto* entry = new EntryBox(kind.entry(mode), parent);
        entry->setMinimumWidth(150);
        if (kind.isEquivalentWeight(mode))
            entry->setToolTip(equivalentWeightTip(kind));
        m_boxes[static_cast<size_t>(mode)] = entry;
        connect(entry, &EntryBox::focused, this, [this, entry] { boxFocused(entry); });
        connect(entry, &EntryBox::typed, this, [this, entry] { boxTyped(entry); });
        // EntryBox emits keyPressed before enterPressed, so nkeycode is already 13 when confirm
        // runs.
        connect(entry, &EntryBox::keyPressed, this, [this](int key) { m_state.nkeycode = key; });
        connect(entry, &EntryBox::enterPressed, this, [this, entry] { confirm(entry); });
    }
    m_inf = new QCheckBox(QStringLiteral("INF"), parent);
    m_inf->setObjectName(QStringLiteral("INF"));
    m_inf->setToolTip(tr("INF: the material has no OH or NCO groups, so its equivalent weight is infinite."));
    m_inf->setFocusPolicy(Qt::NoFocus);
    m_inf->hide();
    connect(m_inf, &QCheckBox::clicked, this, &EntryBoxGroup::infClicked);
    // With a shared state, the box being edited may belong to the other group; the guard is then
    // given no box.
    new LeavingGuard([this]() -> QWidget* { return owns(m_state.editing) ? m_state.editing : nullptr; },
                     [this](LeavingGuard::Way way) { return mayLeave(way); }, this);
}

QString EntryBoxGroup::equivalentWeightTip(const ProductKind& kind)
{
    return kind.isResin() ? tr("OH(EW), the OH equivalent weight: the grams of resin that carry one equivalent of "
                               "hydroxyl groups, 56100 / OH value.")
                          : tr("NCO(EW), the NCO equivalent weight: the grams of curing agent that carry one "
                               "equivalent of isocyanate groups, 4200 / NCO %.");
}

EntryBoxGroup::~EntryBoxGroup()
{
    // The state is held by reference and can outlive the group; a box of another group stays
    // recorded.
    if (owns(m_state.editing))
        m_state.editing = nullptr;
}

EntryBox* EntryBoxGroup::box(int mode) const
{
    // Mode 0 gives null when the group was built without a quantity box.
    return mode >= 0 && mode < int(m_boxes.size()) ? m_boxes[static_cast<size_t>(mode)] : nullptr;
}

bool EntryBoxGroup::owns(const EntryBox* entry) const
{
    return entry && std::find(m_boxes.begin(), m_boxes.end(), entry) != m_boxes.end();
}

void EntryBoxGroup::tell(const QString& title, const QString& text) { m_prompter.message(title, text); }

void EntryBoxGroup::setActive(EntryBox* entry)
{
    for (int mode : m_modes)
        box(mode)->setDimmed(box(mode) != entry);
}

void EntryBoxGroup::keepFocus(EntryBox* entry)
{
    if (entry->hasFocus())
        return;
    // setFocus can deliver the focus event at once; without the flag, boxFocused would clear
    // updatesw and overwrite what the user typed.
    m_keepingFocus = true;
    entry->setFocus();
    m_keepingFocus = false;
}

void EntryBoxGroup::focusBox(int mode)
{
    // The steps of a visit run here, not from the focus event: a window that is not active
    // yet (a dialog above it just closed) gets no focus event until later.
    EntryBox* entry = box(mode);
    // keepFocus mutes the focus event, so the visit's steps run once, by the call below.
    keepFocus(entry);
    boxFocused(entry);
}

void EntryBoxGroup::boxFocused(EntryBox* entry)
{
    if (m_keepingFocus)
        return;
    m_state.editing = entry;
    m_state.updatesw = false;
    const std::optional<EntryRow> row = m_row ? m_row() : std::nullopt;
    if (!row || !entry->isEnabled())
        return;
    setActive(entry);
    const bool ew = entry->isEquivalentWeight();
    // The row's INF state dims the box just made active, so every box of the group is then dimmed.
    if (ew && row->infsw)
        entry->setDimmed(true);
    if (entry->mode() == 0) {
        entry->showValue(row->values[0]);
    } else if (!row->initsw) {
        entry->showValue(row->values[static_cast<size_t>(entry->mode())]);
        if (ew)
            m_inf->setChecked(row->infsw);
    } else {
        entry->showInitial();
        // Without this option the check box keeps its earlier tick, and the lock below follows the
        // check box, not the row.
        if (ew && m_options.infFromInitialRow)
            m_inf->setChecked(row->infsw);
    }
    m_inf->setVisible(ew);
    equivalentWeightBox()->setLocked(m_inf->isChecked());
}

void EntryBoxGroup::boxTyped(EntryBox* entry)
{
    m_state.updatesw = true;
    // The first digit is confirmed without Enter. Typing 5 into a blank box reports the end of the
    // initial state and widens the box; its state is then Value, so a second digit no longer comes
    // through here.
    if (entry->state() == EntryBox::State::Initial && !entry->text().isEmpty())
        confirm(entry);
}

EntryBoxGroup::Step EntryBoxGroup::confirmStep(EntryBox* entry)
{
    const std::optional<EntryRow> row = m_row ? m_row() : std::nullopt;
    if (!row)
        return Step::Unchanged;
    Step step = Step::Held;
    if (entry->mode() != 0 && m_state.updatesw && row->initsw) {
        // The first digit of a row never entered ends its initial state; nothing is calculated.
        if (m_initialEnded)
            m_initialEnded(entry->mode());
        entry->widen();
    } else if (!m_state.updatesw) {
        // Nothing typed since the box got the focus (or since the last commit): after Enter
        // the focus stays once, then it may leave.
        if (m_state.nkeycode != kEnter)
            return Step::Unchanged;
        // After Enter commits a value, nkeycode is still 13: the first click elsewhere is held and
        // sets it to 0, the second finds nothing to confirm and may leave.
        m_state.nkeycode = 0;
    } else {
        entry->setCursorPosition(0);
        const EntryText read = entry->read();
        if (read.error != EntryText::Error::None) {
            // Nothing is committed from text that is no number; it stays to be corrected.
            tell(ProductKind::rangeTitle(entry->mode()),
                 EntryMessages::text(read.error, entry->text(), entry->field().typingMask));
            entry->selectForReplace();
        } else {
            step = entry->mode() == 0 ? commitQuantity(entry, *read.value) : commitFigure(entry, *read.value);
            // The screen is closing, so the box must not be given the focus again.
            if (step == Step::Stopped)
                return step;
        }
    }
    keepFocus(entry);
    return step;
}

bool EntryBoxGroup::mayLeave(LeavingGuard::Way way)
{
    EntryBox* entry = m_state.editing;
    // A shortcut leaves nothing behind: it acts on a value committed without a word.
    if (way == LeavingGuard::Way::Shortcut) {
        // Decided before confirmStep, so that the single hold after Enter does not block a
        // shortcut.
        if (!m_state.updatesw)
            return true;
        const Step step = confirmStep(entry);
        return step == Step::Committed;
    }
    // A click that commits a value is held too; it takes another attempt, with nothing typed
    // since, to leave.
    return confirmStep(entry) == Step::Unchanged;
}

EntryBoxGroup::Step EntryBoxGroup::commitFigure(EntryBox* entry, const Figure& value)
{
    // Cleared before the checks, so a refused figure counts as dealt with: the 0 shown in its
    // place is not committed on leaving.
    m_state.updatesw = false;
    if (!m_kind.accepts(entry->mode(), value)) {
        tell(ProductKind::rangeTitle(entry->mode()), m_kind.rangeMessage(entry->mode()));
        entry->showText(QStringLiteral("0"));
        return Step::Held;
    }
    switch (m_commit ? m_commit(entry->mode(), value) : Commit::Done) {
    case Commit::Stopped: return Step::Stopped;
    case Commit::Refused: entry->showText(QStringLiteral("0")); return Step::Held;
    case Commit::Done: break;
    }
    // Setting the box's own text again marks it as shown by the program and selects it, so the
    // next key replaces it.
    entry->showText(entry->text());
    return Step::Committed;
}

EntryBoxGroup::Step EntryBoxGroup::commitQuantity(EntryBox* entry, const Figure& value)
{
    // The quantity is committed whatever it is; one of 0 or less is told at every attempt to
    // leave the box, until a quantity above 0 is entered.
    switch (m_commit ? m_commit(0, value) : Commit::Done) {
    case Commit::Stopped: return Step::Stopped;
    case Commit::Refused:
        m_state.updatesw = false;
        entry->showText(QStringLiteral("0"));
        return Step::Held;
    case Commit::Done: break;
    }
    // updatesw is still true here, so a quantity of 0 is committed and told again at the next
    // attempt.
    if (!m_kind.accepts(0, value)) {
        tell(ProductKind::rangeTitle(0), m_kind.rangeMessage(0));
        entry->selectForReplace();
        return Step::Held;
    }
    m_state.updatesw = false;
    entry->showText(entry->text());
    return Step::Committed;
}

void EntryBoxGroup::nowfocus()
{
    // Read before the box is hidden, as the choice of the active box below may depend on it.
    const bool infShown = !m_inf->isHidden();
    m_inf->hide();
    for (int mode : m_modes) {
        EntryBox* entry = box(mode);
        if (entry->isHidden())
            return;
        const bool active
            = !entry->isDimmed() || (m_options.activeEwWhileInfShown && entry->isEquivalentWeight() && infShown);
        if (!active)
            continue;
        if (entry->isEquivalentWeight())
            m_inf->show();
        focusBox(mode);
        return;
    }
}

int EntryBoxGroup::activeMode() const
{
    // The loop stops before the last mode: with three figures it tests 1 and 2, and 3 is the
    // answer even when dimmed.
    for (int mode = 1; mode < m_kind.modeCount(); ++mode) {
        if (!box(mode)->isDimmed())
            return mode;
    }
    return m_kind.modeCount();
}

void EntryBoxGroup::setZeroRow(bool zero)
{
    for (int mode : m_modes) {
        box(mode)->setEnabled(!zero);
        if (zero)
            box(mode)->setDimmed(true);
    }
    EntryBox* ew = equivalentWeightBox();
    if (zero) {
        ew->showInf();
        m_inf->hide();
        m_inf->setChecked(true);
        m_inf->setEnabled(false);
    } else {
        // Leaving the zero row removes the text INF only; the tick and the dimming stay until a
        // later call changes them.
        if (ew->state() == EntryBox::State::Inf)
            ew->showText(QString());
        m_inf->setEnabled(true);
    }
}

// updatesw is left alone, so a caller that replaces typed text clears it itself, as
// CalculatorHistory::give does.
void EntryBoxGroup::showRow(const EntryRow& row)
{
    for (int mode : m_modes) {
        if (mode == 0)
            box(mode)->showValue(row.values[0]);
        else if (row.initsw)
            box(mode)->showInitial();
        else
            box(mode)->showValue(row.values[static_cast<size_t>(mode)]);
    }
    EntryBox* ew = equivalentWeightBox();
    setInf(row.infsw);
    if (!m_inf->isHidden())
        ew->setDimmed(false);
    // Comes after the undimming above, so an INF row ends dimmed even while its check box shows.
    if (row.infsw) {
        ew->showText(QStringLiteral("0"));
        ew->setDimmed(true);
    }
}

void EntryBoxGroup::showZeros()
{
    for (int mode : m_modes)
        box(mode)->showText(QStringLiteral("0"));
}

void EntryBoxGroup::setShown(bool shown)
{
    for (int mode : m_modes)
        box(mode)->setVisible(shown);
    if (!shown)
        m_inf->hide();
}

void EntryBoxGroup::setInf(bool ticked)
{
    // setChecked does not emit clicked, so the owner's infToggled callback is not run by a change
    // from the program.
    m_inf->setChecked(ticked);
    equivalentWeightBox()->setLocked(ticked);
}

void EntryBoxGroup::infClicked(bool ticked)
{
    // The owner changes the rows first, because focusBox below reads the row again to fill the
    // box.
    if (m_infToggled)
        m_infToggled(ticked);
    EntryBox* ew = equivalentWeightBox();
    ew->setDimmed(ticked);
    ew->setLocked(ticked);
    if (!ticked)
        focusBox(ew->mode());
}

} // namespace pu::calc::ui
