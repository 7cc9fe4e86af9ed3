/*
 * Shows a window of ER values as a table and a chart, and prints both. Leaving a box sends the
 * three figures through ErRange: an accepted window replaces m_window and m_points, a refused one
 * leaves both alone and the boxes go back to m_window. The table, the chart and the printout are
 * all built from m_points, so the points must be set before any of them is refreshed.
 */
#include "ErRangeScreen.h"

#include "ErChart.h"
#include "RatioBox.h"
#include "TextTableModel.h"

#include "calc/ui/CalculatorGrid.h"
#include "core/Masks.h"
#include "reports/ReportHtml.h"
#include "reports/ReportTexts.h"
#include "reports/ReportWriter.h"
#include "reports/ui/ReportScreen.h"
#include "screens/ButtonRow.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QChartView>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pu::ratio::ui {

using core::Figure;
using screens::named;
using screens::RunState;
using screens::ScreenButton;

namespace {

QString figure(const Figure& value) { return value.toText(4); }

} // namespace

// Returns when the modal screen closes, so the caller's hand-over outlives the reference the
// screen keeps.
void ErRangeScreen::run(RunState& state, const HandOver& handOver, std::optional<Gravities> gravities, QWidget* parent)
{
    ErRangeScreen screen(state, handOver, std::move(gravities), parent);
    state.prompter().exec(screen);
}

// Keeps a reference to `handOver`, which must outlive the screen. ErRange::check gives a refusal
// for a window it rejects, so m_window holds an accepted window from the start.
ErRangeScreen::ErRangeScreen(RunState& state, const HandOver& handOver, std::optional<Gravities> gravities,
                             QWidget* parent, const ErRange::Window& window)
    : ModalScreen(QStringLiteral("erRangeScreen"), Frame::Titled, parent),
      m_state(state),
      m_handOver(handOver),
      m_gravities(std::move(gravities)),
      m_window(ErRange::check(window) ? ErRange::opening() : window)
{
    setWindowTitle(tr("ER range"));
    const std::array<const char*, 3> names{"erStart", "erEnd", "erStep"};
    const std::array<QString, 3> captions{tr("ER from"), tr("to"), tr("in steps of")};
    auto* boxes = new QHBoxLayout;
    // The index ties the names, the captions and m_boxes together: 0 is the start, 1 the end and 2
    // the step, the order in which windowLeft() and showWindow() use them.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        auto* label = named<QLabel>((QByteArray(names[i]) + "Label").constData(), this);
        label->setText(captions[i]);
        m_boxes[i] = new RatioBox(state, names[i], core::masks::figure.toString(), RatioBox::Zero::Shown,
                                  RatioBox::Use::Entry, this);
        connect(m_boxes[i], &RatioBox::left, this, &ErRangeScreen::windowLeft);
        boxes->addWidget(label);
        boxes->addWidget(m_boxes[i]);
    }
    boxes->addStretch();
    auto* current = named<QLabel>("currentEr", this);
    current->setText(tr("The workspace's ER: %1").arg(figure(handOver.er)));

    m_grid = new calc::ui::CalculatorGrid("erTable", this);
    m_model = new TextTableModel(this);
    m_grid->setRows(m_model, -1);
    // Comes before table() and chart(), which both read m_points.
    m_points = ErRange::over(handOver, m_window, m_gravities).points;
    m_model->setTable(table());
    TextTableModel::fitColumns(*m_grid, -1);
    // The view takes ownership of the chart it is given.
    m_chart = new QChartView(chart(), this);
    m_chart->setObjectName(QStringLiteral("erChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(480, 320);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_grid);
    split->addWidget(m_chart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* report = new ScreenButton("report", this, ScreenButton::Role::Report, tr("Report"));
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));
    connect(report, &QPushButton::clicked, this, &ErRangeScreen::preview);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addLayout(boxes);
    layout->addWidget(current);
    layout->addWidget(split, 1);
    layout->addLayout(new screens::ButtonRow({report, exitButton}));
    resize(1220, 660);
    showWindow();
}

ErRangeScreen::~ErRangeScreen() = default;

void ErRangeScreen::windowLeft()
{
    const ErRange::Window window{m_boxes[0]->figure(), m_boxes[1]->figure(), m_boxes[2]->figure()};
    // Leaving a box without a change recalculates nothing. The boxes show m_window again after a
    // refusal, so passing through them does not repeat the message.
    if (window.start == m_window.start && window.end == m_window.end && window.step == m_window.step)
        return;
    // Checks and calculates in one call, one box at a time: from 0.90 to 1.20, a start of 1.30 is
    // refused because the end lies below it, so the end has to be raised first.
    ErRange::Result result = ErRange::over(m_handOver, window, m_gravities);
    if (result.refusal) {
        m_state.prompter().message(QStringLiteral("Note"), refusalText(*result.refusal));
        // Runs after the message, so that the user still sees the refused figures while reading
        // why.
        showWindow();
        return;
    }
    // Changes together with the points, because the printout's heading reads m_window and its
    // table reads m_points.
    m_window = window;
    show(std::move(result.points));
}

