#include "platform/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

FocusReturn::FocusReturn(QWidget* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* closing = static_cast<QWidget*>(watched);
    // Qt may have let go of the closing window's activation already; another active window means
    // the focus is somewhere of its own.
    const QWidget* active = QApplication::activeWindow();
    // Only windows that take the focus: a tooltip or a menu going away must not pull the focus
    // out of another program.
    const Qt::WindowType type = closing->windowType();
    if ((type != Qt::Window && type != Qt::Dialog) || closing == m_mainWindow ||
        (active && active != closing))
        return false;
    QPointer<QWidget> back =
        closing->parentWidget() ? closing->parentWidget()->window() : m_mainWindow.data();
    // Once the hide has gone through: only when no window of the program has the focus by then
    // (a window manager has usually given it back already, or the user went elsewhere).
    QTimer::singleShot(0, this, [back] {
        if (back && back->isVisible() && !QApplication::activeWindow())
            back->activateWindow();
    });
    return false;
}

}  // namespace platform
