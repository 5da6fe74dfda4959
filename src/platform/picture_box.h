// Stands for the framework's image with a drawing canvas: an off-screen bitmap of the control's
// own size, shown unscaled at the control's top-left corner, with press and click events.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // A white bitmap of the given size.
    PictureBox(QWidget* parent, QSize bitmapSize);
    // A bitmap that starts as `initial`, sharing its pixels until either is drawn on (QImage
    // copies on the first write), so pictures that start alike cost one bitmap until then.
    PictureBox(QWidget* parent, const QImage& initial);

    QImage& bitmap() { return m_bitmap; }
    const QImage& bitmap() const { return m_bitmap; }

signals:
    // The slots of both run inside the event guard of the control's window.
    // Every press, whatever the button, with the position in bitmap pixels.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A left button pressed and released on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_bitmap;
    bool m_leftPressed = false;
};

}  // namespace platform
