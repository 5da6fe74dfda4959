/*
 * Paints an image the widget holds and turns mouse events into signals. The widget is fixed to the
 * image's size, and drawing through bitmap() appears only at the next paint, so the drawing code
 * must ask for an update.
 */
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/error_report.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent, QSize bitmapSize)
    : QWidget(parent), m_bitmap(bitmapSize, QImage::Format_RGB32) {
    m_bitmap.fill(Qt::white);
    setFixedSize(bitmapSize);
}

PictureBox::PictureBox(QWidget* parent, const QImage& initial) : QWidget(parent), m_bitmap(initial) {
    setFixedSize(m_bitmap.size());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_bitmap);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press of another button clears the flag, so a right press during a left one cancels the
    // click.
    m_leftPressed = event->button() == Qt::LeftButton;
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    guard(window(), [&] { emit mouseDown(button, modifiers, at.x(), at.y()); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    // Cleared before the signal, so a slot that runs its own event loop finds no press pending.
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        guard(window(), [this] { emit clicked(); });
}

}  // namespace platform
