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
// A caption, and the "%" unit, are shown and hidden with their box (an empty mixture hides
// its boxes). Hidden, each of them and the INF box keep their room, so that showing one never
// moves the row or what lies below it.
class EntryRowLayout : public QGridLayout
{
    Q_OBJECT

public:
    EntryRowLayout(EntryBoxGroup& group, QWidget* owner, const QString& unitName = {});

    QLabel* caption(int mode) const { return m_captions[static_cast<size_t>(mode)]; }
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EntryBoxGroup& m_group;
    std::array<QLabel*, 4> m_captions{}; // by mode
    QLabel* m_unit = nullptr;
};

} // namespace pu::calc::ui