void ErRangeScreen::showWindow()
{
    m_boxes[0]->showFigure(m_window.start);
    m_boxes[1]->showFigure(m_window.end);
    m_boxes[2]->showFigure(m_window.step);
}

void ErRangeScreen::show(std::vector<ErRange::Point> points)
{
    m_points = std::move(points);
    m_model->setTable(table());
    TextTableModel::fitColumns(*m_grid, -1);
    // setChart() hands the previous chart back to the caller, so it is deleted here, once the view
    // no longer uses it.
    QChart* old = m_chart->chart();
    m_chart->setChart(chart());
    delete old;
}

QChart* ErRangeScreen::chart() const
{
    return ErChart::build(m_points, m_handOver.er,
                          {tr("Weight ratio"), tr("Volume ratio"), tr("The workspace's ER"), tr("ER"),
                           tr("Paint : curing agent = ratio : 1")});
}

TextTable ErRangeScreen::table() const
{
    TextTable t;
    t.headers = QStringList{tr("ER"), tr("x"), tr("Weight ratio (1/x : 1)"), tr("Curing agent per 100 of paint")};
    t.rightAligned = {true, true, true, true};
    // The same test adds the header, the alignment and, further down, the cell, so each row has as
    // many cells as there are headers.
    if (m_gravities) {
        t.headers << tr("Volume ratio (: 1)");
        t.rightAligned.push_back(true);
    }
    for (const ErRange::Point& p : m_points) {
        // The flag picks out the row of the workspace's ER by the same exact comparison the chart
        // uses for its marks.
        TextTable::Row row{{figure(p.er), figure(p.x), figure(p.weightRatio), figure(p.perHundred)},
                           p.er == m_handOver.er};
        // A point without a volume ratio gets an empty cell, which keeps the row at full length.
        if (m_gravities)
            row.cells << (p.volumeRatio ? figure(*p.volumeRatio) : QString());
        t.rows.push_back(std::move(row));
    }
    return t;
}

QString ErRangeScreen::refusalText(ErRange::Refusal refusal)
{
    switch (refusal) {
    case ErRange::Refusal::StartNotPositive: return tr("The first ER must be greater than 0.");
    case ErRange::Refusal::EndBeforeStart: return tr("The last ER must not be below the first.");
    case ErRange::Refusal::StepNotPositive: return tr("The step must be greater than 0.");
    // Leaves the switch for the text below, which also gives the function a return on every path.
    case ErRange::Refusal::TooManyPoints: break;
    }
    return tr("At most %1 ER fit in the window: take a larger step or a narrower range.").arg(ErRange::maxPoints);
}

void ErRangeScreen::preview() { reports::ui::ReportScreen::preview(m_state, document(), {windowTitle()}, this); }

std::unique_ptr<QTextDocument> ErRangeScreen::document() const
{
    const reports::ReportTexts texts
        = m_state.chinese() ? reports::ReportTexts::chinese() : reports::ReportTexts::english();
    reports::ReportHtml html;
    html.header(
        texts.programTitle, tr("ER range"),
        tr("ER %1 to %2 in steps of %3").arg(figure(m_window.start), figure(m_window.end), figure(m_window.step)));
    html.facts({{tr("The workspace's ER:"), figure(m_handOver.er)},
                {texts.paintLabel, m_handOver.proname1},
                {texts.curingAgentLabel, m_handOver.proname2},
                {texts.dateLabel, QDate::currentDate().toString(texts.dateFormat)}});
    // The name must match that of the resource added below, or the page finds no image.
    html.image(QStringLiteral("chart.png"), 640);
    table().writeTo(html);

    // The chart as an image that the document holds, drawn at twice the width it prints at, for
    // a sharp page; added before the markup that shows it.
    auto doc = reports::ReportWriter::document(QString(), tr("ER range"));
    // 1280 pixels is twice the 640 given to the image in the markup.
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), chartImage(QSize(1280, 720)));
    doc->setHtml(html.html());
    doc->setMetaInformation(QTextDocument::DocumentTitle, tr("ER range"));
    return doc;
}

QImage ErRangeScreen::chartImage(const QSize& size) const
{
    // Laid out at half the size and drawn at twice its resolution: its texts print at the size
    // they have on the screen, sharply.
    QChartView printed(chart());
    printed.setRenderHint(QPainter::Antialiasing);
    printed.resize(size / 2);
    // The view is never shown, so the chart gets its size directly instead of waiting for a
    // layout.
    printed.chart()->resize(size / 2);
    QImage image(size, QImage::Format_ARGB32);
    // With a ratio of 2, an image of 1280 x 720 pixels takes a drawing laid out at 640 x 360.
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    // QGraphicsView's own render() hides the one of QWidget; the cast picks the latter, which
    // draws the whole widget.
    static_cast<QWidget&>(printed).render(&image);
    return image;
}

} // namespace pu::ratio::ui
