/*
 * Carries out the edits of one mixture. A user action goes to m_calculation, and its Outcome
 * decides the rest: a refused one is told and leaves before record(), so it adds no undo step,
 * while a completed one calls refresh() for the description list and the owner, record() for the
 * history and, where the current row's figures may differ, showCurrent() for the boxes. refresh()
 * comes before record() throughout. The total boxes are not part of that chain: they follow the
 * cursor's model signals.
 */
#include "MixturePanel.h"

#include "CalculatorGrid.h"
#include "EntryRowLayout.h"
#include "ScaleDialog.h"
#include "TotalsRow.h"

#include "calc/ui/AddDesc.h"
#include "screens/ButtonRow.h"
#include "screens/MessageDialog.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/ui/ComponentPicker.h"
#include "store/ui/LoadSteps.h"
#include "store/ui/SaveSteps.h"
#include "store/ui/StoreFailure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <vector>

namespace pu::calc::ui {

using calc::ui::AddDesc;
using core::ComponentRow;
using core::Figure;
using screens::ButtonRow;
using screens::MessageDialog;
using screens::named;
using screens::Prompter;
using screens::RunState;
using screens::ScreenButton;
using server::Converter;
using store::PickedComponent;
using store::ui::ComponentPicker;
using store::ui::LoadSteps;
using store::ui::SaveSteps;
using store::ui::StoreFailure;
using Outcome = MixtureCalculation::Outcome;

// The order matters: build() makes the widgets that layOut() places and retranslate() gives their
// texts. The boxes start hidden until an action shows a row, and the rowsChanged() sent by this
// first refresh() reaches no one, since no owner can have connected yet.
MixturePanel::MixturePanel(RunState& state, MixtureCursor& cursor, EntryState& entryState, Tables tables,
                           Converter& converter, QWidget* parent)
    : QWidget(parent), m_state(state), m_calculation(cursor), m_converter(converter), m_tables(tables)
{
    build(entryState);
    layOut();
    retranslate();
    m_entries->setShown(false);
    refresh();
}

void MixturePanel::build(EntryState& entryState)
{
    m_descLabel = new QLabel(this);
    m_desc = named<QComboBox>("desc", this);
    m_desc->setMinimumWidth(280);
    m_add = new ScreenButton("add", this, ScreenButton::Role::Add);
    m_add->setMinimumWidth(96);

    const EntryBoxGroup::Options options{true, kind().infFromInitialMixtureRow(), true};
    m_entries = new EntryBoxGroup(m_state.prompter(), kind(), options, entryState, this);
    // The group asks for the row when it needs it instead of holding one, so it cannot keep a
    // pointer into rows that were since replaced. Without a current row the answer is nullopt.
    m_entries->setRowSource([this]() -> std::optional<EntryRow> {
        const ComponentRow* row = m_calculation.currentRow();
        return row ? std::optional(EntryRow::of(kind(), *row)) : std::nullopt;
    });
    m_entries->setCommitter([this](int mode, const Figure& value) { return commit(mode, value); });
    // Ending the initial state refreshes the list but is not recorded, so it makes no undo step of
    // its own.
    m_entries->onInitialStateEnded([this](int) {
        if (succeeded(m_calculation.endInitialState()))
            refresh();
    });
    m_entries->onInfToggled([this](bool ticked) { infToggled(ticked); });
    // `this` owns the labels; the layout itself gets its parent only when layOut() adds it.
    m_entryLayout = new EntryRowLayout(*m_entries, this);
    // Hidden (no rows), the boxes keep their room, so that the captions stay over their places.
    std::vector<QWidget*> hideable{m_entries->infBox()};
    for (int mode : m_entries->modes())
        hideable.push_back(m_entries->box(mode));
    for (QWidget* w : hideable) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    m_grid = new CalculatorGrid("Grid1", this);
    m_grid->setRows(&m_calculation.cursor(), m_calculation.cursor().deleteColumn());
    m_totals = new TotalsRow(kind(), m_calculation.cursor().grid(), *m_grid, this);
    // The total boxes follow the rows at every change, so they show what a save, a report
    // and Calculate receive.
    const MixtureCursor* rows = &m_calculation.cursor();
    // The cursor belongs to the owner and can outlive the panel. With `this` as context of the
    // four connections Qt drops them when the panel goes, so the lambda never runs on a deleted
    // panel.
    const auto showTotals = [this] { m_totals->setTotals(m_calculation.totals()); };
    connect(rows, &QAbstractItemModel::modelReset, this, showTotals);
    connect(rows, &QAbstractItemModel::dataChanged, this, showTotals);
    connect(rows, &QAbstractItemModel::rowsInserted, this, showTotals);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, showTotals);

