#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

// Shows the window and paints it, as it first appears on the screen; no sleeping while the
// window system exposes it. False when it was not shown within 5 s.
inline bool showPainted(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000) {
            std::fprintf(stderr, "%s was not shown\n", qPrintable(window.objectName()));
            return false;
        }
        QCoreApplication::processEvents();
    }
    QApplication::setActiveWindow(&window); // as the window system does: the focus moves in it
    window.repaint();
    return true;
}
