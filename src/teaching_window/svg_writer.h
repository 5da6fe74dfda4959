// Writing a painting as an SVG file, the only use of Qt SVG. The program loads it as a library
// of its own (libproject1_svg.so) when a picture is first saved as SVG, so Qt SVG is not loaded
// at start-up; tests and tools link it in directly.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QRectF;

namespace teaching_window {

using Painting = std::function<void(QPainter&, const QRectF&)>;

// Paints into the SVG file `path` of the given logical size (its view box, at 96 dpi), written to
// a temporary file renamed into place, so a failed save never leaves a half-written picture.
// Returns true on success; on failure false, with `reason` saying why in a few words (the file
// system's message, or that the library cannot be loaded).
bool writeSvg(const QString& path, QSize size, const Painting& paint, QString& reason);

}  // namespace teaching_window
