#include "teaching_window/svg_writer_library.h"

#include "on_demand/on_demand_library.h"

namespace teaching_window {

namespace {

SvgWriter chosen = nullptr;

}  // namespace

void useSvgWriter(SvgWriter writer) {
    chosen = writer;
}

bool saveSvg(const QString& path, QSize size, const Painting& paint, QString& reason) {
    static SvgWriter loaded = nullptr;
    if (!chosen && !loaded)
        loaded = reinterpret_cast<SvgWriter>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_svg.so"), "project1WriteSvg"));
    const SvgWriter writer = chosen ? chosen : loaded;
    if (!writer) {
        reason = QString::fromUtf8("не найдена библиотека libproject1_svg.so");
        return false;
    }
    return writer(path, size, paint, reason);
}

}  // namespace teaching_window
