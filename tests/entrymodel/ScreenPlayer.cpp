/*
 * Drives one real calculator window with simulated mouse clicks and keys, a UserStep at a time,
 * and reads its widgets back as lines of text to set beside the model's. The constructor opens the
 * window and fixes the page under which widgets are looked up by object name. play() first queues
 * the replies to the dialogs a step may open, then acts on the widgets; view() and shown() read
 * what came of it. table() stands apart: it needs no window and reads the saved rows from the
 * store, once close() has let go of them.
 */
#include "ScreenPlayer.h"

#include "ButtonKeys.h"
#include "ScriptedPrompter.h"

#include "calc/ui/CalculatorGrid.h"
#include "calc/ui/EntryBox.h"
#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreens.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace entrymodel {

using pu::calc::ui::CalculatorGrid;
using pu::calc::ui::EntryBox;
using pu::core::Figure;
using pu::core::Product;
using pu::store::DbfTable;

namespace {

QString number(const Figure& f) { return masked(f.exact()); }

void clickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

// The first button of the dialog (Enter, OK or Exit), and Exit (Command3) when a refusal
// kept it open.
void enterThenExit(QDialog& d)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // A dialog that took its input has closed by now. One left open would keep the step from
    // finishing, hence the second click; a dialog without a Command3 is left alone.
    if (d.isVisible()) {
        if (auto* exit = d.findChild<QPushButton*>(QStringLiteral("Command3")))
            QTest::mouseClick(exit, Qt::LeftButton);
    }
}

} // namespace

// Two early returns leave m_page null and m_boxes empty, which is what ready() reports. No step
// may be played and no view read unless ready() is true.
ScreenPlayer::ScreenPlayer(Screen screen, pu::screens::RunState& state, ScriptedPrompter& prompter)
    : m_screen(screen), m_prompter(prompter)
{
    switch (screen) {
    case Screen::PuOh: m_window = pu::calc::ui::SolidContentScreens::resin(state, nullptr); break;
    case Screen::Oh: m_window = pu::calc::ui::MixtureScreens::resin(state, nullptr); break;
    case Screen::Page2:
        m_window = pu::ratio::ui::RatioWorkspaces::make(
            state, [](const auto&, auto&, QWidget*) { return pu::ratio::Outcome{}; }, nullptr);
        break;
    }
    if (!m_window)
        return;
    m_window->show();
    // The window is exposed once its events are handled: no wait beyond that.
    QCoreApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return;
    // Key steps go to the application's focus widget, and there is none unless one of its windows
    // is active.
    QApplication::setActiveWindow(m_window.get());
    m_page = m_window.get();
    // Here the entry boxes sit on the second tab (index 1). Making that tab's widget m_page keeps
    // find() from meeting widgets on the other tabs; whatever lies outside it is looked up from
    // m_window.
    if (screen == Screen::Page2) {
        m_tabs = m_window->findChild<QTabWidget*>(QStringLiteral("p"));
        m_tabs->setCurrentIndex(1);
        m_page = m_tabs->currentWidget();
    }
    // The names come from a throwaway model, so view() lists the boxes in the model's own order.
    const EntryModel model(screen);
    for (const ModelBox& b : model.boxes())
        m_boxes << b.name;
}

ScreenPlayer::~ScreenPlayer() = default;

// m_page and m_tabs point into the window destroyed here and are not reset, so ready() stays true.
// After this call only shown() and the static table() may be used.
void ScreenPlayer::close() { m_window.reset(); }

// Gives null when the page has no child of that type and object name. The callers use the result
// directly, so the names written in this file have to match those the screens set.
template <class T>
T* ScreenPlayer::find(const QString& name) const
{
    return m_page->findChild<T*>(name);
}

