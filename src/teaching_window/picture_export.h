// Saving a picture as PNG or SVG, chosen by the file's suffix (".svg" for SVG, anything else
// PNG). A failure is returned as a message for the user that names the cause, never reported as
// success, and it leaves no file behind: neither a part of the picture nor a temporary file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "teaching_window/picture_export_error.h"
#include "teaching_window/svg_writer.h"

class QWidget;

namespace teaching_window {

// Paints into a file of the given logical size: an SVG of vector drawing, or a PNG at twice
// the size (device pixel ratio 2) so that it stays crisp when printed. Empty on success, else
// «Не удалось сохранить рисунок в файл «путь»: причина».
QString savePainting(const QString& path, QSize size, const Painting& paint);
// A bitmap as it is: a PNG of its pixels, or an SVG that holds exactly those pixels.
QString saveBitmap(const QString& path, const QImage& image);

// Writes the bytes as the file `path` (through a link to the file it names): under a temporary
// name beside it, every write checked, flushed to the disk and its size compared with the
// bytes' before it is renamed into place; a file saved over keeps its permissions. Throws
// PictureExportError with the cause (exportCause) and removes the temporary file on failure.
void exportFile(const QString& path, const QByteArray& bytes);
// The cause of a failed file operation, in Russian, for the error code `code` (errno).
QString exportCause(int code);

// Asks where to save (PNG or SVG) with a file dialog; empty when the user cancels.
QString askPicturePath(QWidget* parent, const QString& suggestedName);
// Asks for a path, saves, and shows a warning when saving fails.
void savePictureInteractively(QWidget* parent, const QString& suggestedName, QSize size,
                              const Painting& paint);
void saveBitmapInteractively(QWidget* parent, const QString& suggestedName, const QImage& image);

}  // namespace teaching_window
