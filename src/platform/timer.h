// Stands for the form framework's timer: arming an armed timer keeps the due tick,
// arming a disarmed one starts a fresh interval, disarming drops any pending tick.
#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int intervalMs);

    void setEnabled(bool enabled);
    bool enabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

signals:
    // Each tick; its slots run inside the event guard of the window given at construction.
    void timeout();

private:
    QTimer m_timer;
};

}  // namespace platform
