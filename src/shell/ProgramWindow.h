#pragma once

#include <QWidget>

namespace pu::shell {

// The program's main window: blank, with an empty title, maximised behind the screens. The
// user cannot close it; the run closes it when it ends.
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget* parent = nullptr);
    // Lets the window close; called when the run ends.
    void release() { m_closable = true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closable = false;
};

} // namespace pu::shell
