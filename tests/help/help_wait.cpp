/*
 * Polls a condition while running Qt's event loop by hand; the condition is tested before the
 * deadline, so even a zero timeout checks it once.
 */
#include "help_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace helptest {

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace helptest
