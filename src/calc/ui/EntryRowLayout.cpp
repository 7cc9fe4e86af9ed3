/*
 * Lays a group's boxes out in grid row 1 with their captions above them in row 0, and sets the
 * caption texts afresh on each retranslate().
 */
#include "EntryRowLayout.h"

#include "EntryBoxGroup.h"

#include <QCheckBox>
#include <QLabel>

namespace pu::calc::ui {

EntryRowLayout::EntryRowLayout(EntryBoxGroup& group, QWidget* owner, const QString& unitName) : m_group(group)
{
    const ProductKind& kind = group.kind();
    int column = 0;
    for (int mode : group.modes()) {
        auto* label = new QLabel(owner);
        label->setObjectName(kind.entry(mode).labelName);
        m_captions[static_cast<size_t>(mode)] = label;
        addWidget(label, 0, column);
        addWidget(group.box(mode), 1, column);
        if (mode == kind.percentMode()) {
            auto* unit = new QLabel(QStringLiteral("%"), owner);
            unit->setObjectName(unitName);
            addWidget(unit, 1, column + 1);
        } else if (kind.isEquivalentWeight(mode)) {
            addWidget(group.infBox(), 1, column + 1);
        }
        // Two columns belong to each mode, the second for the "%" or the INF box if there is one,
        // so three boxes start at columns 0, 2 and 4.
        column += 2;
    }
    // column now lies past the last pair, so spare width gathers there.
    setColumnStretch(column, 1);
    retranslate();
}

void EntryRowLayout::retranslate()
{
    for (int mode : m_group.modes()) {
        const QString text = m_group.kind().entry(mode).caption;
        caption(mode)->setText(mode == 0 ? tr("Quantity") : text);
    }
}

} // namespace pu::calc::ui
