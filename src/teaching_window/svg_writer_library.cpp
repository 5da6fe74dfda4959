/*
 * Sends each SVG request to the renderer set through useSvgRenderer, or else to a library entry
 * point that is looked up on first need and kept for later calls.
 */
#include "teaching_window/svg_writer_library.h"

#include "on_demand/on_demand_library.h"

namespace teaching_window {

namespace {

// The library's one entry point, project1RenderSvg (svg_writer_module.cpp).
using LibraryEntry = void (*)(QSize, const Painting&, QByteArray&);

// Null means the library is used, so passing null to useSvgRenderer goes back to it.
SvgRenderer chosen = nullptr;

}  // namespace

void useSvgRenderer(SvgRenderer renderer) {
    chosen = renderer;
}

QByteArray svgThroughLibrary(QSize size, const Painting& paint) {
    if (chosen)
        return chosen(size, paint);
    static LibraryEntry entry = nullptr;
    if (!entry)
        entry = reinterpret_cast<LibraryEntry>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_svg.so"), "project1RenderSvg"));
    if (!entry)
        throw PictureExportError("не найдена библиотека libproject1_svg.so");
    QByteArray bytes;
    entry(size, paint, bytes);
    return bytes;
}

}  // namespace teaching_window
