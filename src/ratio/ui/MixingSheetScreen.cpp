/*
 * Shows, in a modal dialog, how much of each component goes into a batch of paint, and prints the
 * same table. The calculation is the caller's, passed in as m_build; the code here displays or
 * refuses what it returns. The constructor asks for a batch of 100, and later batches arrive when
 * the box is left, through batchLeft() and, if accepted, show(). The accepted sheet stays in
 * m_sheet, and both the grid and the printout are made from it with table().
 */
#include "MixingSheetScreen.h"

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

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pu::ratio::ui {

using core::Figure;
using screens::named;
using screens::RunState;
using screens::ScreenButton;

namespace {

QString figure(const Figure& value) { return value.toText(4); }

} // namespace

void MixingSheetScreen::run(RunState& state, MixingSheet::Basis basis, Build build, QWidget* parent)
{
    // The dialog lives on the stack, so whatever build refers to must stay alive until exec()
    // returns. Nothing is handed back: the batch and its sheet end with the dialog.
    MixingSheetScreen screen(state, basis, std::move(build), parent);
    state.prompter().exec(screen);
}

MixingSheetScreen::MixingSheetScreen(RunState& state, MixingSheet::Basis basis, Build build, QWidget* parent)
    : ModalScreen(QStringLiteral("mixingSheetScreen"), Frame::Titled, parent),
      m_state(state),
      m_basis(basis),
      m_build(std::move(build))
{
    setWindowTitle(tr("Mixing sheet"));
    auto* batchLabel = named<QLabel>("batchLabel", this);
    batchLabel->setText(basis == MixingSheet::Basis::Weight ? tr("Batch (kg of paint)")
                                                            : tr("Batch (litres of paint)"));
    m_batch = new RatioBox(state, "batch", core::masks::figure.toString(), RatioBox::Zero::Shown, RatioBox::Use::Entry,
                           this);
    m_ratio = named<QLabel>("ratioLabel", this);
    m_ratio->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont strong = m_ratio->font();
    strong.setBold(true);
    strong.setPointSizeF(strong.pointSizeF() * 1.2);
    m_ratio->setFont(strong);
    m_grid = new calc::ui::CalculatorGrid("sheet", this);
    m_model = new TextTableModel(this);
    m_grid->setRows(m_model, -1);
    m_grid->setMinimumSize(900, 320);

    auto* report = new ScreenButton("report", this, ScreenButton::Role::Report, tr("Report"));
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));
    connect(report, &QPushButton::clicked, this, &MixingSheetScreen::preview);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_batch, &RatioBox::left, this, &MixingSheetScreen::batchLeft);

    auto* form = new QFormLayout;
    form->addRow(batchLabel, m_batch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addLayout(form);
    layout->addWidget(m_ratio);
    layout->addWidget(m_grid, 1);
    layout->addLayout(new screens::ButtonRow({report, exitButton}));

    // showFigure() emits no left(), so batchLeft() does not run for the opening figure and the
    // sheet is built explicitly here.
    m_batch->showFigure(100);
    const MixingSheet::Result opening = m_build(100);
    // A result must carry either a sheet or a refusal, because the refusal is dereferenced
    // whenever the sheet is missing.
    if (opening.sheet)
        show(*opening.sheet);
    else
        m_ratio->setText(refusalText(*opening.refusal));
    // After a refused opening batch the label holds the reason, and with the box disabled no other
    // batch can be tried in this dialog.
    report->setEnabled(opening.sheet.has_value());
    m_batch->setEnabled(opening.sheet.has_value());
}

MixingSheetScreen::~MixingSheetScreen() = default;

