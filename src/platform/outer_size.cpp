#include "platform/outer_size.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#endif

#include "platform/outer_size_rule.h"

namespace platform {

namespace {

QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Whether a native event is a property change on the given X window: the manager reports the
// frame in a property, and Qt sends no event of its own when it changes.
bool isPropertyChangeOn(const QByteArray& eventType, void* message, WId window) {
#if __has_include(<xcb/xproto.h>)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    return static_cast<const xcb_property_notify_event_t*>(message)->window == window;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    Q_UNUSED(window);
    return false;
#endif
}

// Watches the window's events (and its property changes, where a manager reports its frame)
// and sets the client size when the rule says so; goes away once the size is the user's.
class OuterSizeKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), m_window(window), m_rule(outer) {
        setObjectName(QStringLiteral("outerSizeKeeper"));
        m_settle.setSingleShot(true);
        m_settle.setInterval(SettleMilliseconds);
        connect(&m_settle, &QTimer::timeout, this, [this] { look(LookReason::Settled); });
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OuterSizeKeeper() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
        if (handle && handle->handle() && isPropertyChangeOn(eventType, message, handle->winId()))
            // Qt takes the new frame from the event after this filter, so look afterwards.
            QMetaObject::invokeMethod(
                this, [this] { look(LookReason::FrameReport); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
            case QEvent::Show:
                look(m_shown ? LookReason::Change : LookReason::FirstShow);
                m_shown = true;
                break;
            case QEvent::WindowStateChange:
            case QEvent::Move:
                look(LookReason::Change);
                break;
            case QEvent::Resize:
                look(LookReason::Resize);
                break;
            default:
                break;
        }
        return false;
    }

private:
    static constexpr int SettleMilliseconds = 50;

    void look(LookReason reason) {
        if (!m_window)
            return;
        WindowLook window;
        window.frame = frameOf(m_window);
        window.client = m_window->size();
        window.normal =
            m_window->isVisible() && m_window->windowState() == Qt::WindowNoState && !window.frame.isNull();
        switch (m_rule.look(reason, window)) {
            case KeeperStep::Wait:
                break;
            case KeeperStep::Settle:
                m_settle.start();
                break;
            case KeeperStep::Apply:
                m_settle.stop();
                m_window->resize(m_rule.client());
                break;
            case KeeperStep::Finish:
                m_settle.stop();
                m_window->removeEventFilter(this);
                deleteLater();
                break;
        }
    }

    QPointer<QWidget> m_window;
    OuterSizeRule m_rule;
    QTimer m_settle;
    bool m_shown = false;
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
