#include "BenchPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>

BenchPrompter::Answer BenchPrompter::message(const QString& title, const QString& text, Buttons)
{
    std::fprintf(stderr, "message %s: %s\n", qPrintable(title), qPrintable(text));
    failed = true;
    return Answer::No;
}

int BenchPrompter::exec(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    if (const auto before = given.find(dialog.objectName()); before != given.end())
        before->second();
    if (!showPainted(dialog))
        failed = true;
    if (const auto script = scripts.find(dialog.objectName()); script != scripts.end())
        script->second(dialog);
    if (dialog.isVisible())
        dialog.reject();
    if (auto* below = dialog.parentWidget())
        QApplication::setActiveWindow(below->window());
    return dialog.result();
}

bool BenchPrompter::showPainted(QWidget& window)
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
