#pragma once

#include "EntryBoxGroup.h"
#include "MixturePanel.h"

#include "calc/MixtureCursor.h"
#include "screens/ModalScreen.h"
#include "server/Converter.h"
#include "store/ScreenTables.h"

#include <memory>

namespace pu::calc::ui {

// The mixture screens oh (a blend of resins and other raw materials, OH figures) and nco (a
// blend of PU curing agents, NCO figures): one mixture panel with Report and Exit. Modal and
// maximised; only Exit closes it. The screen owns its tables: the blends of its product and
// the single products that Search offers.
class MixtureScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    MixtureScreen(screens::RunState& state, ProductKind kind, std::unique_ptr<store::ScreenTables> tables,
                  QWidget* parent = nullptr);
    ~MixtureScreen() override;

    const MixturePanel& panel() const { return *m_panel; }

protected:
    bool mayCloseNow() const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void report();
    void exitScreen();

    screens::RunState& m_state;
    std::unique_ptr<store::ScreenTables> m_tables;
    MixtureCursor m_temp;
    server::Converter m_converter;
    EntryState m_entryState;
    MixturePanel* m_panel = nullptr;
    QPushButton* m_report = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace pu::calc::ui
