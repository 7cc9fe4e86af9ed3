/*
 * Lets the user pick the weight or the volume method and runs the matching screens on top of
 * itself. Navigation decides where a button leads; an Outcome coming back from a screen either
 * closes the chooser too, and is passed on to its caller, or leaves it open for another choice.
 * The gravities and the server calls are members, so they carry over from one attempt to the next.
 */
#include "RatioChooser.h"

#include "GravityScreen.h"
#include "ServerCalls.h"
#include "WeightRatioScreen.h"

#include "screens/ButtonRow.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pu::ratio::ui {

using screens::ButtonRow;
using screens::named;
using screens::RunState;
using screens::ScreenButton;
using server::Converter;

Outcome RatioChooser::run(RunState& state, const HandOver& handOver, Converter& converter, QWidget* parent)
{
    RatioChooser chooser(state, handOver, converter, parent);
    state.prompter().exec(chooser);
    return chooser.outcome();
}

RatioChooser::RatioChooser(RunState& state, const HandOver& handOver, Converter& converter, QWidget* parent)
    : ModalScreen(QStringLiteral("mix_1"), Frame::Untitled, parent),
      m_state(state),
      m_handOver(handOver),
      m_calls(std::make_unique<ServerCalls>(state, converter, this))
{
    setWindowTitle(tr("Calculate"));

    auto* choice = named<QWidget>("choice", this);
    m_weight = named<QRadioButton>("Option1", choice);
    m_weight->setText(tr("Weight Ratio"));
    m_volume = named<QRadioButton>("Option2", choice);
    m_volume->setText(tr("Volume Ratio"));
    auto* group = new QButtonGroup(choice);
    group->addButton(m_weight);
    group->addButton(m_volume);
    m_weight->setChecked(true);
    auto* options = new QVBoxLayout(choice);
    options->setContentsMargins(8, 8, 8, 8);
    options->addWidget(m_weight);
    options->addWidget(m_volume);

    m_next = new ScreenButton("next", this, ScreenButton::Role::Confirm);
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));
    // The two buttons exclude each other, so choosing either one toggles m_weight and this single
    // connection is enough. It is made after the setChecked() above, which would otherwise call
    // chosen() while m_next is still null.
    connect(m_weight, &QRadioButton::toggled, this, &RatioChooser::chosen);
    connect(m_next, &QPushButton::clicked, this, &RatioChooser::next);
    connect(exitButton, &QPushButton::clicked, this, [this] {
        closeWith(Outcome{Navigation::move(Screen::Chooser, Action::Exit, {}).to, std::nullopt});
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(choice);
    layout->addLayout(new ButtonRow({m_next, exitButton}));
    // The button was created without a caption; this gives it the one for the opening choice.
    chosen();
}

// Defined here because the header only declares ServerCalls, and unique_ptr needs the complete
// type to delete it.
RatioChooser::~RatioChooser() = default;

void RatioChooser::chosen() { m_next->setText(m_weight->isChecked() ? tr("Report") : tr("Next")); }

void RatioChooser::next()
{
    NavigationState now;
    now.volumeChosen = m_volume->isChecked();
    const Move move = Navigation::move(Screen::Chooser, Action::Next, now);
    if (move.to == Screen::SpecificGravity) {
        volumePath();
        return;
    }
    const Outcome outcome = WeightRatioScreen::run(m_state, m_handOver, m_gravities, this);
    // An outcome that does not close the chooser is dropped, and the dialog simply stays open.
    if (outcome.closes(Screen::Chooser))
        closeWith(outcome);
}

void RatioChooser::volumePath()
{
    const std::optional<VolumeRatio::Working> start = VolumeRatio::start(m_handOver, m_calls->pper());
    if (!start) {
        // Nothing came back: the connection-lost rule has ended the run, or the figures were
        // refused as too wide and the chooser stays.
        if (m_calls->lost())
            closeWith(Outcome{Screen::Workspace, std::nullopt});
        return;
    }
    // The gravity screen edits m_gravities in place and shares m_calls, so figures typed there are
    // still present if the user returns and chooses again.
    const Outcome outcome = GravityScreen::run(m_state, m_handOver, start->weightFactor, m_gravities, *m_calls, this);
    if (outcome.closes(Screen::Chooser))
        closeWith(outcome);
}

void RatioChooser::closeWith(const Outcome& outcome)
{
    // Set before accept(), because run() reads the outcome as soon as exec() returns.
    m_outcome = outcome;
    accept();
}

} // namespace pu::ratio::ui
