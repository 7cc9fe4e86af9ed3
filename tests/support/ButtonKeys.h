#pragma once

#include "screens/ScreenButton.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <map>

// Faults in the keys of a window's buttons: a push button that is no ScreenButton, one
// without keys or whose tool tip does not name them, and keys that two buttons shown share
// (the buttons of a page behind another do not count).
inline QStringList buttonKeyFaults(const QWidget& window)
{
    QStringList faults;
    std::map<QString, QString> owners;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window)
            continue;
        const auto* screenButton = qobject_cast<const pu::screens::ScreenButton*>(button);
        if (!screenButton) {
            faults << QStringLiteral("%1 is no ScreenButton").arg(button->objectName());
            continue;
        }
        const QString keys = screenButton->keys().toString(QKeySequence::NativeText);
        if (keys.isEmpty()) {
            faults << QStringLiteral("%1 has no keys").arg(button->objectName());
            continue;
        }
        if (!button->toolTip().contains(keys))
            faults
                << QStringLiteral("%1: tool tip \"%2\" without %3").arg(button->objectName(), button->toolTip(), keys);
        if (!button->isVisibleTo(&window))
            continue;
        const auto [owner, added] = owners.emplace(keys, button->objectName());
        if (!added)
            faults << QStringLiteral("%1 and %2 share %3").arg(owner->second, button->objectName(), keys);
    }
    return faults;
}

// Presses keys in the window that has the focus, as a person does (the window is made the
// active one first, as the window system does after a dialog closed).
inline void pressKeys(QWidget& window, const QKeySequence& keys)
{
    QApplication::setActiveWindow(&window);
    QWidget* target = QApplication::focusWidget();
    QTest::keySequence(target && target->window() == &window ? target : &window, keys);
}
