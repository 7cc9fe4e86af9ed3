#pragma once

#include "CalculatorHistory.h"
#include "EntryBoxGroup.h"

#include "calc/SolidContentCalculation.h"
#include "screens/ModalScreen.h"
#include "server/Converter.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::store {
class SavedSingleProducts;
class ScreenTables;
} // namespace pu::store
namespace pu::store::ui {
class LibraryButtons;
} // namespace pu::store::ui

namespace pu::calc::ui {

class CalculatorGrid;

// The screens pu_oh (PU resin, OH calculation) and pu_nco (PU curing agent, NCO calculation):
// one product at several solid contents. The user enters one figure at the selected solid
// content; the screen scales it to every row and has the server convert each row. Every
// committed change is a step of its undo history.
// Modal and maximised; only its Exit button closes it (which also releases its table).
class SolidContentScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    // `tables` hold the saved single products of the kind's product (t01, t02), which Save,
    // Load and the manager use.
    SolidContentScreen(screens::RunState& state, ProductKind kind, std::unique_ptr<store::ScreenTables> tables,
                       QWidget* parent = nullptr);
    ~SolidContentScreen() override;

    const SolidContentCalculation& calculation() const { return m_calculation; }

protected:
    bool mayCloseNow() const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void layOut();
    void retranslate();
    const ProductKind& kind() const { return m_calculation.kind(); }

    // What the entry boxes hear and ask.
    std::optional<EntryRow> selectedRow() const;
    EntryBoxGroup::Commit commit(int mode, const core::Figure& value);
    // Tells the user what an operation's outcome means; false when the screen is closing.
    bool handle(SolidContentCalculation::Outcome outcome);

    // The screen's procedures.
    // The solid contents' list with the selected row; the zero rule of the row.
    void showList();
    void zerodisplay();
    // The focus to the active box, the INF box with the selected row's state.
    void focusSelected();
    void showDataError();
    // After undo or redo: the list and the boxes show the selected row as it was.
    void showRestored();
    // The committed change as a step of the history.
    void record(const QString& text) { m_history->record(text); }
    QString selectedEntry() const;

    void chooseSolidContent(int index);
    void addSolidContent();
    void deleteRow(const core::Figure& sc);
    void infToggled(bool ticked);
    void load();
    void clearCalculation();
    void save();
    void report();
    void exitScreen();

    screens::RunState& m_state;
    std::unique_ptr<store::ScreenTables> m_tables; // destroyed last: everything below may read them
    store::SavedSingleProducts& m_saved;
    SolidContentCursor m_table;
    SolidContentCalculation m_calculation;
    server::Converter m_converter;
    EntryState m_entryState;
    EntryBoxGroup* m_entries = nullptr;

    QLabel* m_label1 = nullptr;
    QLineEdit* m_proname = nullptr;
    QLabel* m_label2 = nullptr;
    QComboBox* m_sc = nullptr;
    QLabel* m_chineseCaption = nullptr; // Label7, shown in Chinese only
    QPushButton* m_add = nullptr;
    QLabel* m_dataerr = nullptr;
    CalculatorGrid* m_grid = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_report = nullptr;
    QPushButton* m_exit = nullptr;
    std::unique_ptr<CalculatorHistory<SolidContentCalculation>> m_history;
    store::ui::LibraryButtons* m_library = nullptr;
};

} // namespace pu::calc::ui
