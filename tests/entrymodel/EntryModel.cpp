/*
 * Replays a user's steps on an entry screen without widgets and keeps what the screen would show.
 * apply() takes one step; a step that leaves a box first goes through leave(), where confirm()
 * reads typed text and commits it to m_rows, and a refusal there ends the step. m_rows holds the
 * figures, while the boxes hold texts and flags refreshed from it. m_updatesw marks typed text not
 * yet committed and m_nkeycode the last key; together they decide whether a box may be left.
 * view() gives the resulting state as text.
 */
#include "EntryModel.h"

namespace entrymodel {

namespace {
constexpr int kEnter = 13;

ModelRows::Shape shapeOf(Screen screen)
{
    switch (screen) {
    case Screen::PuOh: return ModelRows::Shape::Single;
    case Screen::Oh: return ModelRows::Shape::Blend;
    case Screen::Page2: break;
    }
    return ModelRows::Shape::Page;
}
} // namespace

EntryModel::EntryModel(Screen screen) : m_screen(screen), m_rows(ModelKind(screen != Screen::Page2), shapeOf(screen))
{
    const ModelKind& kind = m_rows.kind();
    // Mode 0 is the quantity, which is left out when m_rows.single() holds, and the last mode is
    // kind.modes() itself. The order of the boxes matters: nowfocus() and activeMode() take the
    // first match.
    for (int mode = m_rows.single() ? 1 : 0; mode <= kind.modes(); ++mode) {
        ModelBox b;
        b.name = kind.boxName(mode);
        b.mode = mode;
        b.ew = mode > 0 && kind.isEw(mode);
        // A blend's boxes are hidden until it has a row.
        b.visible = m_rows.single();
        m_boxes.push_back(b);
    }
}

ModelBox& EntryModel::box(int mode)
{
    for (ModelBox& b : m_boxes) {
        if (b.mode == mode)
            return b;
    }
    return m_boxes.front();
}

ModelBox* EntryModel::boxNamed(const QString& name)
{
    for (ModelBox& b : m_boxes) {
        if (b.name == name)
            return &b;
    }
    return nullptr;
}

const ModelBox* EntryModel::focusedBox() const
{
    for (const ModelBox& b : m_boxes) {
        if (b.name == m_focus)
            return &b;
    }
    return nullptr;
}

void EntryModel::message(const QString& title, const QString& text)
{
    m_shown << QStringLiteral("message|%1|%2").arg(title, text);
}

void EntryModel::dialog(const QString& name, const QString& title)
{
    m_shown << QStringLiteral("dialog|%1|%2").arg(name, title);
}

void EntryModel::setFocus(const QString& name)
{
    m_focus = name;
    // Only the focus on the page's own tab is remembered; tabTo() reads it to go back there.
    if (m_tab == 2)
        m_pageFocus = name;
}

// ---- the box texts

void EntryModel::showText(ModelBox& b, const QString& text)
{
    b.text = text;
    b.initial = false;
    b.shown = true;
    b.selected = !text.isEmpty();
    b.caret = 0;
}

void EntryModel::showValue(ModelBox& b, const Number& value) { showText(b, masked(value)); }

void EntryModel::showInitial(ModelBox& b)
{
    // showText() clears the initial flag, so the flag has to be set after it.
    showText(b, QString());
    b.initial = true;
}

void EntryModel::showRow(const ModelRow& row)
{
    for (ModelBox& b : m_boxes) {
        if (b.mode == 0)
            showValue(b, row.quantity);
        else if (row.initsw)
            showInitial(b);
        else
            showValue(b, row.v[size_t(b.mode)]);
    }
    setInf(row.infsw);
    // The equivalent weight shows normally while the INF box shows; with no OH (NCO) groups it
    // shows 0, dimmed.
    if (m_infVisible)
        ew().dimmed = false;
    if (row.infsw) {
        showText(ew(), QStringLiteral("0"));
        ew().dimmed = true;
    }
}

void EntryModel::showZeros()
{
    for (ModelBox& b : m_boxes)
        showText(b, QStringLiteral("0"));
}

void EntryModel::setShown(bool shown)
{
    for (ModelBox& b : m_boxes)
        b.visible = shown;
    if (shown)
        return;
    m_infVisible = false;
    if (focusedBox())
        setFocus(QStringLiteral("other"));
}

void EntryModel::setInf(bool ticked)
{
    m_infChecked = ticked;
    ew().locked = ticked;
}

// ---- getting the focus

void EntryModel::visit(ModelBox& b)
{
    // A visit starts with nothing typed. A flag left over from another box would make leaving this
    // one commit a text that nobody typed.
    m_updatesw = false;
    const ModelRow* row = m_rows.row();
    if (!row)
        return;
    // After a visit at most one box is undimmed, and nowfocus() and activeMode() tell the active
    // box from that.
    for (ModelBox& other : m_boxes)
        other.dimmed = &other != &b;
    if (b.ew && row->infsw)
        b.dimmed = true;
    if (b.mode == 0) {
        showValue(b, row->quantity);
    } else if (!row->initsw) {
        showValue(b, row->v[size_t(b.mode)]);
        if (b.ew)
            m_infChecked = row->infsw;
    } else {
        showInitial(b);
        // The resin blend's INF box takes the row's state even before its figures are entered.
        if (b.ew && m_screen == Screen::Oh)
            m_infChecked = row->infsw;
    }
    m_infVisible = b.ew;
    ew().locked = m_infChecked;
}

void EntryModel::clickBox(const QString& name)
{
    ModelBox* b = boxNamed(name);
    if (!b)
        return;
    if (m_focus != name) {
        if (!leave(Way::Click))
            return;
        focusBox(*b);
    }
    // The click lands left of the right-aligned text: a program's text is selected whole, a
    // typed one gets the caret at its start.
    b->selected = b->shown && !b->text.isEmpty();
    b->caret = 0;
}

// nowfocus: the first box shown normally, in the boxes' order (of a blend the equivalent weight
// also while the INF box shows); nothing when they are dimmed or hidden.
void EntryModel::nowfocus()
{
    // Kept before it is cleared, since the loop needs the old state: a blend row without groups
    // has its equivalent weight dimmed, and only this flag still lets that box take the focus.
    const bool infShown = m_infVisible;
    m_infVisible = false;
    for (ModelBox& b : m_boxes) {
        if (!b.visible)
            return;
        if (!b.dimmed || (!m_rows.single() && b.ew && infShown)) {
            if (b.ew)
                m_infVisible = true;
            focusBox(b);
            return;
        }
    }
}

int EntryModel::activeMode() const
{
    for (const ModelBox& b : m_boxes) {
        if (b.mode > 0 && !b.ew && !b.dimmed)
            return b.mode;
    }
    // Reached when the quantity or the equivalent weight is the active box, because neither counts
    // here; the last mode is then taken.
    return m_rows.kind().modes();
}

// ---- keys

void EntryModel::key(QChar c)
{
    ModelBox* b = boxNamed(m_focus);
    if (!b)
        return;
    m_nkeycode = c.unicode();
    const bool digit = c >= u'0' && c <= u'9';
    // An initial box can start with a digit only; a minus or a point typed first is dropped.
    if (b->locked || (b->initial && !digit))
        return;
    // A selected text is replaced by the key. Otherwise the key goes in at the caret: 5 typed at
    // the start of 12 gives 512, with the caret after the 5.
    if (b->selected) {
        b->text = c;
        b->caret = 1;
        b->selected = false;
    } else {
        b->text.insert(b->caret, c);
        ++b->caret;
    }
    typed(*b);
}

void EntryModel::backspace()
{
    ModelBox* b = boxNamed(m_focus);
    if (!b)
        return;
    m_nkeycode = 8;
    // Backspace at the first position (where a selected text has its caret) is ignored.
    if (b->locked || b->caret == 0)
        return;
    b->text.remove(b->caret - 1, 1);
    --b->caret;
    typed(*b);
}

void EntryModel::typed(ModelBox& b)
{
    b.shown = false;
    m_updatesw = true;
    // The first digit confirms at once, which only ends the row's initial state. m_updatesw stays
    // set, so the figure itself is still to be committed.
    if (b.initial && !b.text.isEmpty())
        confirm(b);
}

// ---- the leaving step

EntryModel::Step EntryModel::confirm(ModelBox& b)
{
    const ModelRow* row = m_rows.row();
    if (!row)
        return Step::Unchanged;
    if (b.mode != 0 && m_updatesw && row->initsw) {
        // The row's first digit ends its initial state; nothing is calculated.
        m_rows.endInitialState();
        b.initial = false;
        return Step::Held;
    }
    if (!m_updatesw) {
        // Nothing is waiting to be committed. An Enter that has just committed a figure leaves its
        // code behind, though: the next click is then held once, which clears the code, and the
        // one after it goes through.
        if (m_nkeycode != kEnter)
            return Step::Unchanged;
        m_nkeycode = 0;
        return Step::Held;
    }
    b.caret = 0;
    b.selected = false;
    const Typed typed = readTyped(b.text, m_rows.kind().typingDigits(b.mode));
    // On an error m_updatesw stays set, so unreadable text holds the focus and is told again at
    // each attempt until it is changed. It is left selected, and the next key replaces it.
    if (typed.error != TypedError::None) {
        message(m_rows.kind().rangeTitle(b.mode),
                typedMessage(typed.error, b.text, m_rows.kind().typingDigits(b.mode)));
        b.selected = !b.text.isEmpty();
        return Step::Held;
    }
    return b.mode == 0 ? commitQuantity(b, *typed.value) : commitFigure(b, *typed.value);
}

void EntryModel::tooLarge()
{
    if (m_rows.single())
        message(QStringLiteral("NOTE"),
                QStringLiteral("Input mistake ! The figures at some solid content would be too large."));
    else
        dialog(QStringLiteral("messagebox_1line_exit"), QStringLiteral("note"));
}

EntryModel::Step EntryModel::commitFigure(ModelBox& b, const Number& value)
{
    // Cleared before the checks: a refused figure leaves a 0 in the box with nothing pending, so
    // its message comes once.
    m_updatesw = false;
    if (!m_rows.kind().accepts(b.mode, value)) {
        message(m_rows.kind().rangeTitle(b.mode), m_rows.kind().rangeMessage(b.mode));
        showText(b, QStringLiteral("0"));
        return Step::Held;
    }
    if (m_rows.process(b.mode, value) == ModelRows::Outcome::TooLarge) {
        tooLarge();
        showText(b, QStringLiteral("0"));
        return Step::Held;
    }
    // The text is its own replacement. The call is there for the flags, which now mark it as shown
    // by the program and selected.
    showText(b, b.text);
    return Step::Committed;
}

// The quantity is committed whatever it is; one of 0 or less is told at every attempt to leave.
EntryModel::Step EntryModel::commitQuantity(ModelBox& b, const Number& value)
{
    if (m_rows.process(0, value) == ModelRows::Outcome::TooLarge) {
        tooLarge();
        m_updatesw = false;
        showText(b, QStringLiteral("0"));
        return Step::Held;
    }
    // Checked after the row has been given the value, and with m_updatesw still set, which is what
    // brings the message back at the next attempt.
    if (!m_rows.kind().accepts(0, value)) {
        message(m_rows.kind().rangeTitle(0), m_rows.kind().rangeMessage(0));
        b.selected = !b.text.isEmpty();
        return Step::Held;
    }
    m_updatesw = false;
    showText(b, b.text);
    return Step::Committed;
}

// There is no changed flag for this field, so the text is read anew at each attempt to leave, and
// a refusal changes nothing.
bool EntryModel::erMayLeave()
{
    const Typed typed = readTyped(m_er, 5);
    if (typed.error != TypedError::None) {
        message(QStringLiteral("Note"), typedMessage(typed.error, m_er, 5));
        return false;
    }
    if (sgn(*typed.value) <= 0) {
        message(QStringLiteral("Note"), QStringLiteral("Input mistake ! Must be greater than 0"));
        return false;
    }
    return true;
}

bool EntryModel::leave(Way way)
{
    if (m_focus == QStringLiteral("ER"))
        return erMayLeave();
    ModelBox* b = boxNamed(m_focus);
    if (!b)
        return true;
    // A shortcut goes on after a commit, a click does not. Type an acceptable 12 and click add:
    // the figure is committed and the click is used up by it; a second click finds Unchanged and
    // adds. Ctrl+N after the same typing does both at once.
    if (way == Way::Shortcut)
        return !m_updatesw || confirm(*b) == Step::Committed;
    return confirm(*b) == Step::Unchanged;
}

// ---- the steps

void EntryModel::apply(const UserStep& step)
{
    m_shown.clear();
    const QString& verb = step.verb;
    const QString arg = step.args.value(0);
    // A shortcut's Ctrl is a key pressed in the box that has the focus: the last key is no Enter.
    if (verb.startsWith(QLatin1String("ctrl+")) && focusedBox())
        m_nkeycode = 0;
    if (verb == QLatin1String("key")) {
        if (!arg.isEmpty())
            key(arg.front());
    } else if (verb == QLatin1String("backspace")) {
        backspace();
    } else if (verb == QLatin1String("enter")) {
        if (ModelBox* b = boxNamed(m_focus)) {
            m_nkeycode = kEnter;
            if (!b->locked)
                confirm(*b);
        }
    } else if (verb == QLatin1String("click")) {
        if (arg == QLatin1String("grid")) {
            // The grid takes the focus (for a copy), but not by a click on a Delete button.
            if (leave(Way::Click))
                setFocus(QStringLiteral("other"));
        } else
            clickBox(arg);
    } else if (verb == QLatin1String("list")) {
        if (leave(Way::Click)) {
            setFocus(QStringLiteral("other"));
            choose(arg.toInt());
        }
    } else if (verb == QLatin1String("inf")) {
        if (leave(Way::Click)) // the INF box takes no focus
            infClicked();
    } else if (verb == QLatin1String("add") || verb == QLatin1String("ctrl+n")) {
        const bool click = verb == QLatin1String("add");
        if (leave(click ? Way::Click : Way::Shortcut)) {
            // A clicked button takes the focus away from the box, while a shortcut leaves it
            // there. The same holds for clear and save.
            if (click)
                setFocus(QStringLiteral("other"));
            add(step.args);
        }
    } else if (verb == QLatin1String("delete")) {
        if (leave(Way::Click))
            remove(arg.toInt(), step.args.value(1) == QLatin1String("yes"));
    } else if (verb == QLatin1String("clear") || verb == QLatin1String("ctrl+r")) {
        const bool click = verb == QLatin1String("clear");
        if (leave(click ? Way::Click : Way::Shortcut)) {
            if (click)
                setFocus(QStringLiteral("other"));
            clear();
        }
    } else if (verb == QLatin1String("save") || verb == QLatin1String("ctrl+s")) {
        const bool click = verb == QLatin1String("save");
        if (leave(click ? Way::Click : Way::Shortcut)) {
            if (click)
                setFocus(QStringLiteral("other"));
            save();
        }
    } else if (verb == QLatin1String("name")) {
        if (leave(Way::Click)) {
            setFocus(QStringLiteral("other"));
            m_proname = saveName();
        }
    } else if (verb == QLatin1String("tab")) {
        if (leave(Way::Click))
            tabTo(arg == QLatin1String("er") ? 3 : 2);
    } else if (verb == QLatin1String("er")) {
        // The text is stored unchecked, whatever has the focus; erMayLeave() judges it when the
        // focus is to leave ER. A lone - stands for an empty field.
        m_er = arg == QLatin1String("-") ? QString() : arg;
    }
}

void EntryModel::add(const QStringList& args)
{
    if (m_rows.single()) {
        dialog(QStringLiteral("add_per"), QStringLiteral("Input %"));
        if (m_rows.addSolidContent(readTyped(args.value(0), 3, 2).value.value_or(0)) == ModelRows::Outcome::TooLarge) {
            tooLarge();
            return;
        }
        showZeros();
        nowfocus();
        setInf(m_rows.row()->infsw);
        return;
    }
    dialog(QStringLiteral("add_desc"), QStringLiteral("Input Description"));
    const QString desc = args.value(0) == QLatin1String("-") ? QString() : args.value(0);
    // Compared exactly, so case and blanks make a different description. This comes before the
    // quantity is read: with both wrong, only the duplicate is told.
    for (const ModelRow& r : m_rows.rows()) {
        if (r.desc == desc) {
            message(QStringLiteral("Note"), QStringLiteral("The description already exists"));
            return;
        }
    }
    const Typed quantity = readTyped(args.value(1), 5);
    if (quantity.error != TypedError::None) {
        message(QStringLiteral("Note"), typedMessage(quantity.error, args.value(1), 5));
        return;
    }
    if (sgn(*quantity.value) <= 0) {
        message(QStringLiteral("Note"), QStringLiteral("Input mistake ! Must be greater than 0"));
        return;
    }
    // A blank description is taken as leaving add_desc.
    if (desc.trimmed().isEmpty())
        return;
    if (m_rows.add(desc, *quantity.value) == ModelRows::Outcome::TooLarge) {
        tooLarge();
        return;
    }
    // Has to come before nowfocus(), which gives up at the first hidden box.
    setShown(true);
    showZeros();
    // The tick of the row before has to go first: for a row in its initial state visit() sets
    // m_infChecked only on Screen::Oh, yet it locks the equivalent weight by that flag.
    setInf(false);
    nowfocus();
}

void EntryModel::choose(int index)
{
    m_rows.select(index);
    if (m_rows.single()) {
        nowfocus();
        setInf(m_rows.row()->infsw);
        return;
    }
    setInf(m_rows.row()->infsw);
    nowfocus();
}

void EntryModel::remove(int index, bool yes)
{
    message(QStringLiteral("Note"), QStringLiteral("Are you sure ?"));
    if (!yes)
        return;
    if (m_rows.single()) {
        m_rows.removeSolidContent(index);
        focusBox(box(activeMode()));
        return;
    }
    if (m_rows.remove(index) == ModelRows::Outcome::TooLarge) {
        tooLarge();
        return;
    }
    // Null once the last row is gone. The boxes are then hidden, and nowfocus() below finds
    // nothing to give the focus to.
    const ModelRow* row = m_rows.row();
    setShown(row != nullptr);
    if (row)
        showRow(*row);
    nowfocus();
}

void EntryModel::clear()
{
    // The name goes, but m_table and m_saved stay: clearing the page does not touch what was
    // saved, and a new save stops until a name is given.
    m_proname.clear();
    if (m_rows.single()) {
        const int mode = activeMode();
        m_rows.clearSingle();
        showZeros();
        setInf(false);
        focusBox(box(mode));
        return;
    }
    m_rows.clear();
    showZeros();
    setShown(false);
}

void EntryModel::save()
{
    if (m_proname.trimmed().isEmpty()) {
        dialog(QStringLiteral("messagebox_1line_exit"), QStringLiteral("note"));
        return;
    }
    // The step carries no answer to this dialog, so the save goes on and replaces m_table as a
    // whole.
    if (m_saved)
        dialog(QStringLiteral("messagebox_2line_ok"), QStringLiteral("note"));
    m_table = m_rows.savedRows();
    // A save of an empty blend leaves no row under the name: it does not exist afterwards.
    m_saved = !m_table.isEmpty();
    dialog(QStringLiteral("messagebox_1line_exit"), QStringLiteral("ok"));
}

void EntryModel::infClicked()
{
    const bool ticked = !m_infChecked;
    // The flag and the row both change before the box is given the focus, because visit() takes
    // the tick and the lock of the equivalent weight from them.
    m_infChecked = ticked;
    m_rows.setNoGroups(ticked);
    ew().dimmed = ticked;
    ew().locked = ticked;
    if (!ticked)
        focusBox(ew());
}

void EntryModel::tabTo(int tab)
{
    if (tab == m_tab)
        return;
    if (tab == 3) {
        m_tab = 3;
        m_focus = QStringLiteral("ER");
        return;
    }
    // Back on the page the focus goes to the widget that had it there, then to the active box.
    m_tab = 2;
    // Written directly, because setFocus() would also overwrite m_pageFocus, which the next line
    // reads.
    m_focus = QStringLiteral("other");
    if (ModelBox* b = boxNamed(m_pageFocus); b && b->visible)
        focusBox(*b);
    nowfocus();
}

// ---- what shows

QStringList EntryModel::view() const
{
    QStringList out;
    out << QStringLiteral("focus: %1").arg(m_focus);
    for (const ModelBox& b : m_boxes) {
        // One arg() call with two texts fills both places in a single pass, so a % followed by a
        // digit in the box name or text is not taken for a place.
        QString line = QStringLiteral("box %1: '%2'").arg(b.name, b.text);
        if (b.name == m_focus)
            line += b.selected ? QStringLiteral(" selected") : QStringLiteral(" caret %1").arg(b.caret);
        line += b.dimmed ? QStringLiteral(" dimmed") : QStringLiteral(" normal");
        line += b.visible ? QString() : QStringLiteral(" hidden");
        out << line;
    }
    out << QStringLiteral("inf: %1 %2").arg(m_infVisible ? "shown" : "hidden", m_infChecked ? "ticked" : "clear");
    out << QStringLiteral("list: [%1] at %2").arg(m_rows.list().join(QStringLiteral(", "))).arg(m_rows.current());
    for (int i = 0; i < int(m_rows.rows().size()); ++i)
        out << QStringLiteral("grid %1: %2").arg(i).arg(m_rows.gridRow(i).join(QStringLiteral(" | ")));
    if (m_rows.single())
        out << QStringLiteral("dataerr: %1").arg(m_rows.dataError() ? "shown" : "hidden");
    else
        out << QStringLiteral("totals: %1").arg(m_rows.totalTexts().join(QStringLiteral(" | ")));
    if (m_screen == Screen::Page2)
        out << QStringLiteral("tab %1, ER '%2'").arg(m_tab).arg(m_er);
    return out;
}

} // namespace entrymodel
