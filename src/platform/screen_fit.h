// Keeps a top-level window, its frame included, inside the free area of its screen. A window
// manager frames a window only once it is shown, so a window placed by its client size alone
// can run over the screen's edge by the height of the title bar; once the frame is known the
// window is placed again. Header-only, so the help's on-demand library can use it without
// linking the layer.
#pragma once

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/screen_place.h"

namespace platform {

// The client area of a window with the given frame: the window, frame included, placed inside
// `available` as placeOnScreen places it, at `client` size where there is room.
inline QRect placeFramedOnScreen(const QRect& available, QSize client, QMargins frame, int inset) {
    return placeOnScreen(available, client.grownBy(frame), inset).marginsRemoved(frame);
}

namespace detail {

// Watches the window after each showing: once the frame is known, a window that runs over the
// free area of its screen is reduced and moved inside it. The window's own size stays the
// user's after that.
class ScreenFitKeeper : public QObject {
public:
    ScreenFitKeeper(QWidget* window, int inset) : QObject(window), m_window(window), m_inset(inset) {
        setObjectName(QStringLiteral("screenFitKeeper"));
        m_settle.setSingleShot(true);
        m_settle.setInterval(SettleMilliseconds);
        QObject::connect(&m_settle, &QTimer::timeout, this, [this] { check(); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show) {
            m_checksLeft = FrameWaitChecks;
            m_settle.start();
        } else if (m_checksLeft > 0 && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            m_settle.start();  // the manager is still framing and placing the window
        }
        return false;
    }

private:
    static constexpr int SettleMilliseconds = 50;
    static constexpr int FrameWaitChecks = 20;  // a second for the manager to frame the window

    void check() {
        if (!m_window || !m_window->isVisible() || m_window->windowState() != Qt::WindowNoState ||
            !m_window->windowHandle() || !m_window->screen()) {
            m_checksLeft = 0;
            return;
        }
        const QMargins frame = m_window->windowHandle()->frameMargins();
        const QRect available = m_window->screen()->availableGeometry();
        if (!available.contains(m_window->frameGeometry())) {
            const QRect client = placeFramedOnScreen(available, m_window->size(), frame, m_inset);
            m_window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
            m_window->resize(client.size());
        }
        // Without a frame yet, look again a little later: a manager may still frame it.
        m_checksLeft = frame.isNull() ? m_checksLeft - 1 : 0;
        if (m_checksLeft > 0)
            m_settle.start();
    }

    QPointer<QWidget> m_window;
    int m_inset;
    QTimer m_settle;
    int m_checksLeft = 0;
};

}  // namespace detail

// Keeps `window` (a top-level widget), frame included, inside the free area of its screen each
// time it is shown: where it runs over, it is reduced and moved inside as placeOnScreen does
// with `inset`. Call it once; the window owns what watches it.
inline void keepInsideScreen(QWidget* window, int inset) {
    if (!window->findChild<QObject*>(QStringLiteral("screenFitKeeper"), Qt::FindDirectChildrenOnly))
        new detail::ScreenFitKeeper(window, inset);
}

}  // namespace platform