void ScreenPlayer::clickButton(const QString& name)
{
    auto* button = find<QPushButton>(name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ScreenPlayer::press(const QKeySequence& keys) { pressKeys(*m_window, keys); }

// Handlers are queued in the order the dialogs will come: first the one that fills the add dialog,
// then those for whatever follows it. It has to run before the step's click or key.
void ScreenPlayer::answerDialogs(const UserStep& step)
{
    const bool adding = step.verb == QLatin1String("add") || step.verb == QLatin1String("ctrl+n");
    if (adding && m_screen == Screen::PuOh) {
        const QString sc = step.args.value(0);
        // The handler runs after this function has returned, so it holds its text by value; a
        // reference to the local would dangle.
        m_prompter.onNextDialog([sc](QDialog& d) {
            auto* per = d.findChild<QLineEdit*>(QStringLiteral("per"));
            // With the text selected, the typing replaces what the box already holds instead of
            // being added to it.
            per->selectAll();
            QTest::keyClicks(per, sc);
            enterThenExit(d);
        });
    } else if (adding) {
        // A lone "-" stands for a blank description, because the step's argument needs some
        // visible text. Nothing is then typed into the box.
        const QString desc = step.args.value(0) == QLatin1String("-") ? QString() : step.args.value(0);
        const QString quantity = step.args.value(1);
        m_prompter.onNextDialog([desc, quantity](QDialog& d) {
            QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("desc")), desc);
            auto* q = d.findChild<QLineEdit*>(QStringLiteral("Quantity"));
            q->selectAll();
            QTest::keyClicks(q, quantity);
            enterThenExit(d);
        });
    }
    // The questions and messages that may follow: answered with their first button.
    for (int i = 0; i < 3; ++i)
        m_prompter.onNextDialog(enterThenExit);
    // The delete question is answered through answerNext(), not by a dialog handler. Only "yes"
    // confirms; a missing or different second argument counts as No.
    if (step.verb == QLatin1String("delete"))
        m_prompter.answerNext(step.args.value(1) == QLatin1String("yes") ? pu::screens::Prompter::Answer::Yes
                                                                         : pu::screens::Prompter::Answer::No);
}

// Turns the verb into the clicks or keys a user would make. A verb that matches no branch touches
// no widget, and a click on a hidden or disabled widget is left to have whatever effect it has.
void ScreenPlayer::play(const UserStep& step)
{
    // Clearing comes before queuing, so that the prompter holds this step's replies and shown()
    // reports this step's dialogs alone.
    m_prompter.clear();
    answerDialogs(step);
    const QString& verb = step.verb;
    const QString arg = step.args.value(0);
    QWidget* focus = QApplication::focusWidget();
    // Keys go where a user's typing would go: to the focused widget if it is in this window,
    // otherwise to the window itself.
    QWidget* keys = focus && focus->window() == m_window.get() ? focus : m_window.get();
    const bool single = m_screen == Screen::PuOh;
    if (verb == QLatin1String("key")) {
        // Sends just the first character, so the argument must not be empty and must be Latin-1.
        QTest::keyClick(keys, arg.front().toLatin1());
    } else if (verb == QLatin1String("backspace")) {
        QTest::keyClick(keys, Qt::Key_Backspace);
    } else if (verb == QLatin1String("enter")) {
        QTest::keyClick(keys, Qt::Key_Return);
    } else if (verb == QLatin1String("click") && arg == QLatin1String("grid")) {
        auto* grid = find<CalculatorGrid>(QStringLiteral("Grid1"));
        // In an item view the viewport is the widget that receives the mouse, so both this click
        // and the one on a Delete button are aimed at it, in its coordinates.
        clickAt(grid->viewport(), QPoint(4, grid->viewport()->height() - 4));
    } else if (verb == QLatin1String("click")) {
        // Left of a right-aligned text, as the caret rules of the model take it.
        EntryBox* b = find<EntryBox>(arg);
        clickAt(b, QPoint(3, b->height() / 2));
    } else if (verb == QLatin1String("list")) {
        auto* list = find<QComboBox>(single ? QStringLiteral("sc") : QStringLiteral("desc"));
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        // When the click opened no popup, there is nothing to choose from and the step ends
        // without a choice.
        if (view->isVisible()) {
            // The pointer over the item, then Return: the open list takes no release of the
            // click that opened it for a moment, which a test does not wait for.
            const QRect item = view->visualRect(view->model()->index(arg.toInt(), 0));
            QTest::mouseMove(view->viewport(), item.center());
            view->setCurrentIndex(view->model()->index(arg.toInt(), 0));
            QTest::keyClick(view, Qt::Key_Return);
            // A popup still open would catch the clicks of the next steps, so it is closed by hand
            // if Return did not do it.
            if (view->isVisible())
                list->hidePopup();
        }
    } else if (verb == QLatin1String("inf")) {
        auto* inf = find<QCheckBox>(QStringLiteral("INF"));
        // Aimed near the left edge, where the tick is drawn, because the widget may be much wider
        // than its text.
        clickAt(inf, QPoint(8, inf->height() / 2));
    } else if (verb == QLatin1String("add")) {
        clickButton(QStringLiteral("add"));
    } else if (verb == QLatin1String("delete")) {
        auto* grid = find<CalculatorGrid>(QStringLiteral("Grid1"));
        clickAt(grid->viewport(), grid->deleteButton(arg.toInt()).center());
    } else if (verb == QLatin1String("clear")) {
        // The single product screen names its buttons differently: Command5 clears and Command2
        // saves, where the other screens have "clear" and "save".
        clickButton(single ? QStringLiteral("Command5") : QStringLiteral("clear"));
    } else if (verb == QLatin1String("save")) {
        clickButton(single ? QStringLiteral("Command2") : QStringLiteral("save"));
    } else if (verb == QLatin1String("name")) {
        auto* name = find<QLineEdit>(QStringLiteral("proname"));
        QTest::mouseClick(name, Qt::LeftButton);
        // If the click did not bring the focus, a user could not type here either. Selecting first
        // means a second "name" step leaves the same name, not the name twice.
        if (name->hasFocus()) {
            name->selectAll();
            QTest::keyClicks(name, EntryModel::saveName());
        }
    } else if (verb == QLatin1String("tab")) {
        QTabBar* bar = m_tabs->tabBar();
        // Index 1 is the page the constructor chose and index 2 the one with ER. Only the Page2
        // screen sets m_tabs, so this step is valid for that screen alone.
        clickAt(bar, bar->tabRect(arg == QLatin1String("er") ? 2 : 1).center());
    } else if (verb == QLatin1String("er")) {
        // ER lies outside m_page, so the search starts at the window. As in the add dialog, "-"
        // means empty: the selected text is deleted and no dash is typed.
        auto* er = m_window->findChild<QLineEdit*>(QStringLiteral("ER"));
        er->selectAll();
        if (arg == QLatin1String("-"))
            QTest::keyClick(er, Qt::Key_Delete);
        else
            QTest::keyClicks(er, arg);
    } else if (verb == QLatin1String("ctrl+n")) {
        press(QKeySequence(Qt::CTRL | Qt::Key_N));
    } else if (verb == QLatin1String("ctrl+r")) {
        press(QKeySequence(Qt::CTRL | Qt::Key_R));
    } else if (verb == QLatin1String("ctrl+s")) {
        press(QKeySequence(Qt::CTRL | Qt::Key_S));
    }
    // As the window system does after a dialog closed.
    QApplication::setActiveWindow(m_window.get());
    // With ENTRY_MODEL_DEBUG set, each step prints where the focus ended, which is where a
    // following key step will type.
    if (qEnvironmentVariableIsSet("ENTRY_MODEL_DEBUG")) {
        QWidget* now = QApplication::focusWidget();
        qInfo("%s: the focus on %s %s", qPrintable(step.text()), now ? now->metaObject()->className() : "nothing",
              now ? qPrintable(now->objectName()) : "");
    }
}

