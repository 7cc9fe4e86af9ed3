#pragma once

#include "calc/SolidContentCalculation.h"
#include "server/Converter.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pu::calc {
class SolidContentStorage;
} // namespace pu::calc

namespace pu::shell {
class RunState;
} // namespace pu::shell

namespace pu::store::ui {
class SavedNames;
} // namespace pu::store::ui

namespace pu::calc::ui {

class EntryBox;

// The screens pu_oh (PU resin, OH calculation) and pu_nco (PU curing agent, NCO calculation):
// one product at several solid contents. The user enters one figure at the selected solid
// content; the screen scales it to every row and has the server convert each row.
// Modal and maximised; only its Exit button closes it (which also compacts its table).
class SolidContentScreen : public QDialog
{
    Q_OBJECT

public:
    // `storage` is the screen's table (t01, t02), `names` its save names for the manager;
    // both outlive the screen.
    SolidContentScreen(shell::RunState& state, ProductKind kind, SolidContentStorage& storage,
                       store::ui::SavedNames& names, QWidget* parent = nullptr);
    ~SolidContentScreen() override;

    const SolidContentCalculation& calculation() const { return m_calculation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void retranslate();
    void rebuildDeleteButtons();

    EntryBox* box(int mode) const { return m_boxes[static_cast<size_t>(mode - 1)]; }
    EntryBox* equivalentWeightBox() const { return box(kind().modeCount()); }
    const ProductKind& kind() const { return m_calculation.kind(); }

    // The entry boxes' steps.
    void boxFocused(EntryBox* entry);
    void boxEdited(EntryBox* entry);
    // The confirm step; true when the focus may leave the box.
    bool confirm(EntryBox* entry, bool byEnter);
    EntryBox* focusedBox() const;
    // Gives the focus back to the box without the steps of a new visit.
    void keepFocus(EntryBox* entry);
    // Puts the focus into the box with the steps of a new visit.
    void focusBox(EntryBox* entry);
    void setActive(EntryBox* entry);

    // The screen's procedures.
    void nowfocus();
    void zerodisplay();
    void refreshList();
    void showDataError();
    bool handle(SolidContentCalculation::Outcome outcome, int mode);
    int notedMode() const;

    void chooseSolidContent(int index);
    void addSolidContent();
    void deleteRow(const core::Figure& sc);
    void infToggled(bool ticked);
    void load();
    void clearCalculation();
    void save();
    void report();
    void exitScreen();

    shell::RunState& m_state;
    SolidContentCursor m_table;
    SolidContentCalculation m_calculation;
    server::Converter m_converter;
    SolidContentStorage& m_storage;
    store::ui::SavedNames& m_names;
    bool m_updatesw = false;
    int m_nkeycode = 0;
    bool m_exiting = false;
    bool m_keepingFocus = false;
    EntryBox* m_editing = nullptr; // the box last entered

    QLabel* m_label1 = nullptr;
    QLineEdit* m_proname = nullptr;
    QLabel* m_label2 = nullptr;
    QComboBox* m_sc = nullptr;
    QLabel* m_label7 = nullptr;
    QPushButton* m_add = nullptr;
    std::array<QLabel*, 3> m_boxLabels{};
    std::array<EntryBox*, 3> m_boxes{};
    QCheckBox* m_inf = nullptr;
    QLabel* m_dataerr = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_report = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace pu::calc::ui
