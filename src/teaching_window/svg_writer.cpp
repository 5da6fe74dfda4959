#include "teaching_window/svg_writer.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace teaching_window {

bool writeSvg(const QString& path, QSize size, const Painting& paint, QString& reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QString::fromUtf8("Поиск минимального остова"));
    {
        QPainter painter(&generator);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace teaching_window
