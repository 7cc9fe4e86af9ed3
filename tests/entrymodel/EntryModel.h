#pragma once

#include "ModelRows.h"
#include "UserStep.h"

#include <QStringList>

#include <vector>

namespace entrymodel {

// The calculator screens the model knows: pu_oh, oh, and the curing agent page of the ratio
// workspace (with its ER page).
enum class Screen { PuOh, Oh, Page2 };

// One entry box as the rules see it: its text with the caret or the whole text selected, whether
// the text is the program's (a click then selects it) or typed, and its state: Initial (blank,
// the row never entered: a digit only), Value, or locked (the INF box ticked).
struct ModelBox
{
    QString name;
    int mode = 0;
    bool ew = false;
    QString text;
    bool selected = false;
    int caret = 0;
    bool shown = true;
    bool initial = true;
    bool dimmed = false;
    bool visible = true;
    bool locked = false;
};

// A reference model of the entry boxes of one screen, written from the rules of the screens
// rather than from the program: getting the focus (the active box, the others dimmed, what the
// box shows), typing (updatesw, a row's first digit), Enter, a click elsewhere (the leaving step:
// the commit with its range check and message, the focus kept and the click doing no more; the
// first click after Enter held once through nkeycode), the INF box, the quantity rule, the
// totals, the grid's texts, and the operations a click reaches (ADD, ALT%, the list, Delete,
// Clear, Save, a tab of the workspace and the ER box). A shortcut key leaves a box only when
// its value is committed without a word; then it does what its button does.
class EntryModel
{
public:
    explicit EntryModel(Screen screen);

    static QString saveName() { return QStringLiteral("Model"); }

    void apply(const UserStep& step);

    // What the screen shows now, one line for each part.
    QStringList view() const;
    // The messages and dialogs of the last step: "message|title|text", "dialog|name|title".
    const QStringList& shown() const { return m_shown; }
    // What the table holds under the save name after the sequence.
    const QStringList& table() const { return m_table; }

    // ---- for the generator
    Screen screen() const { return m_screen; }
    const ModelRows& rows() const { return m_rows; }
    const std::vector<ModelBox>& boxes() const { return m_boxes; }
    // "other" when no entry box (nor ER) has the focus.
    const QString& focus() const { return m_focus; }
    const ModelBox* focusedBox() const;
    bool infVisible() const { return m_infVisible; }
    int tab() const { return m_tab; }

private:
    enum class Way { Click, Shortcut };
    enum class Step { Unchanged, Committed, Held };

    ModelBox& box(int mode);
    ModelBox* boxNamed(const QString& name);
    ModelBox& ew() { return m_boxes.back(); }
    void message(const QString& title, const QString& text);
    void dialog(const QString& name, const QString& title);
    void setFocus(const QString& name);

    // The entry boxes' rules.
    bool leave(Way way);
    void visit(ModelBox& b);
    void focusBox(ModelBox& b)
    {
        setFocus(b.name);
        visit(b);
    }
    void clickBox(const QString& name);
    void key(QChar c);
    void backspace();
    void typed(ModelBox& b);
    Step confirm(ModelBox& b);
    Step commitFigure(ModelBox& b, const Number& value);
    Step commitQuantity(ModelBox& b, const Number& value);
    void tooLarge();
    void nowfocus();
    int activeMode() const;
    void showText(ModelBox& b, const QString& text);
    void showValue(ModelBox& b, const Number& value);
    void showInitial(ModelBox& b);
    void showRow(const ModelRow& row);
    void showZeros();
    void setShown(bool shown);
    void setInf(bool ticked);
    bool erMayLeave();

    // The operations.
    void add(const QStringList& args);
    void choose(int index);
    void remove(int index, bool yes);
    void clear();
    void save();
    void infClicked();
    void tabTo(int tab);

    Screen m_screen;
    ModelRows m_rows;
    std::vector<ModelBox> m_boxes;
    QString m_focus = QStringLiteral("other");
    bool m_updatesw = false;
    int m_nkeycode = 0;
    bool m_infVisible = false;
    bool m_infChecked = false;
    QString m_proname;
    int m_tab = 2;
    QString m_er = QStringLiteral("0.0000");
    QString m_pageFocus = QStringLiteral("other"); // the last focus within the blend's page
    QStringList m_table;
    bool m_saved = false; // the table holds rows under the save name
    QStringList m_shown;
};

} // namespace entrymodel
