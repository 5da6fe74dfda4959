#include "teaching_window/picture_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

#include "teaching_window/svg_writer_library.h"

namespace teaching_window {

namespace {

bool isSvg(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

QString failure(const QString& path, const QString& reason) {
    return QString::fromUtf8("Не удалось сохранить рисунок в файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Both formats go through a temporary file renamed into place, so a failed save never leaves a
// half-written picture under the chosen name.
QString svgFile(const QString& path, QSize size, const Painting& paint) {
    QString reason;
    return saveSvg(path, size, paint, reason) ? QString() : failure(path, reason);
}

QString writePng(const QString& path, const QImage& image) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (!image.save(&file, "PNG"))
        return failure(path, QString::fromUtf8("ошибка записи PNG"));
    if (!file.commit())
        return failure(path, file.errorString());
    return QString();
}

}  // namespace

QString savePainting(const QString& path, QSize size, const Painting& paint) {
    if (isSvg(path))
        return svgFile(path, size, paint);
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return writePng(path, image);
}

QString saveBitmap(const QString& path, const QImage& image) {
    if (isSvg(path))
        return svgFile(path, image.size(),
                       [&image](QPainter& painter, const QRectF& area) { painter.drawImage(area, image); });
    return writePng(path, image);
}

QString askPicturePath(QWidget* parent, const QString& suggestedName) {
    const QString png = QString::fromUtf8("Рисунок PNG (*.png)");
    const QString svg = QString::fromUtf8("Рисунок SVG (*.svg)");
    QString filter = png;
    QString path =
        QFileDialog::getSaveFileName(parent, QString::fromUtf8("Сохранить рисунок"),
                                     QDir::home().filePath(suggestedName), png + ";;" + svg, &filter);
    if (path.isEmpty())
        return path;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    return path;
}

namespace {

void warnOnFailure(QWidget* parent, const QString& error) {
    if (!error.isEmpty())
        QMessageBox::warning(parent, QString::fromUtf8("Сохранить рисунок"), error);
}

}  // namespace

void savePictureInteractively(QWidget* parent, const QString& suggestedName, QSize size,
                              const Painting& paint) {
    const QString path = askPicturePath(parent, suggestedName);
    if (!path.isEmpty())
        warnOnFailure(parent, savePainting(path, size, paint));
}

void saveBitmapInteractively(QWidget* parent, const QString& suggestedName, const QImage& image) {
    const QString path = askPicturePath(parent, suggestedName);
    if (!path.isEmpty())
        warnOnFailure(parent, saveBitmap(path, image));
}

}  // namespace teaching_window
