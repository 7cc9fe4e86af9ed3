// Times the component picker f1 and the managers formula1 and formula3 over a t01 of up to
// 1,000,000 rows (100,000 resins at 10 solid contents) and a t03 of up to 1,000,000 rows
// (100,000 mixtures of 9 components and a totals row), each beside a plain read of the files
// it reads, in turns in the same run. The tables grow in three steps; at each step every
// search is timed, on the widgets as a user runs it (the dialog shown and painted,
// offscreen). Beside the times, the memory: for the lists and the opened picker, the heap
// they hold once made (per entry of the list), and for every operation the process's peak
// resident memory while it ran once more.
//   picker_bench [folder]   (default: a temporary folder; the files take about 330 MB)
#include "BenchTables.h"
#include "TakingTurns.h"

#include "screens/Prompter.h"
#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/ui/ComponentPicker.h"
#include "store/ui/SavedCalculationManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace pu::core;
using namespace pu::screens;
using namespace pu::store;
using namespace pu::store::ui;

namespace {

constexpr int kNames = 100000;
constexpr int kRounds = 5;

// The benchmark shows no message and runs no dialog through the prompter.
class SilentPrompter : public Prompter
{
public:
    Answer message(const QString& title, const QString& text, Buttons) override
    {
        std::fprintf(stderr, "message %s: %s\n", qPrintable(title), qPrintable(text));
        return Answer::Ok;
    }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

// Shows the dialog and paints it, as it first appears on the screen.
void showPainted(QDialog& dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        std::fprintf(stderr, "%s was not shown\n", qPrintable(dialog.objectName()));
    dialog.repaint();
}

struct Figures
{
    double ms = 0;
    double floorMs = 0;
    double peakMb = 0; // the process's peak resident memory while the operation ran once more
};

// The operation and its floor in turns; then the operation once more for its memory.
Figures measure(const std::function<void()>& operation, const std::function<void()>& floor)
{
    const std::vector<double> medians = TakingTurns::medianMicroseconds({[&] {
                                                                             operation();
                                                                             return true;
                                                                         },
                                                                         [&] {
                                                                             floor();
                                                                             return true;
                                                                         }},
                                                                        1, kRounds);
    BenchTables::resetPeak();
    operation();
    return {medians[0] / 1000, medians[1] / 1000, BenchTables::peakMegabytes()};
}

void report(int names, const char* what, const Figures& f, const char* floorName)
{
    std::printf("%7d  %-32s %8.1f ms   %-20s %7.1f ms   ratio %5.2f   peak resident %6.1f MB\n", names, what, f.ms,
                floorName, f.floorMs, f.ms / f.floorMs, f.peakMb);
    std::fflush(stdout);
}

// The heap that what `make` makes holds while it lives, per entry of a list of `entries`; answers it in MB.
template <class Make>
double reportHeld(const char* what, qsizetype entries, Make&& make)
{
    const double before = BenchTables::heapMegabytes();
    const auto made = make();
    const double held = BenchTables::heapMegabytes() - before;
    std::printf("         %-32s holds %6.1f MB of heap = %5.1f bytes an entry of %lld\n", what, held,
                held * 1e6 / double(entries), static_cast<long long>(entries));
    return held;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    for (const char* file : {"t01.dbf", "t03.dbf"})
        QFile::remove(folder.filePath(QString::fromLatin1(file)));

    auto singles = SolidContentTable::open(folder, Product::Resin, DbfTable::Access::Shared);
    auto mixtures = MixtureTable::open(folder, Product::Resin, DbfTable::Access::Shared);
    auto t01 = DbfTable::open(singles.value()->path(), DbfTable::Access::Shared);
    auto t03 = DbfTable::open(mixtures.value()->path(), DbfTable::Access::Shared);
    if (!singles || !mixtures || !t01 || !t03) {
        std::fprintf(stderr, "could not open the tables in %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QString t01Path = singles.value()->path();
    const QString t03Path = mixtures.value()->path();
    SilentPrompter prompter;
    RunState state(prompter, folder);

    const auto readT01 = [&] { BenchTables::plainRead(t01Path); };
    const auto readT03 = [&] { BenchTables::plainRead(t03Path); };
    const auto readBoth = [&] {
        readT01();
        readT03();
    };
    // A filter that matches few names: 10 resins (100 entries) and 10 mixtures.
    const QString few = QStringLiteral("01234");

    std::printf("%7s  %-32s %11s   %-20s %10s\n", "names", "operation", "time", "floor", "floor time");
    int built = 0;
    for (const int names : {kNames / 4, kNames / 2, kNames}) {
        if (!BenchTables::appendResins(*t01.value(), built, names, kNames)
            || !BenchTables::appendMixtures(*t03.value(), built, names, kNames)) {
            std::fprintf(stderr, "could not grow the tables to %d names\n", names);
            return 1;
        }
        built = names;
        std::printf("-- t01 %d rows (%.0f MB), t03 %d rows (%.0f MB)\n", names * BenchTables::kSolidContents,
                    double(QFileInfo(t01Path).size()) / 1e6, names * (BenchTables::kComponents + 1),
                    double(QFileInfo(t03Path).size()) / 1e6);
        readBoth(); // into the page cache

        const qsizetype t01Entries = singles.value()->pickerList({}).value().size();
        const qsizetype t03Entries = mixtures.value()->pickerList({}).value().size();
        const qsizetype entries = t01Entries + t03Entries;
        report(names, "store: t01 picker list (all)",
               measure([&] { (void)singles.value()->pickerList({}).value().size(); }, readT01), "plain read t01");
        report(names, "store: t03 picker list (all)",
               measure([&] { (void)mixtures.value()->pickerList({}).value().size(); }, readT03), "plain read t03");
        report(names, "picker f1 opens (all entries)",
               measure(
                   [&] {
                       ComponentPicker picker(state, *singles.value(), *mixtures.value());
                       showPainted(picker);
                   },
                   readBoth),
               "plain read t01+t03");
        const double lists
            = reportHeld("the t01 picker list", t01Entries, [&] { return singles.value()->pickerList({}).value(); })
            + reportHeld("the t03 picker list", t03Entries, [&] { return mixtures.value()->pickerList({}).value(); });
        const double opened = reportHeld("the opened picker f1", entries, [&] {
            auto picker = std::make_unique<ComponentPicker>(state, *singles.value(), *mixtures.value());
            showPainted(*picker);
            return picker;
        });
        std::printf("         %-32s holds %6.1f MB of heap = %5.1f bytes an entry\n", "the picker beside its lists",
                    opened - lists, (opened - lists) * 1e6 / double(entries));

        ComponentPicker picker(state, *singles.value(), *mixtures.value());
        showPainted(picker);
        auto* text = picker.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* search = picker.findChild<QPushButton*>(QStringLiteral("Command1"));
        const auto option
            = [&](int number) { return picker.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number)); };
        const auto run = [&](QAbstractButton* button) {
            button->click();
            picker.repaint();
        };
        report(names, "picker Search, all", measure([&] { run(search); }, readBoth), "plain read t01+t03");
        text->setText(few);
        report(names, "picker Search, few names", measure([&] { run(search); }, readBoth), "plain read t01+t03");
        text->clear();
        report(names, "picker Material", measure([&] { run(option(2)); }, readT01), "plain read t01");
        report(names, "picker Product", measure([&] { run(option(3)); }, readT03), "plain read t03");
        report(names, "picker Material/Product", measure([&] { run(option(1)); }, readBoth), "plain read t01+t03");
        picker.hide();

        report(names, "manager formula1 opens",
               measure(
                   [&] {
                       SavedCalculationManager manager(state, LocalTable::T01, *singles.value());
                       showPainted(manager);
                   },
                   readT01),
               "plain read t01");
        report(names, "manager formula3 opens",
               measure(
                   [&] {
                       SavedCalculationManager manager(state, LocalTable::T03, *mixtures.value());
                       showPainted(manager);
                   },
                   readT03),
               "plain read t03");
    }
    std::printf("goal: each time 3 times its floor or less; the opened picker 24 bytes an entry or less\n");
    return 0;
}
