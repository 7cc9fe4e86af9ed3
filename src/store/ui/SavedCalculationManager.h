#pragma once

#include "store/LocalTable.h"

#include "screens/ModalScreen.h"

#include <optional>

class QLabel;
class QPushButton;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::store {
class SavedNames;
struct StoreError;
} // namespace pu::store

namespace pu::store::ui {

class SavedList;
class SavedNamesModel;

// The saved-calculation manager formula1 .. formula5 of one local table: lists its save
// names (the list "sqlsavename"), deletes a name's whole calculation after a question, and
// hands back the name chosen with Load. Exit hands back nothing (the number 0).
// Each row shows the name, a "Delete" and a "Load" button; Enter in the list and F8 load the
// list's current row; a line under the list says so.
class SavedCalculationManager : public screens::ModalScreen
{
    Q_OBJECT

public:
    // Runs the manager of `table` through the prompter.
    static std::optional<QString> choose(screens::RunState& state, store::LocalTable table, SavedNames& names,
                                         QWidget* parent = nullptr);

    SavedCalculationManager(screens::RunState& state, store::LocalTable table, SavedNames& names,
                            QWidget* parent = nullptr);
    std::optional<QString> chosen() const { return m_chosen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fill();
    void load(int row);
    void remove(int row);
    void retranslate();
    // Tells a failure (StoreFailure); true when the connection was lost and the dialog closes.
    bool told(const store::StoreError& error);

    screens::RunState& m_state;
    SavedNames& m_names;
    SavedNamesModel* m_model;
    SavedList* m_list;
    QLabel* m_keys;
    QPushButton* m_exit;
    std::optional<QString> m_chosen;
};

} // namespace pu::store::ui
