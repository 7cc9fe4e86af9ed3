// Median time of the ER window of the weight-ratio screen opened over 300 ER (0.01 to 3.00
// by 0.01) for a workspace of 30 resin and 30 curing agent components with the gravities of
// the volume path: every point worked out as the result screens work theirs out, the table
// and the chart with both ratios and the marks built, the window shown and painted. Beside it,
// in the same run, taking turns, the floor: a bare QDialog holding a QChartView with the same
// series (the same 300 + 300 figures and the marks, given as doubles), shown and painted; and,
// for scale, the same dialog with a bare table of the window's 300 rows beside the chart.
// Widgets are offscreen unless QT_QPA_PLATFORM says otherwise. No server is used.

#include "BenchPrompter.h"
#include "ShowPainted.h"
#include "TakingTurns.h"

#include "core/Equivalents.h"
#include "ratio/ErRange.h"
#include "ratio/HandOver.h"
#include "ratio/ui/ErRangeScreen.h"
#include "screens/Prompter.h"
#include "screens/RunState.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace pu::core;
using namespace pu::ratio;
using namespace pu::ratio::ui;
using namespace pu::screens;

namespace {

constexpr int warmUp = 3;
constexpr int rounds = 21;
constexpr int componentsEach = 30;

// 30 resins of OH value 100 to 129 and 30 curing agents of NCO % 10 to 39, 10 of each, as
// the workspace hands them over.
HandOver workspace()
{
    WorkspaceInput w;
    w.er = 1;
    Figure paint;
    Figure ohSum;
    Figure curingAgent;
    Figure ncoSum;
    for (int i = 0; i < componentsEach; ++i) {
        ComponentRow r;
        r.desc = QStringLiteral("Resin %1").arg(i + 1);
        r.quantity = 10;
        r.ohvalue = 100 + i;
        r.oh = Equivalents::ohPercentFromOhValue(r.ohvalue).rounded(4);
        r.ohew = Equivalents::ohEwFromOhValue(r.ohvalue).value_or(Figure()).rounded(4);
        w.paintRows.push_back(r);
        paint = paint + r.quantity;
        ohSum = ohSum + r.ohvalue * r.quantity;
        ComponentRow c;
        c.desc = QStringLiteral("Curing agent %1").arg(i + 1);
        c.quantity = 10;
        c.nco = 10 + i;
        c.ncoew = Equivalents::ncoEwFromNcoPercent(c.nco).value_or(Figure()).rounded(4);
        w.curingAgentRows.push_back(c);
        curingAgent = curingAgent + c.quantity;
        ncoSum = ncoSum + c.nco * c.quantity;
    }
    const Figure oh = ohSum.dividedBy(paint)->rounded(4);
    const Figure nco = ncoSum.dividedBy(curingAgent)->rounded(4);
    w.paintQuantity = TotalCell::number(paint);
    w.tohvalue = TotalCell::number(oh);
    w.toh = TotalCell::number(Equivalents::ohPercentFromOhValue(oh).rounded(4));
    w.tohew = TotalCell::number(Equivalents::ohEwFromOhValue(oh).value_or(Figure()).rounded(4));
    w.curingAgentQuantity = TotalCell::number(curingAgent);
    w.tnco = TotalCell::number(nco);
    w.tncoew = TotalCell::number(Equivalents::ncoEwFromNcoPercent(nco).value_or(Figure()).rounded(4));
    return *HandOver::fromWorkspace(w);
}

double drawn(const Figure& f) { return f.exact().get_d(); }

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchPrompter prompter;
    prompter.unexpectedDialogsFail = true;
    QTemporaryDir work;
    RunState state(prompter, QDir(work.path()));

    const HandOver handOver = workspace();
    const Gravities gravities{Figure::fromRatio(12, 10), 1, Figure::fromRatio(9, 10), Figure::fromRatio(87, 100)};
    const ErRange::Window window{Figure::fromRatio(1, 100), 3, Figure::fromRatio(1, 100)};
    const std::vector<ErRange::Point> points = ErRange::over(handOver, window, gravities).points;
    if (points.size() != 300) {
        std::fprintf(stderr, "the window holds %zu points, not 300\n", points.size());
        return 1;
    }
    // The floor's series, as doubles, made once: the floor draws, it does not compute.
    std::vector<QPointF> weight;
    std::vector<QPointF> volume;
    for (const ErRange::Point& p : points) {
        weight.emplace_back(drawn(p.er), drawn(p.weightRatio));
        volume.emplace_back(drawn(p.er), drawn(*p.volumeRatio));
    }
    const std::vector<QPointF> marks{weight[99], volume[99]};

    const auto erWindow = [&] {
        ErRangeScreen screen(state, handOver, gravities, nullptr, window);
        return showPainted(screen) && screen.points().size() == 300 && !prompter.failed;
    };
    // The bare chart dialog, with a table of `rows` beside the chart when there are rows.
    const auto bareChart = [&](const std::vector<QStringList>& rows) {
        QDialog dialog;
        auto* chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        auto* w = new QLineSeries(chart);
        auto* v = new QLineSeries(chart);
        auto* m = new QScatterSeries(chart);
        for (const QPointF& p : weight)
            w->append(p);
        for (const QPointF& p : volume)
            v->append(p);
        for (const QPointF& p : marks)
            m->append(p);
        chart->addSeries(w);
        chart->addSeries(v);
        chart->addSeries(m);
        chart->createDefaultAxes();
        auto* view = new QChartView(chart, &dialog);
        view->setRenderHint(QPainter::Antialiasing);
        auto* layout = new QHBoxLayout(&dialog);
        if (!rows.empty()) {
            auto* table = new QTableWidget(int(rows.size()), int(rows.front().size()), &dialog);
            for (int r = 0; r < int(rows.size()); ++r)
                for (int c = 0; c < rows[size_t(r)].size(); ++c)
                    table->setItem(r, c, new QTableWidgetItem(rows[size_t(r)][c]));
            layout->addWidget(table, 3);
        }
        layout->addWidget(view, 2);
        dialog.resize(1220, 660); // as the ER window opens
        return showPainted(dialog);
    };

    std::vector<QStringList> rows;
    for (const ErRange::Point& p : points)
        rows.push_back(
            {p.er.toText(4), p.x.toText(4), p.weightRatio.toText(4), p.perHundred.toText(4), p.volumeRatio->toText(4)});
    const std::vector<double> times = TakingTurns::medianMicroseconds(
        {erWindow, [&] { return bareChart({}); }, [&] { return bareChart(rows); }}, warmUp, rounds);
    if (times[0] < 0 || times[1] < 0 || times[2] < 0) {
        std::fprintf(stderr, "a contender failed\n");
        return 1;
    }
    std::printf("The ER window over 300 ER, %d + %d components, median of %d rounds\n", componentsEach, componentsEach,
                rounds);
    std::printf(" ER window (points, table, chart), shown:   %9.0f us\n", times[0]);
    std::printf(" bare QDialog with a QChartView, same series: %9.0f us (floor)\n", times[1]);
    std::printf(" the same with a bare table of the 300 rows:  %9.0f us\n", times[2]);
    std::printf(" ratio %.2f to the bare chart (goal: within 1.5), %.2f to the bare table and chart\n",
                times[0] / times[1], times[0] / times[2]);
    return 0;
}
