#pragma once

#include "core/Figure.h"

#include <QLineEdit>

#include <optional>

namespace pu::calc::ui {

// An entry box of a single-product calculator. It shows one of four masks:
//   OneDigit  the initial state: blank, room for one digit ("9")
//   Narrow    "99,999.9999": five integer digits, four decimals
//   Wide      "99,999.9999", or "99,999,999.9999" for an equivalent weight
//   Inf       the text "INF", centred (the 0 % row's equivalent weight)
// The keyboard never moves the focus out of it: Tab, Up and Down are ignored, and so are
// Backspace, Left and Home at the first position and Right at the mask's last one. Enter is
// told, never passed on. A locked box (the INF box ticked) ignores every key.
// Dimmed, it shows background, border and text in one grey-green, so it cannot be read.
class EntryBox : public QLineEdit
{
    Q_OBJECT

public:
    enum class Mask { OneDigit, Narrow, Wide, Inf };

    EntryBox(int mode, bool equivalentWeight, QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    bool isEquivalentWeight() const { return m_equivalentWeight; }
    Mask mask() const { return m_mask; }
    // Keeps the text when it still fits (the digit typed in the initial state stays).
    void setMask(Mask mask);
    // Shows `value` with the narrow mask, the caret at the first position and the text selected.
    void showValue(const core::Figure& value);
    // The typed figure; 0 for a blank box; nothing for text that is no number.
    std::optional<core::Figure> value() const;

    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    void setLocked(bool locked) { m_locked = locked; }

Q_SIGNALS:
    void focused();
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool ignored(const QKeyEvent& key) const;
    void restyle();

    int m_mode;
    bool m_equivalentWeight;
    Mask m_mask = Mask::OneDigit;
    bool m_dimmed = false;
    bool m_locked = false;
};

} // namespace pu::calc::ui
