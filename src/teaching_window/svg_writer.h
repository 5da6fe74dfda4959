// Painting as an SVG document, the only use of Qt SVG. The program loads it as a library of its
// own (libproject1_svg.so) when a picture is first saved as SVG, so Qt SVG is not loaded at
// start-up; tests and tools link it in directly.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

#include "teaching_window/picture_export_error.h"

class QPainter;
class QRectF;

namespace teaching_window {

using Painting = std::function<void(QPainter&, const QRectF&)>;

// The bytes of an SVG document of the given logical size (its view box, at 96 dpi) that holds
// the painting. The program's own version throws PictureExportError, its message the cause
// alone, when the library cannot be loaded.
QByteArray renderSvg(QSize size, const Painting& paint);

}  // namespace teaching_window
