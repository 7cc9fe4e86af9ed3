#pragma once

#include "server/LibraryContent.h"

#include "screens/ModalScreen.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::server {
class TeamLibrary;
} // namespace pu::server
namespace pu::store {
class ScreenTables;
} // namespace pu::store

namespace pu::store::ui {

class LibraryModel;

// The team library's window ("library"): the listed versions (the list "entries": kind, name,
// version, author, time, comment, stale), found by name (searchName, with matchCase), by author
// (searchAuthor) and by a component's description (searchUsed, "where used"), Search (search)
// listing them again. The current version's rows show read-only below (the grid "rows", the
// line "header" with a workspace's product names and ER, the line "stale" with its stale marks).
// Take (take) copies it into the local tables under a save name the user confirms, through the
// same steps as Save; Retract (retract) hides it; Exit (exit) closes the window.
class LibraryWindow : public screens::ModalScreen
{
    Q_OBJECT

public:
    // Runs the window through the prompter; `tables` are the calling screen's (null from the
    // menu): Take writes a kind they hold there, and opens any other local table for itself.
    static void run(screens::RunState& state, store::ScreenTables* tables, QWidget* parent);
    // The connection's library, or null once the user was told that the server keeps none.
    static server::TeamLibrary* libraryOf(screens::RunState& state, QWidget* parent);

    LibraryWindow(screens::RunState& state, server::TeamLibrary& library, store::ScreenTables* tables,
                  QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool mayCloseNow() const override;

private:
    void retranslate();
    // Lists what the search fields select; false when the connection was lost.
    bool search();
    void showCurrent();
    void take();
    void retract();
    int currentRow() const;

    screens::RunState& m_state;
    server::TeamLibrary& m_library;
    store::ScreenTables* m_tables;
    LibraryModel* m_model;
    std::optional<server::LibraryContent> m_shown; // the current version's content

    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QCheckBox* m_matchCase;
    QLabel* m_authorLabel;
    QLineEdit* m_author;
    QLabel* m_usedLabel;
    QLineEdit* m_used;
    QPushButton* m_search;
    QTableView* m_entries;
    QLabel* m_header;
    QLabel* m_stale;
    QTableWidget* m_rows;
    QPushButton* m_take;
    QPushButton* m_retract;
    QPushButton* m_exit;
};

} // namespace pu::store::ui
