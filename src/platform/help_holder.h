// Stands for the container that holds the help document: a tiny focusable control that asks
// for the help to open whenever it receives the keyboard focus (and on Enter while focused).
#pragma once

#include <QWidget>
#include <functional>

namespace platform {

class HelpHolder : public QWidget {
    Q_OBJECT
public:
    explicit HelpHolder(QWidget* parent = nullptr);
    // Runs through the event guard, so a failure to open is reported and the window goes on.
    void setOnActivate(std::function<void()> handler) { m_onActivate = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void activate();
    std::function<void()> m_onActivate;
    bool m_focusedByPress = false;
};

}  // namespace platform
