// How picture export reaches the SVG writer (svg_writer.h): through libproject1_svg.so, loaded
// when a picture is first saved as SVG, unless a test or tool chose the linked writeSvg with
// useSvgWriter.
#pragma once

#include "teaching_window/svg_writer.h"

namespace teaching_window {

using SvgWriter = bool (*)(const QString& path, QSize size, const Painting& paint, QString& reason);

// Chooses the writer that saveSvg uses from now on.
void useSvgWriter(SvgWriter writer);

// Does what writeSvg does, through the chosen writer, else the library's (looked for again after
// a failure); false with `reason` naming the library when it cannot be loaded.
bool saveSvg(const QString& path, QSize size, const Painting& paint, QString& reason);

}  // namespace teaching_window
