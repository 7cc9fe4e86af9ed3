/*
 * Places the boxes of an EntryBoxGroup in a grid with two columns for each mode: the caption over
 * its box in the first, the "%" unit or the INF box, where there is one, in the second. The
 * constructor makes the labels and installs the layout as event filter on each box. From then on
 * eventFilter() copies a box's hidden state to its caption and unit, so code that shows or hides
 * the boxes need not know of the labels. The group is held by reference and must outlive the
 * layout.
 */
#include "EntryRowLayout.h"

#include "EntryBoxGroup.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>

namespace pu::calc::ui {

namespace {
void keepRoomWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
} // namespace

EntryRowLayout::EntryRowLayout(EntryBoxGroup& group, QWidget* owner, const QString& unitName) : m_group(group)
{
    const ProductKind& kind = group.kind();
    int column = 0;
    for (int mode : group.modes()) {
        auto* label = new QLabel(owner);
        label->setObjectName(kind.entry(mode).labelName);
        label->setToolTip(group.box(mode)->toolTip());
        m_captions[static_cast<size_t>(mode)] = label;
        addWidget(label, 0, column);
        addWidget(group.box(mode), 1, column);
        if (mode == kind.percentMode()) {
            m_unit = new QLabel(QStringLiteral("%"), owner);
            m_unit->setObjectName(unitName);
            keepRoomWhenHidden(m_unit);
            addWidget(m_unit, 1, column + 1);
        } else if (kind.isEquivalentWeight(mode)) {
            keepRoomWhenHidden(group.infBox());
            addWidget(group.infBox(), 1, column + 1);
        }
        keepRoomWhenHidden(label);
        // isHidden() and not isVisible(): before the window is up isVisible() is false for every
        // box, which would hide all the captions.
        label->setHidden(group.box(mode)->isHidden());
        group.box(mode)->installEventFilter(this);
        column += 2;
    }
    // The loop leaves `column` one past the last pair, so three modes fill columns 0 to 5 and
    // column 6 takes the spare width.
    setColumnStretch(column, 1);
    retranslate();
}

bool EntryRowLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Shown or hidden on its own (not with its window), whether the window is up yet or not.
    if (event->type() != QEvent::ShowToParent && event->type() != QEvent::HideToParent)
        return QGridLayout::eventFilter(watched, event);
    for (int mode : m_group.modes()) {
        if (m_group.box(mode) != watched)
            continue;
        // Qt sends these events after it has changed the state, so isHidden() already gives the
        // new one.
        const bool hidden = m_group.box(mode)->isHidden();
        caption(mode)->setHidden(hidden);
        if (m_unit && mode == m_group.kind().percentMode())
            m_unit->setHidden(hidden);
    }
    return QGridLayout::eventFilter(watched, event);
}

void EntryRowLayout::retranslate()
{
    for (int mode : m_group.modes()) {
        const QString text = m_group.kind().entry(mode).caption;
        caption(mode)->setText(mode == 0 ? tr("Quantity") : text);
    }
}

} // namespace pu::calc::ui
