#include "platform/timer.h"

#include <QWidget>

#include "platform/error_report.h"

namespace platform {

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent) {
    m_timer.setInterval(intervalMs);
    m_timer.setSingleShot(false);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { guard(qobject_cast<QWidget*>(this->parent()), [this] { emit timeout(); }); });
}

void Timer::setEnabled(bool enabled) {
    if (!enabled) {
        m_timer.stop();
        return;
    }
    // QTimer::start() on a running timer restarts the interval; the due tick must stay.
    if (!m_timer.isActive())
        m_timer.start();
}

}  // namespace platform
