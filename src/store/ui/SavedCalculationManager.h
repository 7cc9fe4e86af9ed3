#pragma once

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;

namespace pu::shell {
class RunState;
} // namespace pu::shell

namespace pu::store::ui {

class SavedNames;

// The saved-calculation manager formula1 .. formula5 of one local table: lists its save
// names (the list "sqlsavename"), deletes a name's whole calculation after a question, and
// hands back the name chosen with Load. Exit hands back nothing (the number 0).
// Each row holds the name, a "delete" and a "load" button. F8 loads the list's current row.
class SavedCalculationManager : public QDialog
{
    Q_OBJECT

public:
    // Runs the manager of table `tableNumber` (1 for t01 ... 5 for t05) through the prompter.
    static std::optional<QString> choose(shell::RunState& state, int tableNumber, SavedNames& table,
                                         QWidget* parent = nullptr);

    SavedCalculationManager(shell::RunState& state, int tableNumber, SavedNames& table, QWidget* parent = nullptr);
    std::optional<QString> chosen() const { return m_chosen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fill();
    void load(const QString& name);
    void remove(const QString& name);
    void retranslate();
    void showError(const QString& text);

    shell::RunState& m_state;
    SavedNames& m_table;
    QTableWidget* m_list;
    QPushButton* m_exit;
    std::optional<QString> m_chosen;
};

} // namespace pu::store::ui