void MixingSheetScreen::batchLeft()
{
    const Figure typed = m_batch->figure();
    // left() also comes when the user merely passes through the box. With 100 on the sheet and 100
    // still in the box, nothing is rebuilt.
    if (m_sheet && typed == m_sheet->batch)
        return;
    // The box has already turned down negative figures and text that is no number, but 0 gets
    // through, so judging it is left to m_build.
    const MixingSheet::Result result = m_build(typed);
    if (!result.sheet) {
        m_state.prompter().message(QStringLiteral("Note"), refusalText(*result.refusal));
        // The box goes back to the batch of the sheet still on display, so that figure and grid
        // keep agreeing.
        m_batch->showFigure(m_sheet ? m_sheet->batch : Figure(100));
        m_batch->setFocus();
        return;
    }
    show(*result.sheet);
}

void MixingSheetScreen::show(const MixingSheet::Sheet& sheet)
{
    // Kept for batchLeft(), which compares the next batch with it, and for document(), which
    // prints it.
    m_sheet = sheet;
    m_ratio->setText(MixingSheet::label(sheet));
    m_model->setTable(table(sheet));
    TextTableModel::fitColumns(*m_grid, 1);
}

TextTable MixingSheetScreen::table(const MixingSheet::Sheet& sheet)
{
    // Each row has five cells in the order of the headers, and the flag after them is true for
    // totals. Two paint lines and one curing agent line give six rows: 2 + 1 total, 1 + 1 total,
    // and the batch total.
    TextTable t;
    t.headers = QStringList{tr("Side"), tr("Component"), tr("Quantity (kg)"), tr("Running total (kg)"),
                            tr("Share of the blend (%)")};
    t.rightAligned = {false, false, true, true, true};
    const auto side = [&t](const QString& name, const MixingSheet::Side& s, const QString& totalCaption) {
        for (const MixingSheet::Line& line : s.lines)
            t.rows.push_back({{name, line.desc, figure(line.quantity), figure(line.running),
                               line.share ? figure(*line.share) : QString()},
                              false});
        t.rows.push_back({{name, totalCaption, figure(s.total), QString(), QString()}, true});
    };
    side(tr("Paint"), sheet.paint, tr("Paint total"));
    side(tr("Curing agent"), sheet.curingAgent, tr("Curing agent total"));
    t.rows.push_back({{QString(), tr("Batch total"), figure(sheet.total), QString(), QString()}, true});
    return t;
}

QString MixingSheetScreen::refusalText(MixingSheet::Refusal refusal)
{
    switch (refusal) {
    case MixingSheet::Refusal::NotComputable: return tr("There is no ratio to mix by.");
    case MixingSheet::Refusal::NoPaint: return tr("The paint blend has no quantity to scale.");
    case MixingSheet::Refusal::BatchNotPositive: return tr("The batch must be a number greater than 0.");
    // Leaves the switch for the return at the end, which gives the function a value on every path.
    case MixingSheet::Refusal::TooLarge: break;
    }
    return tr("The batch is too large: a quantity would not fit its field (at most 99,999.9999).");
}

void MixingSheetScreen::preview()
{
    // Prints the last accepted sheet; text typed but not yet read from the box has no part in it.
    if (m_sheet)
        reports::ui::ReportScreen::preview(m_state, document(), {windowTitle()}, this);
}

std::unique_ptr<QTextDocument> MixingSheetScreen::document() const
{
    if (!m_sheet)
        return nullptr;
    const reports::ReportTexts texts
        = m_state.chinese() ? reports::ReportTexts::chinese() : reports::ReportTexts::english();
    reports::ReportHtml html;
    html.header(texts.programTitle, tr("Mixing sheet"), MixingSheet::label(*m_sheet));
    // A batch by volume is printed with its mass in brackets, since the table's quantities are in
    // kg.
    const QString batch = m_basis == MixingSheet::Basis::Weight
        ? tr("%1 kg of paint").arg(figure(m_sheet->batch))
        : tr("%1 litres of paint (%2 kg)").arg(figure(m_sheet->batch), figure(m_sheet->paintMass));
    html.facts({{tr("Batch:"), batch}, {texts.dateLabel, QDate::currentDate().toString(texts.dateFormat)}});
    table(*m_sheet).writeTo(html);

    return reports::ReportWriter::document(html.html(), tr("Mixing sheet"));
}

} // namespace pu::ratio::ui
