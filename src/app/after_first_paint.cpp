#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// Watches the application's events, since a window's children get their paint events
// themselves; owned by the window, so it goes with it.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> job)
        : QObject(window), m_window(window), m_job(std::move(job)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == m_window || m_window->isAncestorOf(static_cast<QWidget*>(watched)))) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so it runs once the whole paint pass (and its flush) has returned.
            QTimer::singleShot(0, this, [this] {
                m_job();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_job;
};

}  // namespace

void runAfterFirstPaint(QWidget* window, std::function<void()> job) {
    new FirstPaint(window, std::move(job));
}

}  // namespace app
