// Saving a picture as PNG or SVG, chosen by the file's suffix (".svg" for SVG, anything else
// PNG). A failure is returned as a message for the user, never reported as success.
#pragma once

#include <QImage>
#include <QString>

#include "teaching_window/svg_writer.h"

class QWidget;

namespace teaching_window {

// Paints into a file of the given logical size: an SVG of vector drawing, or a PNG at twice
// the size (device pixel ratio 2) so that it stays crisp when printed. Empty on success.
QString savePainting(const QString& path, QSize size, const Painting& paint);
// A bitmap as it is: a PNG of its pixels, or an SVG that holds exactly those pixels.
QString saveBitmap(const QString& path, const QImage& image);

// Asks where to save (PNG or SVG) with a file dialog; empty when the user cancels.
QString askPicturePath(QWidget* parent, const QString& suggestedName);
// Asks for a path, saves, and shows a warning when saving fails.
void savePictureInteractively(QWidget* parent, const QString& suggestedName, QSize size,
                              const Painting& paint);
void saveBitmapInteractively(QWidget* parent, const QString& suggestedName, const QImage& image);

}  // namespace teaching_window
