#pragma once

#include "core/Figure.h"

#include <QLineEdit>

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

// A figure box of the ratio screens with its display mask ("99,999.9999", "999.9999"). A box
// that only shows is read-only and out of the Tab chain, and a click selects its figure for a
// copy; it can also show nothing (the ratio is not computable). An entry box takes what is typed as typed and reads it
// when the focus leaves it, or when a button of the screen is pressed after typing: text that is no number of the mask,
// or a negative figure, is refused with a message and the figure shown before comes back. A shown figure is selected
// when the box is entered or clicked, so that typing replaces it. Enter moves on to the next control.
class RatioBox : public QLineEdit
{
    Q_OBJECT

public:
    enum class Zero { Shown, Blank };
    enum class Use { Entry, Display };

    RatioBox(screens::RunState& state, const char* objectName, QString mask, Zero zero, Use use, QWidget* parent);

    void showFigure(const core::Figure& value);
    void showNothing();
    // The figure shown; 0 while the box shows nothing.
    const core::Figure& figure() const { return m_figure; }
    // Whether the figure fits the box's mask (one too wide shows as asterisks).
    bool fits() const { return m_figure.fitsMask(m_mask); }
    bool edited() const { return m_edited; }
    // Reads what was typed since the box last showed a figure. False after a refusal.
    bool take();

Q_SIGNALS:
    // The focus left the box (what was typed is read first; not after a refusal).
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refuse(const QString& text);

    screens::RunState& m_state;
    QString m_mask;
    Zero m_zero;
    core::Figure m_figure;
    bool m_edited = false;
    bool m_refusing = false;
    bool m_moving = false;
};

} // namespace pu::ratio::ui
