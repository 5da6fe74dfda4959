#include "platform/step_button.h"

namespace platform {

StepButton::StepButton(QObject* parent, const QString& name, const QRect& geometry, bool visible)
    : QObject(parent), m_geometry(geometry), m_visible(visible) {
    setObjectName(name);
}

void StepButton::click() {
    // No guard here: a failing step must also end the handler that ran it.
    emit clicked();
}

}  // namespace platform