// Messages are told by title and text, other dialogs by kind and title. The lines are compared
// literally with EntryModel::shown(), so a change of wording has to be made on both sides.
QStringList ScreenPlayer::shown() const
{
    QStringList out;
    for (const ScriptedPrompter::Shown& s : m_prompter.shown()) {
        if (s.kind == QLatin1String("message"))
            out << QStringLiteral("message|%1|%2").arg(s.title, s.text);
        else
            out << QStringLiteral("dialog|%1|%2").arg(s.kind, s.title);
    }
    return out;
}

// The lines are compared by position with those of EntryModel::view(), so their order and wording
// are a contract between the two.
QStringList ScreenPlayer::view() const
{
    QStringList out;
    QWidget* focus = QApplication::focusWidget();
    // "other" covers no focus at all, a widget that is not an entry box, and an entry box outside
    // m_page.
    QString focused = QStringLiteral("other");
    auto* er = m_window->findChild<QLineEdit*>(QStringLiteral("ER"));
    if (focus && focus == er)
        focused = QStringLiteral("ER");
    else if (auto* b = qobject_cast<EntryBox*>(focus); b && m_page->isAncestorOf(b))
        focused = b->objectName();
    out << QStringLiteral("focus: %1").arg(focused);
    for (const QString& name : m_boxes) {
        const EntryBox* b = find<EntryBox>(name);
        // Padding around the text is ignored here, but the caret below is counted in the untrimmed
        // text, padding included.
        QString line = QStringLiteral("box %1: '%2'").arg(name, b->text().trimmed());
        if (b == focus) {
            // Only a selection of the whole text counts as selected. A partial one is told by its
            // caret, and so is an empty box, which has no selection and reads "caret 0".
            const bool selected = b->hasSelectedText() && b->selectedText() == b->text();
            line += selected ? QStringLiteral(" selected") : QStringLiteral(" caret %1").arg(b->cursorPosition());
        }
        line += b->isDimmed() ? QStringLiteral(" dimmed") : QStringLiteral(" normal");
        // isHidden() is true only for a widget hidden itself. isVisible() would also turn false
        // for every box while another tab is in front.
        line += b->isHidden() ? QStringLiteral(" hidden") : QString();
        out << line;
    }
    auto* inf = find<QCheckBox>(QStringLiteral("INF"));
    out << QStringLiteral("inf: %1 %2")
               .arg(inf->isHidden() ? "hidden" : "shown", inf->isChecked() ? "ticked" : "clear");
    auto* list = find<QComboBox>(m_screen == Screen::PuOh ? QStringLiteral("sc") : QStringLiteral("desc"));
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    // Two items with the second current read "list: [A, B] at 1"; with no current item the index
    // is -1.
    out << QStringLiteral("list: [%1] at %2").arg(items.join(QStringLiteral(", "))).arg(list->currentIndex());
    const QAbstractItemModel* grid = find<CalculatorGrid>(QStringLiteral("Grid1"))->model();
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->index(row, c).data().toString().trimmed();
        out << QStringLiteral("grid %1: %2").arg(row).arg(cells.join(QStringLiteral(" | ")));
    }
    if (m_screen == Screen::PuOh) {
        out << QStringLiteral("dataerr: %1")
                   .arg(find<QLabel>(QStringLiteral("dataerr"))->isHidden() ? "hidden" : "shown");
    } else {
        // The names are in the order the totals are printed. The Page2 set has no counterpart to
        // the fourth box of the other blend screen.
        const QStringList names = m_screen == Screen::Oh ? QStringList{"Tquantity", "Tohvalue", "Toh", "Tohew"}
                                                         : QStringList{"Tquantity", "Tnco", "Tncoew"};
        QStringList totals;
        for (const QString& name : names)
            totals << find<QLineEdit>(name)->text();
        out << QStringLiteral("totals: %1").arg(totals.join(QStringLiteral(" | ")));
    }
    // Tab numbers are printed from 1, so index 2 reads "tab 3", the number EntryModel::tab() gives
    // for ER. The ER text is printed whichever tab is in front.
    if (m_screen == Screen::Page2)
        out << QStringLiteral("tab %1, ER '%2'").arg(m_tabs->currentIndex() + 1).arg(er->text());
    return out;
}

