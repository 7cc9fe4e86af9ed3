#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <vector>

// The engine of a screenshot walk through the real program under an X server: steps, each
// tried every 100 ms until it finds what it acts on, and shots of the whole screen with
// ImageMagick's import. A walk derives from it, adds its steps in its constructor and calls
// start(). A step that finds nothing for 10 s ends the program with exit code 2, after
// telling what was shown and keeping the screen in walk-failed.png of the working folder.
class ScreenshotWalk
{
public:
    bool finished() const { return m_next == m_steps.size(); }

protected:
    ScreenshotWalk() = default;
    ~ScreenshotWalk() = default;

    void start()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(100);
    }

    // A visible widget of that objectName, itself a window or inside one.
    template <class T = QWidget>
    static T* find(const QByteArray& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (top->objectName() == QLatin1String(name))
                if (auto* t = qobject_cast<T*>(top))
                    return t;
            for (T* child : top->findChildren<T*>(QString::fromLatin1(name)))
                if (child->isVisible())
                    return child;
        }
        return nullptr;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void type(QWidget* w, const QString& text)
    {
        w->setFocus(Qt::MouseFocusReason);
        // Letters go as keys; other scripts as the input method commits them.
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin) {
            QTest::keyClicks(w, text);
            return;
        }
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(w, &typed);
    }
    // The walk waits while the screen settles and the shot is taken.
    void shoot(const QString& path)
    {
        m_shooting = true;
        QTest::qWait(400);
        if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}) != 0)
            std::fprintf(stderr, "import failed for %s\n", qPrintable(path));
        m_shooting = false;
    }
    // An action once its widget is there.
    template <class T = QWidget>
    void when(std::function<T*()> lookFor, std::function<void(T*)> act)
    {
        m_steps.push_back([lookFor, act] {
            T* w = lookFor();
            if (!w)
                return false;
            // Later, from the event loop: an act that opens a modal dialog runs its loop, and
            // the next steps go on inside it.
            QPointer<T> target(w);
            QTimer::singleShot(0, [target, act] {
                if (target)
                    act(target.data());
            });
            return true;
        });
    }

private:
    void tick()
    {
        if (m_shooting || finished())
            return;
        // Without a window manager no window becomes active when the dialog above it closes:
        // the walk activates the window on top, as a window manager does.
        if (QWidget* top = QApplication::activeModalWidget(); top && QApplication::activeWindow() != top)
            QApplication::setActiveWindow(top);
        const size_t current = m_next;
        if (m_steps[current]()) {
            std::fprintf(stderr, "step %zu done\n", current + 1);
            m_next = current + 1;
            m_waited = 0;
        } else if (++m_waited > 100) {
            std::fprintf(stderr, "step %zu found nothing to act on\n", current + 1);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    std::fprintf(stderr, "  shown: %s \"%s\"%s\n", qPrintable(top->objectName()),
                                 qPrintable(top->windowTitle()),
                                 top == QApplication::activeModalWidget() ? " (on top)" : "");
            if (QWidget* f = QApplication::focusWidget())
                std::fprintf(stderr, "  focus: %s in %s\n", qPrintable(f->objectName()),
                             qPrintable(f->window()->objectName()));
            shoot(QStringLiteral("walk-failed.png"));
            QApplication::exit(2);
        }
    }

    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
    int m_waited = 0;
    bool m_shooting = false;
    QTimer m_timer;
};
