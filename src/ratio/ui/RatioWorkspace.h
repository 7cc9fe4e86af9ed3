#pragma once

#include "calc/MixtureCursor.h"
#include "calc/ui/EntryBoxGroup.h"
#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "screens/ModalScreen.h"
#include "server/Converter.h"
#include "store/SavedWorkspace.h"
#include "store/ScreenTables.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::calc::ui {
class MixturePanel;
} // namespace pu::calc::ui
namespace pu::store::ui {
class LibraryButtons;
} // namespace pu::store::ui

namespace pu::ratio::ui {

class ErBox;
class UnsavedWorkspace;

// The ratio workspace mix: on the page frame p, the resin blend of the PU paint (page1, a
// mixture panel over temp1), the curing agent blend (page2, over temp2) and the equivalent
// ratio ER (page3); the workspace's save name with its Load and Save into t05, Calculate,
// which hands both blends to the ratio results, and Exit, which compacts t03, t04 and t05.
// Modal and maximised; only Exit closes it, or a lost server.
class RatioWorkspace : public screens::ModalScreen
{
    Q_OBJECT

public:
    // The ratio results that Calculate opens (the chooser mix_1 and the screens behind it):
    // where the user lands, and the suggested thinner to keep.
    using Results = std::function<Outcome(const HandOver& handOver, server::Converter& converter, QWidget* parent)>;

    // `tables` hold every kind: the single products that the pickers offer (t01, t02), the
    // blends of both pages (t03, t04) and the workspaces (t05).
    RatioWorkspace(screens::RunState& state, std::unique_ptr<store::ScreenTables> tables, Results results,
                   QWidget* parent = nullptr);
    ~RatioWorkspace() override;

    const calc::ui::MixturePanel& page(core::Product product) const;

protected:
    bool mayCloseNow() const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void retranslate();
    calc::ui::MixturePanel& pageOf(core::Product product) const;
    WorkspaceInput input() const;

    // checkcalcuate: Calculate is enabled while either blend holds a row.
    void enableCalculate();
    void nowfocus();
    // Whether the ER box shows a number; if not, the user is told and the focus goes there.
    bool erReadable();
    void save();
    void load();
    void calculate();
    void keep(const Thinner& thinner);
    void exitScreen();
    store::SavedWorkspace current() const;
    void restore(store::SavedWorkspace workspace, const QString& savename);

    screens::RunState& m_state;
    std::unique_ptr<store::ScreenTables> m_tables;
    store::SavedWorkspaces& m_workspaces;
    Results m_results;
    calc::MixtureCursor m_paintRows;       // temp1
    calc::MixtureCursor m_curingAgentRows; // temp2
    server::Converter m_converter;
    calc::ui::EntryState m_entryState; // updatesw and nkeycode, shared by both pages
    std::unique_ptr<UnsavedWorkspace> m_unsaved;

    QTabWidget* m_pages = nullptr; // the page frame p
    calc::ui::MixturePanel* m_page1 = nullptr;
    calc::ui::MixturePanel* m_page2 = nullptr;
    QWidget* m_page3 = nullptr;
    QLabel* m_erLabel = nullptr;
    ErBox* m_er = nullptr;
    QLabel* m_savenameLabel = nullptr;
    QLineEdit* m_savename = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_exit = nullptr;
    store::ui::LibraryButtons* m_library = nullptr;
};

} // namespace pu::ratio::ui
