#pragma once

#include "CalculatorHistory.h"
#include "EntryBoxGroup.h"

#include "calc/MixtureCalculation.h"
#include "store/SavedMixtures.h"
#include "store/SavedSingleProducts.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pu::server {
class Converter;
} // namespace pu::server
namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

class CalculatorGrid;
class EntryRowLayout;
class TotalsRow;

// One mixture table: the description list (desc), the grid with a Delete button on every
// row, the entry boxes with the INF box, the total boxes, the product name (proname) and the
// buttons add "ADD", search "Search", load "Load", clear "Clear" and save "Save". The
// mixture screens oh and nco are a panel with Report and Exit; the ratio workspace's pages
// are two more. Every committed change is a step of its undo history; scale "Scale" sets the
// quantities for a batch (ScaleDialog, BlendScale). The panel tells its owner when its rows changed; a lost server is
// the owner's converter's to tell.
class MixturePanel : public QWidget
{
    Q_OBJECT

public:
    // The saved calculations the panel reads and writes, held for as long as the panel lives:
    // its blends (t03, t04), and the saved single products (t01, t02) that Search offers.
    struct Tables
    {
        store::SavedSingleProducts& singles;
        store::SavedMixtures& mixtures;
    };

    MixturePanel(screens::RunState& state, MixtureCursor& cursor, EntryState& entryState, Tables tables,
                 server::Converter& converter, QWidget* parent);

    const MixtureCalculation& calculation() const { return m_calculation; }
    QUndoStack& history() { return m_history->stack(); }
    QString productName() const;
    EntryBoxGroup& entries() { return *m_entries; }
    // nowfocus: the focus to the active entry box.
    void nowfocus() { m_entries->nowfocus(); }
    // The workspace's Load: the page's rows as its own Load shows them; a page given no rows
    // keeps its product name.
    void loadMixture(std::vector<core::ComponentRow> rows, const QString& productName);
    // The rows replaced in place (a suggested thinner kept by the ratio results); the
    // description list keeps its current item.
    void setRows(std::vector<core::ComponentRow> rows);

signals:
    void rowsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build(EntryState& entryState);
    void layOut();
    void retranslate();
    const ProductKind& kind() const { return m_calculation.kind(); }

    // What the entry boxes hear and ask.
    EntryBoxGroup::Commit commit(int mode, const core::Figure& value);
    // Tells the user what a refused operation means; false when the server was lost.
    bool told(MixtureCalculation::Outcome outcome);
    // Whether the operation was done; if not, the user was told why.
    bool succeeded(MixtureCalculation::Outcome outcome);

    // The list, the totals and the boxes after the rows changed; the owner hears of it.
    void refresh();
    void showCurrent();
    // After undo or redo: the list and the boxes show the current item as it was.
    void showRestored();
    // The committed change as a step of the history, named after the current row.
    void record(const QString& text) { m_history->record(text); }
    QString currentDesc() const;

    void chooseDescription(int index);
    void add();
    void deleteRow(int row);
    void infToggled(bool ticked);
    void search();
    void load();
    void clear();
    void save();
    void scale();

    screens::RunState& m_state;
    MixtureCalculation m_calculation;
    server::Converter& m_converter;
    Tables m_tables;

    QLabel* m_descLabel = nullptr;
    QComboBox* m_desc = nullptr;
    QStringList m_listed; // the names m_desc holds
    QPushButton* m_add = nullptr;
    EntryBoxGroup* m_entries = nullptr;
    EntryRowLayout* m_entryLayout = nullptr;
    CalculatorGrid* m_grid = nullptr;
    TotalsRow* m_totals = nullptr;
    QLabel* m_pronameLabel = nullptr;
    QLineEdit* m_proname = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_scale = nullptr;
    std::unique_ptr<CalculatorHistory<MixtureCalculation>> m_history;
};

} // namespace pu::calc::ui