    m_pronameLabel = new QLabel(this);
    m_proname = named<QLineEdit>("proname", this);
    m_proname->setMaxLength(30);
    m_search = new ScreenButton("search", this, ScreenButton::Role::Search);
    m_load = new ScreenButton("load", this, ScreenButton::Role::Load);
    m_clear = new ScreenButton("clear", this, ScreenButton::Role::Clear);
    m_save = new ScreenButton("save", this, ScreenButton::Role::Save);

    // activated() comes only from the user's choice. With currentIndexChanged() the
    // setCurrentIndex() in refresh() would return here as if the user had picked a row.
    connect(m_desc, &QComboBox::activated, this, &MixturePanel::chooseDescription);
    connect(m_grid, &CalculatorGrid::deleteClicked, this, &MixturePanel::deleteRow);
    connect(m_add, &QPushButton::clicked, this, &MixturePanel::add);
    connect(m_search, &QPushButton::clicked, this, &MixturePanel::search);
    connect(m_load, &QPushButton::clicked, this, &MixturePanel::load);
    connect(m_clear, &QPushButton::clicked, this, &MixturePanel::clear);
    connect(m_save, &QPushButton::clicked, this, &MixturePanel::save);

    m_scale = new ScreenButton("scale", this, ScreenButton::Role::Scale);
    connect(m_scale, &QPushButton::clicked, this, &MixturePanel::scale);
    // Made last because it is handed the grid, the name box and the entry boxes, which must exist
    // by now. Its callback brings the list and the boxes into line after an undo or redo.
    m_history = std::make_unique<CalculatorHistory<MixtureCalculation>>(m_grid, m_calculation, m_proname, *m_entries,
                                                                        [this] { showRestored(); });
}

void MixturePanel::layOut()
{
    auto* top = new QGridLayout;
    top->addWidget(m_descLabel, 0, 0);
    top->addWidget(m_desc, 0, 1);
    top->addWidget(m_add, 0, 2);
    top->addWidget(m_scale, 0, 3);
    top->setColumnStretch(4, 1);

    auto* name = new QGridLayout;
    name->addWidget(m_pronameLabel, 0, 0);
    name->addWidget(m_proname, 0, 1);
    name->setColumnStretch(2, 1);
    m_proname->setMinimumWidth(280);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(m_entryLayout);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_totals);
    layout->addLayout(name);
    layout->addLayout(new ButtonRow({m_search, m_load, m_clear, m_save}));
}

void MixturePanel::retranslate()
{
    m_descLabel->setText(tr("Description:"));
    m_add->setText(tr("ADD"));
    m_pronameLabel->setText(tr("Product name:"));
    m_search->setText(tr("Search"));
    m_load->setText(tr("Load"));
    m_clear->setText(tr("Clear"));
    m_save->setText(tr("Save"));
    m_scale->setText(tr("Scale"));
    m_entryLayout->retranslate();
    m_totals->retranslate();
    m_calculation.cursor().retranslate();
}

void MixturePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString MixturePanel::productName() const { return m_proname->text(); }

// ---- what the entry boxes hear and ask

EntryBoxGroup::Commit MixturePanel::commit(int mode, const Figure& value)
{
    // The row changes before the step is named. Mode 0 is the quantity and gives "quantity of X";
    // another mode uses its caption, as in "<caption> of X". Any outcome but Done returns without
    // refresh() or record().
    const Outcome outcome = m_calculation.process(mode, value, m_converter);
    if (outcome == Outcome::Done) {
        refresh();
        record(mode == 0 ? tr("quantity of %1").arg(currentDesc())
                         : tr("%1 of %2").arg(kind().entry(mode).caption, currentDesc()));
        return EntryBoxGroup::Commit::Done;
    }
    // told() is false only for Lost, so Stopped means the server is gone, and Refused covers the
    // other failures, those without a message too.
    return told(outcome) ? EntryBoxGroup::Commit::Refused : EntryBoxGroup::Commit::Stopped;
}

// The result says whether the server is still there, not whether a message was shown: the silent
// outcomes return true as well. Lost shows nothing here because the converter's owner tells it.
// There is no default branch, so a compiler that checks enum switches can point out an outcome
// added later.
bool MixturePanel::told(Outcome outcome)
{
    QString text;
    switch (outcome) {
    case Outcome::Done:
    case Outcome::NoRow:
    case Outcome::OutOfRange: // the entry boxes and add_desc check the ranges before
    case Outcome::Duplicate:  // add_desc refuses a description the mixture holds
    case Outcome::Blank:      // a blank description is taken as add_desc's Exit
    case Outcome::NeedsConfirmation: return true;
    case Outcome::Lost: return false;
    case Outcome::TooLarge: text = tr("Input mistake ! The figures of the mixture would be too large."); break;
    case Outcome::DataError: text = tr("Input mistake ! Please try again"); break;
    case Outcome::AlreadyPresent: text = tr("This product name already exists,Unable to deposit"); break;
    case Outcome::NotFound: text = tr("The saved calculation is no longer in its table."); break;
    }
    MessageDialog::showExit(m_state, text, tr("note"), this);
    return true;
}

