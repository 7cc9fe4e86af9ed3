#pragma once

#include "EntryBox.h"

#include "calc/ProductKind.h"
#include "core/Figure.h"
#include "screens/LeavingGuard.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QWidget;

namespace pu::screens {
class Prompter;
} // namespace pu::screens

namespace pu::calc::ui {

// The row the entry boxes edit, as they see it: its quantity and figures by mode (0 the
// quantity, then the product's figures), and its states.
struct EntryRow
{
    std::array<core::Figure, 4> values;
    bool initsw = false; // its figures were never entered: the figure boxes show blank
    bool infsw = false;  // no OH (NCO) groups: the INF box is ticked

    // A calculation's row as the boxes of `kind` see it (a mixture's row with its quantity).
    template <class Row>
    static EntryRow of(const ProductKind& kind, const Row& row)
    {
        EntryRow entry{{}, row.initsw, row.infsw};
        if constexpr (requires { row.quantity; })
            entry.values[0] = row.quantity;
        for (int mode = 1; mode <= kind.modeCount(); ++mode)
            entry.values[static_cast<size_t>(mode)] = kind.value(row, mode);
        return entry;
    }
};

// What the entry boxes of one screen share: updatesw (the box with the focus was changed
// since it got the focus), nkeycode (the last key pressed in a box; 13 Enter) and the box
// last entered. The two pages of the ratio workspace share one.
struct EntryState
{
    bool updatesw = false;
    int nkeycode = 0;
    EntryBox* editing = nullptr;
};

// The entry boxes of one calculation and their INF check box: the active box (shown
// normally, the others dimmed), the first key of a row in its initial state, the keys that
// are ignored, the confirm step on Enter, on a click elsewhere or on a shortcut (the range
// check with its message, the reading of the typed text with its message; a shortcut then
// acts only on a value committed without a word), and the INF box shown while the
// equivalent weight has the focus. The owner gives the row to edit and hears "commit this
// mode with this value", "the initial state ended" and "the INF box changed".
class EntryBoxGroup : public QObject
{
    Q_OBJECT

public:
    // The small ways in which calculations differ.
    struct Options
    {
        bool quantity = false; // a quantity box (mode 0) before the figures, as in a mixture
        // On entering the equivalent weight, the INF box takes the row's state even while the
        // row's figures were never entered (the resin mixture); otherwise only once they were.
        bool infFromInitialRow = false;
        // nowfocus takes the equivalent weight as the active box while the INF box shows,
        // dimmed or not (the mixtures).
        bool activeEwWhileInfShown = false;
    };

    enum class Commit {
        Done,    // committed: the box keeps the value, ready to be typed over
        Refused, // the owner told the user why: the box shows 0
        Stopped, // the screen is closing (the server was lost): nothing more happens
    };

    using RowSource = std::function<std::optional<EntryRow>()>;
    using Committer = std::function<Commit(int mode, const core::Figure& value)>;

    EntryBoxGroup(screens::Prompter& prompter, ProductKind kind, Options options, EntryState& state, QWidget* parent);
    ~EntryBoxGroup() override;

    void setRowSource(RowSource source) { m_row = std::move(source); }
    void setCommitter(Committer commit) { m_commit = std::move(commit); }
    // The first key typed into a box of a row in its initial state: the owner ends that state.
    void onInitialStateEnded(std::function<void(int mode)> ended) { m_initialEnded = std::move(ended); }
    // The user ticked or cleared the INF box: the owner changes the rows, then the group
    // dims (or shows and focuses) the equivalent weight.
    void onInfToggled(std::function<void(bool ticked)> toggled) { m_infToggled = std::move(toggled); }

    const ProductKind& kind() const { return m_kind; }
    // The tool tip of the equivalent weight's box and label: what OH(EW) or NCO(EW) means.
    static QString equivalentWeightTip(const ProductKind& kind);
    // The modes of the boxes in their order: the quantity (if any) first.
    const std::vector<int>& modes() const { return m_modes; }
    EntryBox* box(int mode) const;
    EntryBox* equivalentWeightBox() const { return box(m_kind.modeCount()); }
    QCheckBox* infBox() const { return m_inf; }
    EntryState& state() { return m_state; }

    // nowfocus: the focus to the active box, tried in the boxes' order; nothing when all are dimmed.
    void nowfocus();
    // The mode of the active box: the first figure box shown normally, else the equivalent weight.
    int activeMode() const;
    // Puts the focus into the box with the steps of a new visit.
    void focusBox(int mode);
    // The zero rule: at a 0 % row the boxes are dimmed and disabled, the equivalent weight
    // shows "INF" and the INF box is ticked, hidden and disabled.
    void setZeroRow(bool zero);
    // Every box shows the row: the quantity, and the figures or blank when the row's figures
    // were never entered; the INF box takes its state.
    void showRow(const EntryRow& row);
    // Every box shows 0.
    void showZeros();
    // The boxes and the INF box shown or hidden (a mixture without rows hides them).
    void setShown(bool shown);
    // The INF box ticked or cleared by the program; the equivalent weight locked with it.
    void setInf(bool ticked);

private:
    void boxFocused(EntryBox* box);
    void boxTyped(EntryBox* box);
    // What the confirm step did.
    enum class Step {
        Unchanged, // nothing to confirm: the focus may leave the box
        Committed, // the typed value was committed without a word
        Held,      // the box keeps the focus: the user was told why, the row's first key, or Enter
        Stopped,   // the screen is closing
    };
    // The confirm step (Enter, a click elsewhere, a shortcut); every outcome but Unchanged
    // keeps the focus in the box.
    Step confirmStep(EntryBox* box);
    void confirm(EntryBox* box) { confirmStep(box); }
    // Commit the box's value.
    Step commitFigure(EntryBox* box, const core::Figure& value);
    Step commitQuantity(EntryBox* box, const core::Figure& value);
    // The leaving step of the box last entered: a click elsewhere may go on only when there
    // was nothing to confirm; a shortcut acts on a value committed without a word.
    bool mayLeave(screens::LeavingGuard::Way way);
    bool owns(const EntryBox* box) const;
    void setActive(EntryBox* box);
    // Gives the focus back to the box without the steps of a new visit.
    void keepFocus(EntryBox* box);
    void infClicked(bool ticked);
    void tell(const QString& title, const QString& text);

    screens::Prompter& m_prompter;
    ProductKind m_kind;
    Options m_options;
    EntryState& m_state;
    std::vector<int> m_modes;
    std::array<EntryBox*, 4> m_boxes{};
    QCheckBox* m_inf = nullptr;
    bool m_keepingFocus = false;
    RowSource m_row;
    Committer m_commit;
    std::function<void(int)> m_initialEnded;
    std::function<void(bool)> m_infToggled;
};

} // namespace pu::calc::ui
