#include "platform/outer_size.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Waits on the window's events for the window to stand in its normal state with a frame the
// platform reports, sets the client size from that frame, and goes away once the outer size
// holds (or the size has become the user's). A window manager reports the frame of a restored
// window a little after the state change, so only the first show applies at once; later
// occasions wait until the window's events have been quiet for a moment.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), m_window(window), m_outer(outer) {
        setObjectName(QStringLiteral("outerSizeKeeper"));
        m_settle.setSingleShot(true);
        m_settle.setInterval(SettleMilliseconds);
        connect(&m_settle, &QTimer::timeout, this, [this] { check(true); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
            case QEvent::Show:
                check(!m_shown);
                m_shown = true;
                break;
            case QEvent::WindowStateChange:
            case QEvent::Move:
            case QEvent::Resize:
                if (check(false))
                    m_settle.start();
                break;
            default:
                break;
        }
        return false;
    }

private:
    static constexpr int SettleMilliseconds = 50;

    // Returns whether the size is still to be set; sets it when `apply` is true.
    bool check(bool apply) {
        if (!m_window || !m_window->isVisible() || m_window->windowState() != Qt::WindowNoState)
            return false;
        const QMargins frame = frameOf(m_window);
        if (frame.isNull())
            return false;
        if (m_window->frameGeometry().size() == m_outer || (m_applied && frame == m_appliedFrame)) {
            finish();
            return false;
        }
        if (apply) {
            m_applied = true;
            m_appliedFrame = frame;
            m_window->resize(clientSizeFor(m_outer, frame));
        }
        return true;
    }

    void finish() {
        m_settle.stop();
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QSize m_outer;
    QTimer m_settle;
    bool m_shown = false;
    bool m_applied = false;
    QMargins m_appliedFrame;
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
