#pragma once

#include "store/SavedWorkspace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <optional>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::ratio::ui {

// The ratio workspace's last unsaved state, kept in the working folder (t05-unsaved.dbf, a
// table of t05's form with one workspace), since Exit and Clear throw work away without a word:
// the state is remembered when the workspace is left or a page is cleared, unless it is empty
// or as it was last saved or loaded, and the next opening offers it back, "Restore the unsaved
// ratio workspace of 14:02?", declined by default. Offered once: the copy goes whatever the
// answer. A copy that cannot be written or read is no copy; the workspace works as before.
class UnsavedWorkspace
{
    Q_DECLARE_TR_FUNCTIONS(pu::ratio::ui::UnsavedWorkspace)

public:
    struct Kept
    {
        QDateTime at; // local time of the copy, to the second
        QString savename;
        store::SavedWorkspace workspace;
    };

    explicit UnsavedWorkspace(QDir workFolder);

    static QString fileName() { return QStringLiteral("t05-unsaved.dbf"); }

    // What was saved or loaded last: the same state is not unsaved work.
    void setBaseline(const store::SavedWorkspace& workspace) { m_baseline = workspace; }
    // Remembers `workspace` as the unsaved state when it is neither empty nor the baseline;
    // a state that is the baseline forgets the copy.
    void remember(const QString& savename, const store::SavedWorkspace& workspace,
                  const QDateTime& now = QDateTime::currentDateTime());
    std::optional<Kept> read() const;
    void forget();
    // Asks whether to restore the copy (No is the default) and forgets it; the copy when the
    // answer was yes.
    std::optional<Kept> offer(screens::RunState& state, QWidget* parent);

private:
    QString path() const;

    QDir m_folder;
    store::SavedWorkspace m_baseline;
};

} // namespace pu::ratio::ui
