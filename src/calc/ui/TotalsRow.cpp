/*
 * Keeps a row of read-only boxes aligned with the columns of a separate grid widget and fills them
 * with totals. The constructor fixes the set and order of the boxes from the product kind;
 * afterwards place() moves them and setTotals() writes them. Since the grid scrolls and resizes on
 * its own, the header's signals, the scroll bar and an event filter all lead to place().
 */
#include "TotalsRow.h"

#include "CalculatorGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace pu::calc::ui {

using core::FigureField;
using core::GridColumns;
using core::TotalBoxes;
using core::TotalCell;

namespace {
QString boxName(FigureField field)
{
    switch (field) {
    case FigureField::Quantity: return QStringLiteral("Tquantity");
    case FigureField::OhValue: return QStringLiteral("Tohvalue");
    case FigureField::Oh: return QStringLiteral("Toh");
    case FigureField::OhEw: return QStringLiteral("Tohew");
    case FigureField::Nco: return QStringLiteral("Tnco");
    // Leaves the switch for the last return, so that every path gives a name while the cases still
    // list each field.
    case FigureField::NcoEw: break;
    }
    return QStringLiteral("Tncoew");
}
} // namespace

TotalsRow::TotalsRow(const ProductKind& kind, GridColumns::MixtureGrid grid, CalculatorGrid& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_label(new QLabel(this))
{
    // The order here decides the columns: quantity first, then modes 1 to modeCount(), so with two
    // modes the boxes stand under columns 1, 2 and 3.
    std::vector<FigureField> fields{FigureField::Quantity};
    for (int mode = 1; mode <= kind.modeCount(); ++mode)
        fields.push_back(kind.field(mode));
    for (FigureField field : fields) {
        // A workspace page's weighted NCO(EW) has a narrower box than the screens' totals.
        const bool own = !(grid == GridColumns::MixtureGrid::WorkspacePage && field == FigureField::NcoEw);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(boxName(field));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFont(view.font());
        m_boxes.push_back({field, GridColumns::totalCell(field, own), edit});
    }
    setFixedHeight(m_boxes.front().edit->sizeHint().height());
    view.horizontalHeader()->installEventFilter(this);
    view.viewport()->installEventFilter(this);
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, &TotalsRow::place);
    connect(view.horizontalHeader(), &QHeaderView::geometriesChanged, this, &TotalsRow::place);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, &TotalsRow::place);
    view.setTotalsRow(this);
    retranslate();
    setTotals(TotalBoxes{});
}

void TotalsRow::setTotals(const TotalBoxes& totals)
{
    m_totals = totals;
    for (const Box& box : m_boxes) {
        const TotalCell& total = totals.of(box.field);
        // A box whose text stays is left alone: it is not repainted.
        const QString text = box.cell.text(total).trimmed();
        if (box.edit->text() != text)
            box.edit->setText(text);
        const Qt::Alignment alignment = total.kind == TotalCell::Kind::Inf ? Qt::AlignCenter : Qt::AlignRight;
        if (box.edit->alignment() != alignment)
            box.edit->setAlignment(alignment);
    }
}

void TotalsRow::retranslate() { m_label->setText(tr("Total Mixing:")); }

QStringList TotalsRow::plainCells() const
{
    QStringList cells{m_label->text()};
    // Formats the stored totals afresh instead of copying the boxes, whose text is in display
    // form.
    for (const Box& box : m_boxes)
        cells << box.cell.plainText(m_totals.of(box.field));
    return cells;
}

bool TotalsRow::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event still goes on to the header or the viewport.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        place();
    return QWidget::eventFilter(watched, event);
}

void TotalsRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    place();
}

void TotalsRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void TotalsRow::place()
{
    const QHeaderView* header = m_view.horizontalHeader();
    // The grid's viewport starts after its frame; this row starts where the grid does.
    const int offset = m_view.geometry().x() - geometry().x() + m_view.viewport()->geometry().x();
    // With the grid and this row both at x 24 and the viewport 1 pixel inside the grid, offset is
    // 1, and a column at 200 that is 80 wide puts its box at 201. Scrolled by 50,
    // sectionViewportPosition() gives 150 and the box moves to 151.
    auto at = [&](int column) {
        return QRect(offset + header->sectionViewportPosition(column), 0, header->sectionSize(column), height());
    };
    m_label->setGeometry(at(0).adjusted(0, 0, -4, 0));
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i].edit->setGeometry(at(static_cast<int>(i) + 1));
}

} // namespace pu::calc::ui
