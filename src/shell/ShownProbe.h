#pragma once

#include <QObject>

#include <functional>

namespace pu::shell {

// Calls back once, after the watched widget has painted for the first time (from the event
// loop, so the paint is complete). Used to measure how soon a screen appears.
class ShownProbe : public QObject
{
    Q_OBJECT

public:
    ShownProbe(QWidget& watched, std::function<void()> onShown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onShown;
};

} // namespace pu::shell
