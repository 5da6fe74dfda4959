// Stands for the container that holds the help document: a tiny focusable control that asks
// for the help to open whenever it receives the keyboard focus (and on Enter while focused).
#pragma once

#include <QWidget>

namespace platform {

class HelpHolder : public QWidget {
    Q_OBJECT
public:
    explicit HelpHolder(QWidget* parent = nullptr);

signals:
    // Asks for the help; its slots run inside the event guard, so a failure to open is
    // reported and the window goes on.
    void activated();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void activate();
    bool m_focusedByPress = false;
};

}  // namespace platform
