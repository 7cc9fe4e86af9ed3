#pragma once

#include "TextTable.h"

#include "ratio/ErRange.h"
#include "ratio/HandOver.h"

#include "screens/ModalScreen.h"

#include <array>
#include <memory>
#include <optional>

class QChart;
class QChartView;
class QImage;
class QSize;
class QTextDocument;
class QLabel;

namespace pu::calc::ui {
class CalculatorGrid;
}
namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class RatioBox;
class TextTableModel;

// The ER window of the weight-ratio screen: ER from a start (`erStart`) to an end (`erEnd`)
// in steps (`erStep`), 0.90, 1.20 and 0.05 on opening; per ER the table (`erTable`) gives x,
// the weight ratio 1 / x : 1, the curing agent per 100 of paint and, with the gravities of
// the volume path, the volume ratio; the chart (`erChart`) draws both ratios against ER with
// the workspace's ER marked. Ctrl+C on the table copies it; Report (`report`) previews the
// table with the chart for printing and PDF; Exit (`Command2`). A window of more than
// ErRange::maxPoints points is refused with a message and the last one stays.
class ErRangeScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    // Opens on `window` (a window the ER window would refuse opens on the usual one).
    ErRangeScreen(screens::RunState& state, const HandOver& handOver, std::optional<Gravities> gravities,
                  QWidget* parent, const ErRange::Window& window = ErRange::opening());
    ~ErRangeScreen() override;

    static void run(screens::RunState& state, const HandOver& handOver, std::optional<Gravities> gravities,
                    QWidget* parent);

    const std::vector<ErRange::Point>& points() const { return m_points; }
    QChartView* chartView() const { return m_chart; }
    // The points' cells as the table, the clipboard and the printout show them.
    TextTable table() const;
    static QString refusalText(ErRange::Refusal refusal);
    // The printout: the window, the chart as an image (resource "chart.png") and the table.
    std::unique_ptr<QTextDocument> document() const;
    // The chart as the printout holds it.
    QImage chartImage(const QSize& size) const;

private:
    void windowLeft();
    void show(std::vector<ErRange::Point> points);
    void showWindow();
    void preview();
    QChart* chart() const;

    screens::RunState& m_state;
    const HandOver& m_handOver;
    std::optional<Gravities> m_gravities;
    ErRange::Window m_window;
    std::vector<ErRange::Point> m_points;
    std::array<RatioBox*, 3> m_boxes{};
    calc::ui::CalculatorGrid* m_grid = nullptr;
    TextTableModel* m_model = nullptr;
    QChartView* m_chart = nullptr;
};

} // namespace pu::ratio::ui
