// How picture export reaches the SVG writer (svg_writer.h): through libproject1_svg.so, loaded
// when a picture is first saved as SVG, unless a test or tool chose the linked renderSvg with
// useSvgRenderer.
#pragma once

#include "teaching_window/svg_writer.h"

namespace teaching_window {

using SvgRenderer = QByteArray (*)(QSize size, const Painting& paint);

// Chooses the renderer that svgThroughLibrary uses from now on.
void useSvgRenderer(SvgRenderer renderer);

// Does what renderSvg does, through the chosen renderer, else the library's (looked for again
// after a failure); throws PictureExportError naming the library when it cannot be loaded.
QByteArray svgThroughLibrary(QSize size, const Painting& paint);

}  // namespace teaching_window