// A table that cannot be opened or read comes back as a single line of text, so the caller's
// comparison reports it as a difference like any other.
QStringList ScreenPlayer::table(Screen screen, const QDir& folder)
{
    QStringList out;
    const QString name = EntryModel::saveName();
    if (screen == Screen::PuOh) {
        auto table = pu::store::SolidContentTable::open(folder, Product::Resin, DbfTable::Access::Shared);
        if (!table)
            return {QStringLiteral("t01 not opened: %1").arg(table.error().describe())};
        auto rows = table.value()->load(name);
        if (!rows)
            return {QStringLiteral("t01 not read: %1").arg(rows.error().describe())};
        // One line per row: content, mode, the three figures, then the two flags, separated by
        // "|".
        for (const auto& r : rows.value())
            out << QStringList{number(r.sc),   QString::number(r.mode), number(r.ohvalue), number(r.oh),
                               number(r.ohew), flag(r.infsw),           flag(r.initsw)}
                       .join(u'|');
        return out;
    }
    const bool resin = screen == Screen::Oh;
    auto table = pu::store::MixtureTable::open(folder, resin ? Product::Resin : Product::CuringAgent,
                                               DbfTable::Access::Shared);
    if (!table)
        return {QStringLiteral("blend table not opened: %1").arg(table.error().describe())};
    auto rows = table.value()->load(name);
    auto totals = table.value()->totals(name);
    if (!rows || !totals)
        return {QStringLiteral("blend table not read")};
    for (const auto& r : rows.value()) {
        // The two kinds of blend share the description, mode, quantity and flags; only the figures
        // between them differ, three for a resin and two for a curing agent.
        QStringList fields{r.desc, QString::number(r.mode), number(r.quantity)};
        if (resin)
            fields << number(r.ohvalue) << number(r.oh) << number(r.ohew);
        else
            fields << number(r.nco) << number(r.ncoew);
        fields << flag(r.infsw) << flag(r.initsw);
        out << fields.join(u'|');
    }
    // No line is added when the table holds no totals for the name. A resin's line carries one
    // figure, a curing agent's two figures and a flag.
    if (const auto& t = totals.value()) {
        QStringList fields{QStringLiteral("totals"), number(resin ? t->ohvalue : t->nco)};
        if (!resin)
            fields << number(t->ncoew) << flag(t->infsw);
        out << fields.join(u'|');
    }
    return out;
}

} // namespace entrymodel
