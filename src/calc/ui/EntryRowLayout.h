#pragma once

#include <QGridLayout>

#include <array>

class QLabel;

namespace pu::calc::ui {

class EntryBoxGroup;

// The entry boxes of a group laid out in one row under their captions, in the group's order:
// the "%" unit after the percentage, the INF box after the equivalent weight. The captions
// are the figures' own labels (English in both languages) and "Quantity" for a mixture's
// quantity; `unitName` names the unit label where a screen's tests look for it.
class EntryRowLayout : public QGridLayout
{
    Q_OBJECT

public:
    EntryRowLayout(EntryBoxGroup& group, QWidget* owner, const QString& unitName = {});

    QLabel* caption(int mode) const { return m_captions[static_cast<size_t>(mode)]; }
    void retranslate();

private:
    EntryBoxGroup& m_group;
    std::array<QLabel*, 4> m_captions{}; // by mode
};

} // namespace pu::calc::ui
