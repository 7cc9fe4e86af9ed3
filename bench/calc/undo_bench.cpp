// Median time of undoing one change (one quantity) in a resin mixture of 100 components on
// the mixture screen oh, shown offscreen: the rows, the totals, the description list and the
// entry boxes given back by its history. Beside it, taking turns, the floor: the same rows set
// directly on a mixture cursor with its grid shown (the model's own update, which any way of
// changing the rows pays, with the copy of the rows that a caller keeping its own hands over;
// the history keeps its states too). No server is needed: the rows are loaded, never converted.
// Usage: undo_bench (widgets are offscreen unless QT_QPA_PLATFORM says otherwise).

#include "calc/MixtureCursor.h"
#include "calc/ui/CalculatorGrid.h"
#include "calc/ui/MixturePanel.h"
#include "calc/ui/MixtureScreens.h"
#include "screens/Prompter.h"
#include "screens/RunState.h"

#include "BenchPrompter.h"
#include "TakingTurns.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <chrono>
#include <cstdio>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::screens;

namespace {

constexpr int components = 100;
constexpr int warmUp = 50;
constexpr int rounds = 2000;

std::vector<ComponentRow> blend()
{
    std::vector<ComponentRow> rows;
    for (int i = 1; i <= components; ++i) {
        ComponentRow row;
        row.desc = QStringLiteral("Component %1").arg(i);
        row.mode = 1;
        row.quantity = Figure(i);
        row.ohvalue = Figure(100 + i);
        row.oh = Figure::fromRatio((100 + i) * 1700, 56100).rounded(4);
        row.ohew = Figure::fromRatio(56100, 100 + i).rounded(4);
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class F>
double timed(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    BenchPrompter prompter;
    prompter.unexpectedDialogsFail = true;
    RunState state(prompter, QDir(work.path()));
    std::unique_ptr<QDialog> screen = pu::calc::ui::MixtureScreens::resin(state, nullptr);
    if (!screen) {
        std::fprintf(stderr, "the mixture screen did not open\n");
        return 1;
    }
    screen->show();
    auto* panel = screen->findChild<pu::calc::ui::MixturePanel*>();
    const std::vector<ComponentRow> before = blend();
    std::vector<ComponentRow> after = before;
    after[components / 2].quantity = Figure(777);
    panel->loadMixture(before, QStringLiteral("Bench"));
    panel->setRows(after); // the one change, a step of the history
    QUndoStack& history = panel->history();

    // The floor: a cursor of the same rows under a grid of its own, shown.
    MixtureCursor cursor(ProductKind::resin());
    pu::calc::ui::CalculatorGrid grid("Grid1", nullptr);
    grid.setRows(&cursor, cursor.deleteColumn());
    grid.resize(900, 500);
    grid.show();
    cursor.setRows(after);
    QApplication::processEvents();

    // Each contender goes back to the changed rows untimed, then takes the change back.
    const std::vector<double> times
        = TakingTurns::medianOfOwnTimes({[&] {
                                             history.redo();
                                             QApplication::processEvents();
                                             const double t = timed([&] { history.undo(); });
                                             return panel->calculation().rows() == before ? t : -1;
                                         },
                                         [&] {
                                             cursor.setRows(after);
                                             QApplication::processEvents();
                                             // The cursor takes its rows by value: a caller that keeps its own hands
                                             // over a copy.
                                             return timed([&] { cursor.setRows(before); });
                                         }},
                                        warmUp, rounds);
    if (times[0] < 0 || prompter.failed) {
        std::fprintf(stderr, "the undo did not give the rows back\n");
        return 1;
    }
    std::printf("Undo of one quantity in a %d-component blend, median of %d rounds\n", components, rounds);
    std::printf("  %-52s %9.1f us\n", "undo on the mixture screen", times[0]);
    std::printf("  %-52s %9.1f us\n", "floor: the same rows set on a cursor with its grid", times[1]);
    std::printf("  %-52s %9.2f\n", "ratio (goal 1.50 or less)", times[0] / times[1]);
    return 0;
}
