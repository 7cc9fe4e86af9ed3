/*
 * Drives a ratio result form whose calculation is supplied by a derived class through virtual
 * methods. The constructor creates the controls, then the derived constructor must call open() to
 * lay them out, fill them and connect them. Leaving the new-ratio box runs the calculation and
 * updates the thinner and its report button. The button handlers first call takeNewRatio(), so
 * they work with what was typed last. A lost connection closes the form towards the workspace.
 */
#include "RatioResultScreen.h"

#include "MixingSheetScreen.h"
#include "RatioReports.h"
#include "ResultRows.h"

#include "reports/ui/ReportScreen.h"
#include "screens/MessageDialog.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QLabel>

namespace pu::ratio::ui {

using core::Figure;
using screens::MessageDialog;
using screens::named;
using screens::RunState;
using screens::ScreenButton;

// Nothing is connected or laid out yet: the derived class can create its own buttons and work out
// the original ratio before it calls open().
RatioResultScreen::RatioResultScreen(RunState& state, const HandOver& handOver, const Form& form, QWidget* parent)
    : ModalScreen(form.objectName, form.frame, parent),
      m_state(state),
      m_handOver(handOver),
      m_form(form),
      m_outcome{form.behind, std::nullopt}
{
    setWindowTitle(form.title);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = named<QLabel>(form.rows[i].label, this);
        m_labels[i]->setText(form.rows[i].caption);
    }
    using Use = RatioBox::Use;
    m_originalBox = new RatioBox(state, form.rows[0].box, form.mask, form.zero, Use::Display, this);
    m_newRatioBox = new RatioBox(state, form.rows[1].box, form.mask, form.zero, Use::Entry, this);
    m_thinnerBox = new RatioBox(state, form.rows[2].box, form.mask, form.zero, Use::Display, this);
    m_originalReport = new ScreenButton("R1", this, ScreenButton::Role::Report, tr("Report"));
    m_newRatioReport = new ScreenButton(form.newRatioReport, this, ScreenButton::Role::SecondReport, tr("Report"));
    auto* mixingSheet = new ScreenButton("mixingSheet", this, tr("Mixing sheet"));
    mixingSheet->setKeys(QKeySequence(QStringLiteral("Ctrl+M")));
    m_mixingSheet = mixingSheet;
}

void RatioResultScreen::open(const std::optional<Figure>& originalRatio, const std::vector<QPushButton*>& ownButtons)
{
    // Created last: Exit closes the focus chain.
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));
    const std::array<ResultRows::Row, 3> rows{{{m_labels[0], m_originalBox, m_originalReport},
                                               {m_labels[1], m_newRatioBox, m_newRatioReport},
                                               {m_labels[2], m_thinnerBox}}};
    std::vector<QPushButton*> buttons{m_mixingSheet};
    buttons.insert(buttons.end(), ownButtons.begin(), ownButtons.end());
    buttons.push_back(exitButton);
    new ResultRows(rows, buttons, this);

    m_originalRatio = originalRatio;
    // No ratio at all differs from a ratio of 0: without one the boxes are empty and entry is
    // disabled, while with 0 a new ratio can still be entered.
    if (originalRatio) {
        m_originalBox->showFigure(*originalRatio);
        m_newRatioBox->showFigure(Figure());
        m_thinnerBox->showFigure(Figure());
    } else {
        m_originalBox->showNothing();
        m_newRatioBox->showNothing();
        m_thinnerBox->showNothing();
    }
    m_newRatioBox->setEnabled(originalRatio.has_value());
    // Stays off until newRatioLeft() gets an entry that allows the report.
    m_newRatioReport->setEnabled(false);
    // A sheet needs a ratio to mix by.
    m_mixingSheet->setEnabled(!originalRatio.value_or(Figure()).isZero());

    connect(m_newRatioBox, &RatioBox::left, this, &RatioResultScreen::newRatioLeft);
    connect(m_originalReport, &QPushButton::clicked, this, &RatioResultScreen::previewOriginal);
    connect(m_newRatioReport, &QPushButton::clicked, this, &RatioResultScreen::previewNewRatio);
    connect(m_mixingSheet, &QPushButton::clicked, this, &RatioResultScreen::showMixingSheet);
    connect(exitButton, &QPushButton::clicked, this, &RatioResultScreen::exit);
    if (m_newRatioBox->isEnabled())
        m_newRatioBox->setFocus();
}

