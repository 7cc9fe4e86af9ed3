/*
 * Draws a list of ER points as one or two lines with marks at the current ER. One pass over the
 * points fills the series and gathers the lowest and highest ratio, from which the ratio axis then
 * gets its range. Series and axes join the chart before they are attached to each other.
 */
#include "ErChart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace pu::ratio::ui {

using core::Figure;

double ErChart::drawn(const Figure& value) { return value.exact().get_d(); }

QChart* ErChart::build(const std::vector<ErRange::Point>& points, const Figure& currentEr, const Titles& titles)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* weight = new QLineSeries(chart);
    weight->setName(titles.weightRatio);
    // The first point decides for the whole chart whether there is a volume line.
    const bool withVolume = !points.empty() && points.front().volumeRatio.has_value();
    auto* volume = withVolume ? new QLineSeries(chart) : nullptr;
    if (volume)
        volume->setName(titles.volumeRatio);
    auto* marks = new QScatterSeries(chart);
    marks->setName(titles.current);
    marks->setMarkerSize(11);

    double low = 0;
    double high = 0;
    bool first = true;
    const auto extend = [&](double y) {
        // The first value sets both limits; starting from 0 would stretch the axis down to 0 every
        // time.
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    };
    for (const ErRange::Point& p : points) {
        const double er = drawn(p.er);
        weight->append(er, drawn(p.weightRatio));
        extend(drawn(p.weightRatio));
        if (volume && p.volumeRatio) {
            volume->append(er, drawn(*p.volumeRatio));
            extend(drawn(*p.volumeRatio));
        }
        // Compares the exact figures, not the doubles. In steps of 0.05 from 0.90 an ER of 1 is
        // marked, while 1.02 falls between two points and gets no mark.
        if (p.er == currentEr) {
            marks->append(er, drawn(p.weightRatio));
            if (p.volumeRatio)
                marks->append(er, drawn(*p.volumeRatio));
        }
    }

    chart->addSeries(weight);
    if (volume)
        chart->addSeries(volume);
    chart->addSeries(marks);
    auto* erAxis = new QValueAxis(chart);
    erAxis->setTitleText(titles.erAxis);
    erAxis->setLabelFormat(QStringLiteral("%.2f"));
    auto* ratioAxis = new QValueAxis(chart);
    ratioAxis->setTitleText(titles.ratioAxis);
    ratioAxis->setLabelFormat(QStringLiteral("%.2f"));
    if (!points.empty()) {
        erAxis->setRange(drawn(points.front().er), drawn(points.back().er));
        // A tick on every ER of a short window; six equal steps across a long one.
        erAxis->setTickCount(std::clamp(int(points.size()), 2, 7));
        // The floor of 0.01 keeps a flat line or a single point from giving an axis of no height.
        // Ratios from 3 to 5 get a margin of 0.16, so 2.84 to 5.16 before the nice numbers.
        const double margin = std::max((high - low) * 0.08, 0.01);
        ratioAxis->setRange(std::max(0.0, low - margin), high + margin);
        ratioAxis->applyNiceNumbers();
    }
    chart->addAxis(erAxis, Qt::AlignBottom);
    chart->addAxis(ratioAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(erAxis);
        series->attachAxis(ratioAxis);
    }
    return chart;
}

} // namespace pu::ratio::ui
