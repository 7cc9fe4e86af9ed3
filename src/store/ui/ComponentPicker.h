#pragma once

#include "store/PickedComponent.h"
#include "store/PickerList.h"

#include "screens/ModalScreen.h"

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store {
class SavedMixtures;
class SavedSingleProducts;
struct StoreError;
} // namespace pu::store

namespace pu::store::ui {

class PickerListModel;
class SavedList;

// The component pickers f1 (over t01 and t03) and f2 (over t02 and t04): a mixture takes
// one component from them, a saved single product at one solid content or a saved mixture
// as its totals. The list (sqlsavename) holds the single products' entries, then the
// mixtures' (those with a totals row), as the choice asks: Option1 "Material/Product" both,
// Option2 "Material" the single products, Option3 "Product" the mixtures. The search box
// Text1 keeps names that contain its text, blanks around it removed and letter case
// significant while "Match case" (matchCase, ticked when it opens) is ticked; Search
// (Command1), Enter in the box, every click of an option and of Match case run the search.
// Each entry shows its OH value (f1) or NCO % (f2) beside its solid content. A single product's row can be deleted
// (that solid content only); Load, or Enter in the list, hands back the row's entry; Exit (exit) hands back nothing.
class ComponentPicker : public screens::ModalScreen
{
    Q_OBJECT

public:
    // Runs the picker over the saved calculations the caller holds (of one product) through the prompter.
    static std::optional<store::PickedComponent> choose(screens::RunState& state, store::SavedSingleProducts& singles,
                                                        store::SavedMixtures& mixtures, QWidget* parent = nullptr);

    ComponentPicker(screens::RunState& state, store::SavedSingleProducts& singles, store::SavedMixtures& mixtures,
                    QWidget* parent = nullptr);
    std::optional<store::PickedComponent> picked() const { return m_picked; }

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Choice { Both, Materials, Products };

    void search();
    void load(int row);
    void remove(int row);
    void retranslate();
    Choice choice() const;
    // Tells a failure (StoreFailure); true when the connection was lost and the dialog closes.
    bool told(const store::StoreError& error);

    screens::RunState& m_state;
    store::SavedSingleProducts& m_singles;
    store::SavedMixtures& m_mixtures;
    QLabel* m_label;
    QLineEdit* m_text;
    QPushButton* m_search;
    QButtonGroup* m_choice;
    std::array<QRadioButton*, 3> m_options;
    QCheckBox* m_matchCase;
    PickerListModel* m_model;
    SavedList* m_list;
    QPushButton* m_exit;
    std::optional<store::PickedComponent> m_picked;
};

} // namespace pu::store::ui