void RatioResultScreen::newRatioLeft()
{
    // The box has read its text before this runs, both on left() and from takeNewRatio(), so
    // figure() is the newly typed value.
    const std::optional<NewRatioEntry> entry = enterNewRatio(m_newRatioBox->figure());
    if (!entry) {
        if (connectionLost())
            closeAfterLoss();
        return;
    }
    // An entry without a thinner changes neither m_thinner nor its box, so the two stay in step.
    if (entry->thinner) {
        m_thinner = entry->thinner;
        m_thinnerBox->showFigure(entry->thinner->quantity);
    }
    m_newRatioReport->setEnabled(entry->reportEnabled);
}

bool RatioResultScreen::takeNewRatio()
{
    // After the connection is lost the screen is closing: a click that was under way does nothing.
    if (connectionLost())
        return false;
    // If the focus moved to the button, the box was read on leaving and is no longer edited, so
    // the calculation is not run twice.
    if (!m_newRatioBox->edited())
        return true;
    if (!m_newRatioBox->take())
        return false;
    // take() does not emit left(), so the calculation is called directly. For 5 typed and a button
    // triggered without moving the focus, take() reads 5 and this works out its thinner before the
    // button's action goes on.
    newRatioLeft();
    return !connectionLost();
}

void RatioResultScreen::previewOriginal()
{
    if (!takeNewRatio())
        return;
    const std::optional<RatioReportFeed> feed = originalReport();
    if (!feed) {
        if (connectionLost())
            closeAfterLoss();
        return;
    }
    preview(*feed);
}

void RatioResultScreen::previewNewRatio()
{
    // The button is checked again because takeNewRatio() may have run a calculation that has just
    // disabled it.
    if (!takeNewRatio() || !m_newRatioReport->isEnabled())
        return;
    // The report shows the thinner as the box does: one the box cannot show is no figure to print.
    if (!thinnerShown()) {
        m_state.prompter().message(QStringLiteral("NOTE"), tr("The suggested thinner is too large to be shown."));
        return;
    }
    preview(newRatioReport(m_newRatioBox->figure(), m_thinnerBox->figure()));
}

void RatioResultScreen::showMixingSheet()
{
    if (!takeNewRatio())
        return;
    // Captured by value, so every batch tried in the mixing sheet is worked out with the same new
    // ratio; 0 stands for none.
    const Figure wanted = m_newRatioBox->figure();
    MixingSheetScreen::run(
        m_state, m_form.basis, [this, wanted](const Figure& batch) { return mixingSheet(batch, wanted); }, this);
}

void RatioResultScreen::preview(const RatioReportFeed& feed)
{
    m_lastReport = RatioReports::input(feed);
    reports::ui::ReportScreen::preview(m_state, m_form.report, *m_lastReport, this);
}

void RatioResultScreen::exit()
{
    // A refused entry keeps the form open, so the user sees the restored figure before leaving.
    if (!takeNewRatio())
        return;
    NavigationState now;
    // A missing original ratio counts as 0 here. With an original of 4.5 and a new ratio of 5 both
    // flags are true; with the new ratio still 0 only the first is.
    now.computable = m_handOver.computable();
    now.originalRatio = !m_originalRatio.value_or(Figure()).isZero();
    now.newRatio = m_newRatioBox->figure() > Figure();
    const Move move = Navigation::move(m_form.screen, Action::Exit, now);
    Outcome outcome{move.to, std::nullopt};
    // The answer affects the thinner alone: the form closes to move.to whether the user agrees,
    // declines or is told that the thinner is too large.
    if (move.askToSaveThinner
        && MessageDialog::confirm(m_state, tr("Save Suggested thinner?"), QStringLiteral("Note"), this)) {
        // Kept as shown: a thinner the box shows as asterisks is not kept.
        if (thinnerShown())
            outcome.thinner = m_thinner;
        else
            m_state.prompter().message(QStringLiteral("NOTE"),
                                       tr("The suggested thinner is too large to be kept in the blend."));
    }
    closeWith(outcome);
}

// The width matters only to forms that set onlyAShownThinner. With that flag and the mask
// "999.9999", a thinner of 1000 does not fit and the result is false; without the flag it is true.
bool RatioResultScreen::thinnerShown() const { return !m_form.onlyAShownThinner || m_thinnerBox->fits(); }

void RatioResultScreen::closeWith(const Outcome& outcome)
{
    m_outcome = outcome;
    accept();
}

// The workspace as target makes the screens behind close as well, and no thinner is carried back.
void RatioResultScreen::closeAfterLoss() { closeWith(Outcome{Screen::Workspace, std::nullopt}); }

} // namespace pu::ratio::ui
