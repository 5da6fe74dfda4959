/*
 * Runs a painting callback against an SVG generator that writes into memory, and returns the
 * collected bytes.
 */
#include "teaching_window/svg_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace teaching_window {

QByteArray renderSvg(QSize size, const Painting& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QString::fromUtf8("Поиск минимального остова"));
    {
        // The inner scope destroys the painter first, which ends the painting and completes the
        // document before the bytes are returned.
        QPainter painter(&generator);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

}  // namespace teaching_window
