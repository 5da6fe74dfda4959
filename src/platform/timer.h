// Stands for the form framework's timer: arming an armed timer keeps the due tick,
// arming a disarmed one starts a fresh interval, disarming drops any pending tick.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int intervalMs);

    // The tick handler; it runs through the event guard of the window given at construction.
    void setOnTimer(std::function<void()> handler) { m_onTimer = std::move(handler); }
    void setEnabled(bool enabled);
    bool enabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimer;
};

}  // namespace platform
