// Stands for the framework's image with a drawing canvas: an off-screen bitmap of the control's
// own size, shown unscaled at the control's top-left corner, with press and click events.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, QSize bitmapSize);

    QImage& bitmap() { return m_bitmap; }
    const QImage& bitmap() const { return m_bitmap; }

    // Every press, whatever the button, with the position in bitmap pixels.
    void setOnMouseDown(std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> handler) {
        m_onMouseDown = std::move(handler);
    }
    // A left button pressed and released on the control.
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_bitmap;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> m_onMouseDown;
    std::function<void()> m_onClick;
    bool m_leftPressed = false;
};

}  // namespace platform
