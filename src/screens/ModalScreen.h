#pragma once

#include <QDialog>

namespace pu::screens {

// A modal screen or dialog without a close box: only its own buttons close it (done(),
// accept(), reject()). The window system's close request (a close box that a window manager
// draws anyway) is taken as a press of the screen's way out (ScreenExit), and goes through as
// it is when mayCloseNow() says that the run is ending; Escape is ignored. A screen without a title bar draws its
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
