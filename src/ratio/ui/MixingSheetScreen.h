#pragma once

#include "TextTable.h"

#include "ratio/MixingSheet.h"

#include "screens/ModalScreen.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTextDocument;

namespace pu::calc::ui {
class CalculatorGrid;
}
namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

class RatioBox;
class TextTableModel;

// The mixing sheet of a ratio result screen: a batch of paint (box `batch`, kg or litres,
// 100 on opening) and what goes into the pot for it (grid `sheet`): each side's components
// with their quantities, running totals and shares, the suggested thinner on its side, the
// totals and the ratio as a label writes it (`ratioLabel`). Ctrl+C on the grid copies it for
// a spreadsheet; Report (`report`) previews it for printing and PDF; Exit (`Command2`).
class MixingSheetScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    // The sheet for a batch, as the result screen works it out.
    using Build = std::function<MixingSheet::Result(const core::Figure& batch)>;

    MixingSheetScreen(screens::RunState& state, MixingSheet::Basis basis, Build build, QWidget* parent);
    ~MixingSheetScreen() override;

    static void run(screens::RunState& state, MixingSheet::Basis basis, Build build, QWidget* parent);

    const std::optional<MixingSheet::Sheet>& sheet() const { return m_sheet; }
    // The sheet's cells as the grid, the clipboard and the printout show them.
    static TextTable table(const MixingSheet::Sheet& sheet);
    // Why a batch gives no sheet, in the run's language.
    static QString refusalText(MixingSheet::Refusal refusal);
    // The printout of the sheet shown (none before a sheet is shown).
    std::unique_ptr<QTextDocument> document() const;

private:
    void batchLeft();
    void show(const MixingSheet::Sheet& sheet);
    void preview();

    screens::RunState& m_state;
    MixingSheet::Basis m_basis;
    Build m_build;
    std::optional<MixingSheet::Sheet> m_sheet;
    RatioBox* m_batch = nullptr;
    QLabel* m_ratio = nullptr;
    calc::ui::CalculatorGrid* m_grid = nullptr;
    TextTableModel* m_model = nullptr;
};

} // namespace pu::ratio::ui
