// The program's own renderSvg: loads libproject1_svg.so on first use and calls into it.
#include "on_demand/on_demand_library.h"
#include "teaching_window/svg_writer.h"

namespace teaching_window {

namespace {

using RenderSvg = void (*)(QSize, const Painting&, QByteArray&);

}  // namespace

QByteArray renderSvg(QSize size, const Painting& paint) {
    static RenderSvg entry = nullptr;  // looked for again after a failure
    if (!entry)
        entry = reinterpret_cast<RenderSvg>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_svg.so"), "project1RenderSvg"));
    if (!entry)
        throw PictureExportError("не найдена библиотека libproject1_svg.so");
    QByteArray bytes;
    entry(size, paint, bytes);
    return bytes;
}

}  // namespace teaching_window
