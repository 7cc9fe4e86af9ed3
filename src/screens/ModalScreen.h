#pragma once

#include <QDialog>

namespace pu::screens {

// A modal screen or dialog without a close box: only its own buttons close it (done(),
// accept(), reject()). The window system's close request is refused (unless mayCloseNow()
// says that the run is ending) and Escape is ignored. A screen without a title bar draws its
// own border, so that it stands out from the screen below it.
class ModalScreen : public QDialog
{
    Q_OBJECT

public:
    enum class Frame { Titled, Untitled };

    ModalScreen(const QString& objectName, Frame frame, QWidget* parent);

    void done(int result) override;

protected:
    // Whether a close request from outside the screen's buttons is let through now.
    virtual bool mayCloseNow() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Frame m_frame;
    bool m_closing = false;
};

} // namespace pu::screens
