// Stands for a speed button that only carries a step: the user never sees or reaches it, and
// program code runs its step by click(), which calls the handler at once, synchronously,
// letting the handler's exceptions through to the caller.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

namespace platform {

class StepButton : public QObject {
    Q_OBJECT
public:
    StepButton(QObject* parent, const QString& name, const QRect& geometry, bool visible);

    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    void click();

    // The place and visibility the button has in the window's layout (it is never shown).
    QRect geometry() const { return m_geometry; }
    bool isVisible() const { return m_visible; }

private:
    std::function<void()> m_onClick;
    QRect m_geometry;
    bool m_visible;
};

}  // namespace platform
