/*
 * Collects four specific gravities and leads on to the volume-ratio screen. Each box writes to
 * m_gravities when it is left, and takeAll() reads all four again before Next or Exit acts.
 * Navigation decides where each action leads. The result goes into m_outcome before the dialog
 * closes, because run() reads it once the dialog has ended.
 */
#include "GravityScreen.h"

#include "RatioBox.h"
#include "ServerCalls.h"
#include "VolumeRatioScreen.h"

#include "screens/ButtonRow.h"
#include "screens/MessageDialog.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pu::ratio::ui {

using core::Figure;
using screens::ButtonRow;
using screens::MessageDialog;
using screens::named;
using screens::RunState;
using screens::ScreenButton;

namespace {

const QString kMask = QStringLiteral("999.9999");

// Maps a box's index to its gravity, as a reference so that one function serves both reading and
// writing. The order must stay that of the name and caption arrays in the constructor.
Figure& gravity(Gravities& g, size_t box)
{
    switch (box) {
    case 0: return g.paint;
    case 1: return g.curingAgent;
    case 2: return g.paintThinner;
    default: return g.curingAgentThinner;
    }
}

} // namespace

Outcome GravityScreen::run(RunState& state, const HandOver& handOver, const Figure& x, Gravities& gravities,
                           ServerCalls& calls, QWidget* parent)
{
    GravityScreen screen(state, handOver, x, gravities, calls, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

GravityScreen::GravityScreen(RunState& state, const HandOver& handOver, const Figure& x, Gravities& gravities,
                             ServerCalls& calls, QWidget* parent)
    : ModalScreen(QStringLiteral("mix_2"), Frame::Untitled, parent),
      m_state(state),
      m_handOver(handOver),
      m_gravities(gravities),
      m_calls(calls)
{
    setWindowTitle(tr("Volume Ratio"));

    // Built once: a return from the volume-ratio screen keeps the ratio shown at opening.
    auto* explanation = named<QLabel>("Label9", this);
    explanation->setWordWrap(true);
    explanation->setText(tr("Using the weight ratio %1:1 of PU paint to PU curing agent to calculate the volume "
                            "ratio ,please input the SG(Specific Gravity) of PU paint,PU curing agent and Suggested "
                            "thinner.")
                             .arg(VolumeRatio::explanationRatio(handOver, x)));

    // These three arrays, m_boxes and gravity() share one index, so a change of order has to be
    // made in all of them.
    const std::array<const char*, 4> labelNames{"Label4", "Label1", "Label2", "Label3"};
    const std::array<const char*, 4> boxNames{"P", "H", "S", "Ha"};
    const std::array<QString, 4> captions{tr("PU paint SG"), tr("PU curing agent SG"),
                                          tr("SG of suggested thinner for PU paint"),
                                          tr("SG of suggested thinner for PU curing agent")};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        auto* label = named<QLabel>(labelNames[i], this);
        label->setText(captions[i]);
        m_boxes[i] = new RatioBox(state, boxNames[i], kMask, RatioBox::Zero::Shown, RatioBox::Use::Entry, this);
        // Filled before the signal is connected, so showing the starting figure cannot write back
        // through the handler.
        m_boxes[i]->showFigure(gravity(m_gravities, i));
        connect(m_boxes[i], &RatioBox::left, this, [this, i] { gravity(m_gravities, i) = m_boxes[i]->figure(); });
        grid->addWidget(label, static_cast<int>(i), 0);
        grid->addWidget(m_boxes[i], static_cast<int>(i), 1);
    }
    auto* nextButton = new ScreenButton("Command1", this, ScreenButton::Role::Confirm, tr("Next"));
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));
    connect(nextButton, &QPushButton::clicked, this, &GravityScreen::next);
    connect(exitButton, &QPushButton::clicked, this, [this] {
        // Exit is held back as well while a box does not take its entry.
        if (!takeAll())
            return;
        m_outcome = Outcome{Navigation::move(Screen::SpecificGravity, Action::Exit, {}).to, std::nullopt};
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(explanation);
    layout->addLayout(grid);
    layout->addLayout(new ButtonRow({nextButton, exitButton}));
    setMinimumWidth(520);
    m_boxes[0]->setFocus();
}

// Stores the boxes in order and stops at the first that does not take its entry. Those before it
// are stored by then, those after it keep their earlier gravity.
bool GravityScreen::takeAll()
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (!m_boxes[i]->take())
            return false;
        gravity(m_gravities, i) = m_boxes[i]->figure();
    }
    return true;
}

QString GravityScreen::missing(Gravities::Box box) const
{
    // The English line is the same for every box; the Chinese one names it.
    switch (box) {
    // The second argument sets apart translations of one and the same source text. Text and
    // argument together are the lookup key, so changing either here loses the translation until
    // the catalogue follows.
    case Gravities::Box::P: return tr("All feilds must be filled", "P");
    case Gravities::Box::H: return tr("All feilds must be filled", "H");
    case Gravities::Box::S: return tr("All feilds must be filled", "S");
    case Gravities::Box::Ha: return tr("All feilds must be filled", "Ha");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

void GravityScreen::next()
{
    if (!takeAll())
        return;
    NavigationState now;
    // Read after takeAll(), so that it judges the figures now in the boxes.
    const std::optional<Gravities::Box> missingBox = m_gravities.firstMissing();
    now.gravitiesGiven = !missingBox;
    const Move move = Navigation::move(Screen::SpecificGravity, Action::Next, now);
    // missingBox holds a value only while a gravity is missing, so the branch relies on Navigation
    // opening the next screen whenever gravitiesGiven is true.
    if (move.kind != Move::Kind::Open) {
        MessageDialog::showExit(m_state, missing(*missingBox), QStringLiteral("Note"), this);
        // The enumerator serves as an index, so its values must follow the order of m_boxes: the
        // third box, for example, is index 2.
        const auto index = static_cast<size_t>(*missingBox);
        m_boxes[index]->setFocus();
        m_boxes[index]->selectAll();
        return;
    }
    // Runs on top of this screen, which stays open beneath it and waits for the outcome.
    const Outcome outcome = VolumeRatioScreen::run(m_state, m_handOver, m_gravities, m_calls, this);
    // An outcome that does not close this screen returns the user to the boxes with their figures
    // kept; one that does is passed on unchanged to the caller of run().
    if (!outcome.closes(Screen::SpecificGravity))
        return;
    m_outcome = outcome;
    accept();
}

} // namespace pu::ratio::ui
