#pragma once

#include <QObject>

#include <chrono>

class QEventLoop;

namespace pu::shell {

// A pause that first discards the keys typed ahead and then waits up to a given time; a key
// pressed during the wait ends it early and is not passed on.
class TypeAheadWait : public QObject
{
    Q_OBJECT

public:
    static void wait(std::chrono::milliseconds duration);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop* m_loop = nullptr; // null while the typed-ahead keys are discarded
};

} // namespace pu::shell
