#pragma once

#include "MixtureCursor.h"

#include "core/SolidContentRow.h"
#include "core/TotalBoxes.h"
#include "store/SavedMixtureTotals.h"
#include "store/StoreResult.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace pu::server {
class Converter;
} // namespace pu::server
namespace pu::store {
class SavedMixtures;
} // namespace pu::store

namespace pu::calc {

// The operations of a mixture table over its working cursor: committing an entry (process),
// the totals (totprocess), ADD, Delete, the INF switch, Search of a saved product or blend,
// Load, Clear and Save. The description list holds the descriptions of the rows with
// appmode 0 in row order; its current item is the row that the entry boxes edit. Rows with
// appmode 1 (a suggested thinner) stand in the grid and count in the totals but are not in
// the list. Descriptions are compared with their trailing blanks ignored.
//
// Every operation either completes or leaves the rows, the current item and the totals as
// they were; no operation leaves a figure that its grid column or total box could not show.
// The totals and the current item are set before the cursor's rows change, so that a view
// following the cursor's change signals reads them as they now are.
// Conversions go through the caller's Converter, which applies the connection-lost rule.
class MixtureCalculation
{
public:
    enum class Outcome {
        Done,
        NoRow,             // no current item: nothing to change
        OutOfRange,        // a figure outside its accepted range, an ADD quantity not above 0
        TooLarge,          // a row's figures or a total would not show in its column or box
        Lost,              // the server was lost; nothing more is sent
        Blank,             // ADD: a blank description, taken as leaving add_desc: nothing is added
        Duplicate,         // ADD: the description is already a row
        NeedsConfirmation, // Search: the product is already a row; ask, then call again confirmed
        DataError,         // Search: the saved product has a percentage above 100 at some solid content
        AlreadyPresent,    // Search: the saved blend is already a row
        NotFound,          // Search: no saved row at that solid content, or the blend has no totals row
    };
    // Whether the user confirmed replacing a row of the same description (Search).
    enum class Replace { Ask, Confirmed };

    // Everything the table shows, as a value that undo and redo give back as it was.
    struct State
    {
        std::vector<core::ComponentRow> rows;
        int current = -1;
        core::TotalBoxes totals;
        bool operator==(const State&) const = default;
    };

    explicit MixtureCalculation(MixtureCursor& cursor);

    MixtureCursor& cursor() { return m_cursor; }
    const MixtureCursor& cursor() const { return m_cursor; }
    const ProductKind& kind() const { return m_cursor.kind(); }
    const std::vector<core::ComponentRow>& rows() const { return m_cursor.rows(); }

    // ---- the description list
    QStringList descriptions() const;
    // The current item's index in the list; -1 when the list is empty.
    int current() const { return m_current; }
    void select(int index);
    // The row of the current item (a row of the cursor), -1 when there is none.
    int currentRowIndex() const;
    const core::ComponentRow* currentRow() const;
    // The row with that description, -1 when there is none.
    int indexOf(const QString& desc) const;

    // ---- the totals
    const core::TotalBoxes& totals() const { return m_totals; }
    // The totals row that Save writes.
    store::SavedMixtureTotals savedTotals() const;

    // ---- the state as a value
    State state() const { return {rows(), m_current, m_totals}; }
    // The table as it was when `state` was taken; nothing is recalculated or sent.
    void restore(State state);

    // ---- the operations
    // Commits the entry `value` of `mode` at the current row: mode 0 the quantity (taken
    // whatever it is; the entry boxes tell a quantity of 0 or less), modes 1 to modeCount()
    // a figure in its range, converted by the server into the row's other figures; infsw
    // follows the percentage (0: no groups), on a workspace page after a quantity too.
    // Every row then carries `mode`.
    Outcome process(int mode, const core::Figure& value, server::Converter& converter);
    // The quantities of every row become `quantities` (one per row, in row order), each as a
    // quantity committed at that row; the figures stay. Refused with OutOfRange when the count
    // differs, TooLarge when the rows or totals would not show.
    Outcome setQuantities(const std::vector<core::Figure>& quantities);
    // ADD: a new row not calculated yet, with the quantity entered with its description
    // (above 0); it becomes the current item. A blank description adds nothing (Blank).
    Outcome add(const QString& desc, const core::Figure& quantity);
    // Delete of a grid row. The list's current position stays; past the last item the last
    // item becomes current.
    Outcome removeRow(int index);
    // The first digit typed into a figure box of the current row, not calculated yet: the row
    // leaves its initial state.
    Outcome endInitialState();
    // The INF box ticked or cleared at the current row: its figures become 0 and infsw the
    // box's state; cleared, the row needs new figures (initsw).
    Outcome setNoGroups(bool ticked);

    // Search of a single product picked at solid content `sc`: `saved` is every row of the
    // saved calculation `name` in t01 (t02). Refused with DataError when any of them has a
    // percentage above 100. The row at `sc` gives the figures, infsw and initsw, with quantity
    // 0. A row of that description is overwritten only with Replace::Confirmed
    // (NeedsConfirmation otherwise; its mode and appmode stay); else a row is appended. The
    // row becomes the current item.
    Outcome searchProduct(const QString& name, const core::Figure& sc, const std::vector<core::SolidContentRow>& saved,
                          Replace replace);
    // Search of a saved blend `name` by its totals row in t03 (t04) (std::nullopt when it has
    // none): refused with AlreadyPresent when the description is a row. A new row with
    // quantity 0 and the totals row's figures, then the blend figure committed (mode 1): the
    // server gives the other figures. The row becomes the current item.
    Outcome searchBlend(const QString& name, const std::optional<store::SavedMixtureTotals>& totals,
                        server::Converter& converter);
    // Load: the saved components in their order (without the totals row); the first item of
    // the rebuilt list becomes current.
    Outcome load(std::vector<core::ComponentRow> rows);
    // Clear: no rows, no list, every total blank.
    void clear();
    // Save under `name` (not blank; the caller asked before replacing): the rows in order and,
    // when there is at least one, the totals row as the boxes show it. An empty mixture only
    // deletes what was saved under the name. Nothing is stored when a value does not fit its field.
    store::StoreStatus save(store::SavedMixtures& saved, const QString& name) const;

    // The solid content in the replace question: 5 characters with 2 decimals, fewer when the
    // integer part needs the room ("50.00", " 5.00", "100.0").
    static QString questionSolidContent(const core::Figure& sc);

private:
    // The blend figure committed at row `index` of `rows`: checked, converted, infsw set.
    // When the server's figures are the ones predicted for the check, `checked` holds the
    // totals of the rows, already found to be shown.
    Outcome convert(std::vector<core::ComponentRow>& rows, int index, int mode, server::Converter& converter,
                    std::optional<core::TotalBoxes>* checked = nullptr) const;
    // Whether every row fits its columns and the totals their boxes.
    bool shown(const std::vector<core::ComponentRow>& rows, const core::TotalBoxes& totals) const;
    // The quantity `value` committed at row `index` of `rows`.
    void enterQuantity(std::vector<core::ComponentRow>& rows, int index, const core::Figure& value) const;
    // The rows become the cursor's, with `current` the list's current item; `checked`, when
    // given, are their totals, already found to be shown.
    Outcome commit(std::vector<core::ComponentRow> rows, int current, std::optional<core::TotalBoxes> checked = {});
    int listIndexOfRow(const std::vector<core::ComponentRow>& rows, int row) const;
    static int listSize(const std::vector<core::ComponentRow>& rows);

    MixtureCursor& m_cursor;
    int m_current = -1;
    core::TotalBoxes m_totals;
};

} // namespace pu::calc
