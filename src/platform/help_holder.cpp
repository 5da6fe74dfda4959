#include "platform/help_holder.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/error_report.h"

namespace platform {

HelpHolder::HelpHolder(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void HelpHolder::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus coming back with the window (after a dialog or another program) is no move
    // of the focus between the window's controls, so it opens nothing.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (event->reason() == Qt::MouseFocusReason) {
        // Qt gives the focus before it delivers the press that caused it; that press must not
        // activate a second time. The flag lives only until the press has been delivered.
        m_focusedByPress = true;
        QTimer::singleShot(0, this, [this] { m_focusedByPress = false; });
    }
    activate();
}

void HelpHolder::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpHolder::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (m_focusedByPress) {
        m_focusedByPress = false;
        return;
    }
    if (hasFocus())
        activate();
    else
        setFocus(Qt::MouseFocusReason);
}

void HelpHolder::activate() {
    guard(window(), [this] { emit activated(); });
}

}  // namespace platform
