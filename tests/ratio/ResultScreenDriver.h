#pragma once

#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "LoggedInRun.h"
#include "ScriptedPrompter.h"

#include "ratio/HandOver.h"
#include "ratio/Navigation.h"
#include "ratio/ui/RatioChooser.h"
#include "server/Converter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// The ratio result screens driven as a person drives them: the chooser of a Calculate over a
// stand-in workspace, the boxes typed into and left, the buttons clicked, the messages answered.
namespace ResultScreenDriver {

using pu::ratio::HandOver;
using pu::ratio::Outcome;
using pu::screens::Prompter;
using pu::server::CalcServer;
using pu::server::Converter;

// A logged-in run with a stand-in for the workspace, whose converter the result screens use;
// its connection keeps the ratio calls as they are sent.
struct Run : LoggedInRun
{
    // On the in-memory server.
    explicit Run(std::unique_ptr<CalcServer> server = std::make_unique<FakeCalcServer>())
        : LoggedInRun(std::move(server), QDir::temp())
    {
        start();
    }
    // On a real one; `backend` stays null when it is not available.
    explicit Run(TestBackend::Kind kind) : LoggedInRun(kind)
    {
        if (backend)
            start();
    }

    void start()
    {
        workspace.setObjectName(QStringLiteral("mix"));
        workspace.show();
        converter = std::make_unique<Converter>(state->converterFor(workspace));
    }

    Outcome results(const HandOver& handOver)
    {
        return pu::ratio::ui::RatioChooser::run(*state, handOver, *converter, &workspace);
    }

    QDialog workspace;
    std::unique_ptr<Converter> converter;
};

template <class T = QWidget>
inline T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s in %s", name, qPrintable(window.objectName()));
    return found;
}

inline QString text(QWidget& window, const char* box) { return child<QLineEdit>(window, box)->text(); }
inline bool enabled(QWidget& window, const char* name) { return child(window, name)->isEnabled(); }
inline void activate(QWidget& window) { QApplication::setActiveWindow(&window); }

// A click on a button; the window the button is on is active again afterwards, as the window
// system makes it after a dialog above it has closed.
inline void click(QWidget& window, const char* button)
{
    QTest::mouseClick(child<QAbstractButton>(window, button), Qt::LeftButton);
    if (window.isVisible())
        activate(window);
}

// A click on the chooser's "Volume Ratio", on its round mark.
inline void chooseVolume(QWidget& chooser)
{
    auto* option = child<QRadioButton>(chooser, "Option2");
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// As a user types a figure: a click into the box, the keys over what it shows, and Tab (or
// Enter) to leave it.
inline void type(QWidget& window, const char* box, const QString& keys, Qt::Key leave = Qt::Key_Tab)
{
    QLineEdit* b = child<QLineEdit>(window, box);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClicks(b, keys);
    QTest::keyClick(b, leave);
}

// The paint, the curing agent and both thinners, typed into mix_2.
inline void typeGravities(QWidget& screen, const QStringList& gravities)
{
    const char* const boxes[] = {"P", "H", "S", "Ha"};
    for (int i = 0; i < gravities.size(); ++i)
        type(screen, boxes[i], gravities[i]);
}
inline const QStringList workedGravities{"1.2", "1", "0.9", "0.87"};

// The message dialog's line, and a click on one of its buttons.
inline std::function<void(QDialog&)> answer(QString* line, const char* button)
{
    return [line, button](QDialog& d) {
        if (line)
            *line = child<QLabel>(d, "L1")->text();
        QTest::mouseClick(child<QPushButton>(d, button), Qt::LeftButton);
    };
}
inline const auto closePreview = [](QDialog&) {};

} // namespace ResultScreenDriver
