// Stands for a speed button that only carries a step: the user never sees or reaches it, and
// program code runs its step by click(), which emits clicked() at once: a slot connected
// directly (the default between objects of one thread) runs synchronously, and its exceptions
// pass through the emission to the caller of click().
#pragma once

#include <QObject>
#include <QRect>

namespace platform {

class StepButton : public QObject {
    Q_OBJECT
public:
    StepButton(QObject* parent, const QString& name, const QRect& geometry, bool visible);

    void click();

    // The place and visibility the button has in the window's layout (it is never shown).
    QRect geometry() const { return m_geometry; }
    bool isVisible() const { return m_visible; }

signals:
    void clicked();

private:
    QRect m_geometry;
    bool m_visible;
};

}  // namespace platform