// The guard at the head of nearly every procedure: on false the user has been told what there is
// to tell, and the caller should return without refreshing or recording.
bool MixturePanel::succeeded(Outcome outcome)
{
    if (outcome == Outcome::Done)
        return true;
    told(outcome);
    return false;
}

// ---- the panel's procedures

void MixturePanel::refresh()
{
    // Refilled only when the names changed, so that a committed figure leaves the list and
    // its popup alone.
    QStringList names = m_calculation.descriptions();
    // m_listed mirrors what the list holds. After clear() and addItems() the combo box stands on
    // its first item, so a refill while the third row is current needs the index put back, which
    // the next check does.
    if (names != m_listed) {
        m_desc->clear();
        m_desc->addItems(names);
        m_listed = std::move(names);
    }
    if (m_desc->currentIndex() != m_calculation.current())
        m_desc->setCurrentIndex(m_calculation.current());
    // Sent even when the list was left alone, since a changed figure matters to the owner as much
    // as a changed name.
    emit rowsChanged();
}

// Shows the current row's figures, or hides the boxes when there is no current row, as after the
// last one is deleted. It does not set the focus; callers that want it there do so afterwards.
void MixturePanel::showCurrent()
{
    const ComponentRow* row = m_calculation.currentRow();
    m_entries->setShown(row != nullptr);
    if (row)
        m_entries->showRow(EntryRow::of(kind(), *row));
}

// The name as the undo texts show it, without surrounding blanks. Empty when no row is current, so
// callers need no check of their own.
QString MixturePanel::currentDesc() const
{
    const ComponentRow* row = m_calculation.currentRow();
    return row ? row->desc.trimmed() : QString();
}

// Nothing is recorded here: this runs because of a move within the history, and a new step would
// interfere with it.
void MixturePanel::showRestored()
{
    refresh();
    showCurrent();
    // An undo may reach a panel on a page that is not showing; it must not pull the focus away
    // from the visible one.
    if (isVisible())
        m_entries->nowfocus();
}

// Choosing another row changes no figure, so the history hears of it through rebase() and not as a
// step through record().
void MixturePanel::chooseDescription(int index)
{
    m_calculation.select(index);
    m_history->rebase();
    if (const ComponentRow* row = m_calculation.currentRow())
        m_entries->setInf(row->infsw);
    m_entries->nowfocus();
}

void MixturePanel::add()
{
    // add_desc refuses a description of any row, a suggested thinner's too.
    QStringList existing;
    // The names are collected at each press, because loads, deletions and undo change the rows
    // between two uses of ADD.
    for (const ComponentRow& row : m_calculation.rows())
        existing << row.desc;
    // Leaving the dialog gives nullopt and ends here without a message; a refused add() is told by
    // succeeded().
    const std::optional<AddDesc::Entered> entered = AddDesc::ask(m_state, existing, this);
    if (!entered || !succeeded(m_calculation.add(entered->desc, entered->quantity)))
        return;
    refresh();
    record(tr("ADD %1").arg(currentDesc()));
    // The boxes may still be hidden, from the constructor or from clear(), so they are shown
    // before they are zeroed and given the focus.
    m_entries->setShown(true);
    m_entries->showZeros();
    m_entries->setInf(false);
    m_entries->nowfocus();
}

void MixturePanel::deleteRow(int row)
{
    if (m_state.prompter().message(QStringLiteral("Note"), tr("Are you sure ?"), Prompter::Buttons::YesNo)
        != Prompter::Answer::Yes)
        return;
    // Copied before the removal, since afterwards this index belongs to the next row or to none.
    // at() throws on an index outside the rows.
    const QString desc = m_calculation.rows().at(static_cast<size_t>(row)).desc.trimmed();
    if (!succeeded(m_calculation.removeRow(row)))
        return;
    refresh();
    // Takes the saved `desc`, because currentDesc() would by now name whichever row became
    // current.
    record(tr("Delete %1").arg(desc));
    showCurrent();
    m_entries->nowfocus();
}

void MixturePanel::infToggled(bool ticked)
{
    if (!succeeded(m_calculation.setNoGroups(ticked)))
        return;
    refresh();
    record(tr("INF of %1").arg(currentDesc()));
}

