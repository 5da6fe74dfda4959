#include "platform/outer_size.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Waits on the window's events for the first moment the frame is known while the window is
// in its normal state, sets the client size once, and then goes away.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), m_window(window), m_outer(outer) {
        setObjectName(QStringLiteral("outerSizeKeeper"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && !m_done) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::WindowStateChange:
                case QEvent::Move:
                case QEvent::Resize:
                    apply();
                    break;
                default:
                    break;
            }
        }
        return false;
    }

private:
    void apply() {
        if (!m_window->isVisible() || m_window->windowState() != Qt::WindowNoState)
            return;
        const QMargins frame = frameOf(m_window);
        if (frame.isNull())
            return;
        m_done = true;
        m_window->removeEventFilter(this);
        m_window->resize(clientSizeFor(m_outer, frame));
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QSize m_outer;
    bool m_done = false;
};

}  // namespace

QSize clientSizeFor(QSize outer, QMargins frame) {
    return QSize(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom())
        .expandedTo(QSize(1, 1));
}

void setOuterSize(QWidget* window, QSize outer) {
    // A later call replaces an earlier one that is still waiting for the frame.
    delete window->findChild<QObject*>(QStringLiteral("outerSizeKeeper"), Qt::FindDirectChildrenOnly);
    const QMargins frame = frameOf(window);
    window->resize(clientSizeFor(outer, frame));
    const bool frameKnown =
        window->isVisible() && window->windowState() == Qt::WindowNoState && !frame.isNull();
    if (!frameKnown)
        new OuterSizeKeeper(window, outer);
}

}  // namespace platform
