#pragma once

#include "calc/ProductKind.h"
#include "core/EntryText.h"
#include "core/Figure.h"

#include <QLineEdit>

namespace pu::calc::ui {

// One entry box of a calculation: a masked field for a quantity or one of the product's
// figures. It is in one of three states:
//   Initial  blank: the row's figures were never entered; the first key typed ends it
//   Value    a number, shown right-aligned
//   Inf      the text "INF", centred (the equivalent weight of the 0 % row)
// A value the program shows (a row's figure, 0 after a refusal, the value just committed) is
// selected with the caret at the first position, so that the keys typed next replace it, also
// after a mouse click into the box; what the user typed is edited as typed. Every key is taken:
// read() tells what the text means or why it is no number of the box's mask, so nothing typed
// is dropped or changed without a word.
// The keyboard never moves the focus out of the box: Tab, Up and Down are ignored, and so are
// Backspace, Left and Home at the first position and Right from the field's right stop on.
// Enter is told, never passed on. A locked box (the INF box ticked) ignores every key. The blank
// box of a row never entered takes a digit only.
// Dimmed, it shows background, border and text in one grey-green, so it cannot be read.
class EntryBox : public QLineEdit
{
    Q_OBJECT

public:
    enum class State { Initial, Value, Inf };

    EntryBox(EntryField field, QWidget* parent = nullptr);

    const EntryField& field() const { return m_field; }
    int mode() const { return m_field.mode; }
    bool isEquivalentWeight() const { return m_field.equivalentWeight; }
    State state() const { return m_state; }

    void showInitial();
    // A row's figure, at the full width of "99,999.9999", as the key rules count positions in it
    // (an equivalent weight too wide for it at the width of its own mask).
    void showValue(const core::Figure& value);
    // A text of the program's (such as "0"), or the text the user typed now committed.
    void showText(const QString& text);
    void showInf();
    // The initial state ends: the key typed stays, and the box takes numbers of its full mask.
    void widen();
    // The whole text selected, the caret at the first position: the next key replaces it.
    void selectForReplace();

    core::EntryText read() const { return core::EntryText::read(text(), m_field.typingMask); }

    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    void setLocked(bool locked) { m_locked = locked; }

    // The code of Enter that keyPressed() gives; other keys give their Qt::Key.
    static constexpr int kEnterCode = 13;

Q_SIGNALS:
    void focused();
    void keyPressed(int code); // every key pressed in the box, ignored ones too
    void enterPressed();
    void typed(); // the user changed the text

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static bool startsWithDigit(const QString& text);
    bool ignored(const QKeyEvent& key) const;
    void restyle();
    void setProgramText(const QString& text, Qt::Alignment alignment);

    EntryField m_field;
    State m_state = State::Initial;
    bool m_shown = false; // the text is the program's, not typed since
    bool m_dimmed = false;
    bool m_locked = false;
};

} // namespace pu::calc::ui