// Brings one saved product or blend into the mixture. A blend enters through its stored totals and
// not its rows; a single product through its saved record and the solid content picked with it.
// Cancelling, a table failure, a refusal or a "no" to the question each return before refresh()
// and record().
void MixturePanel::search()
{
    const std::optional<PickedComponent> picked
        = ComponentPicker::choose(m_state, m_tables.singles, m_tables.mixtures, this);
    if (!picked)
        return;
    const QString& name = picked->savename;
    Outcome outcome;
    if (picked->isMixture()) {
        auto totals = m_tables.mixtures.totals(name);
        if (!totals) {
            StoreFailure::tell(m_state, totals.error(), QStringLiteral("NOTE"), this);
            return;
        }
        outcome = m_calculation.searchBlend(name, totals.value(), m_converter);
    } else {
        auto saved = m_tables.singles.load(name);
        if (!saved) {
            StoreFailure::tell(m_state, saved.error(), QStringLiteral("NOTE"), this);
            return;
        }
        using Replace = MixtureCalculation::Replace;
        // First tried with Ask. If the answer is NeedsConfirmation the user is asked, and only a
        // yes repeats the call with the same data and Confirmed; otherwise the first outcome
        // stands and goes on to the common check below.
        outcome = m_calculation.searchProduct(name, picked->solidContent, saved.value(), Replace::Ask);
        if (outcome == Outcome::NeedsConfirmation) {
            const QString sc = MixtureCalculation::questionSolidContent(picked->solidContent);
            if (!MessageDialog::confirm2(m_state, tr("Do you want to replace Solid Content(%1%)").arg(sc),
                                         tr("%1?").arg(name.trimmed()), kind().replaceQuestionTitle(), this))
                return;
            outcome = m_calculation.searchProduct(name, picked->solidContent, saved.value(), Replace::Confirmed);
        }
    }
    if (!succeeded(outcome))
        return;
    refresh();
    record(tr("Search %1").arg(name.trimmed()));
    showCurrent();
    m_entries->setInf(false);
    // Box 0 is the quantity, the figure a search leaves for the user to enter.
    m_entries->focusBox(0);
}

void MixturePanel::load()
{
    // The result pairs the product name (first) with the rows (second). An empty result means
    // there is nothing to load, and the panel stays as it is.
    auto loaded = LoadSteps::load(m_state, store::mixtureTable(kind().product()), m_tables.mixtures, this);
    if (loaded)
        loadMixture(std::move(loaded->second), loaded->first);
}

void MixturePanel::loadMixture(std::vector<ComponentRow> rows, const QString& productName)
{
    // Noted before the rows are moved into the calculation; afterwards `rows` can no longer be
    // asked whether it was empty.
    const bool named = !rows.empty();
    if (!succeeded(m_calculation.load(std::move(rows))))
        return;
    // Set before record(), whose text reads the name box. With no rows the box keeps its old name,
    // and the step is named after that one.
    if (named)
        m_proname->setText(productName);
    refresh();
    record(tr("Load %1").arg(m_proname->text().trimmed()));
    showCurrent();
}

void MixturePanel::setRows(std::vector<ComponentRow> rows)
{
    // Remembered before load(), which may make another row current; select() puts it back before
    // refresh() copies the current index to the list.
    const int current = m_calculation.current();
    if (!succeeded(m_calculation.load(std::move(rows))))
        return;
    m_calculation.select(current);
    refresh();
    record(tr("the suggested thinner"));
    showCurrent();
}

// Asks nothing first, unlike deleteRow(). It is recorded as a step like other changes, so undo can
// bring the rows back. The boxes are zeroed before they are hidden, so old figures do not reappear
// with the next row.
void MixturePanel::clear()
{
    m_calculation.clear();
    m_proname->setText(QString()); // not clear(): the program's change leaves the box nothing to undo
    m_entries->showZeros();
    m_entries->setShown(false);
    refresh();
    record(tr("Clear"));
}

// SaveSteps leads the dialogue and calls back with the name to save under; the callback uses that
// argument and does not read the box again. Saving changes no rows, so nothing is refreshed or
// recorded.
void MixturePanel::save()
{
    SaveSteps::save(
        m_state, m_proname->text(), tr("Please input Product name!"), m_tables.mixtures,
        [this](const QString& name) { return m_calculation.save(m_tables.mixtures, name); }, this);
}

void MixturePanel::scale()
{
    // One quantity per row in row order, a zero included. setQuantities() gets the scaled list
    // without any names, so the positions must stay matched to the rows.
    std::vector<Figure> quantities;
    for (const ComponentRow& row : m_calculation.rows())
        quantities.push_back(row.quantity);
    const std::optional<ScaleDialog::Scaled> scaled = ScaleDialog::ask(m_state, quantities, this);
    // nullopt covers both a cancelled dialog and a mixture with nothing to scale, which ask() has
    // already told.
    if (!scaled || !succeeded(m_calculation.setQuantities(scaled->quantities)))
        return;
    refresh();
    record(tr("Scale to %1").arg(scaled->target.toText(4)));
    showCurrent();
    m_entries->nowfocus();
}

} // namespace pu::calc::ui
