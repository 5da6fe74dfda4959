// The program's own writeSvg: loads libproject1_svg.so on first use and calls into it.
#include "on_demand/on_demand_library.h"
#include "teaching_window/svg_writer.h"

namespace teaching_window {

namespace {

using WriteSvg = bool (*)(const QString&, QSize, const Painting&, QString&);

}  // namespace

bool writeSvg(const QString& path, QSize size, const Painting& paint, QString& reason) {
    static WriteSvg entry = nullptr;  // looked for again after a failure
    if (!entry)
        entry = reinterpret_cast<WriteSvg>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_svg.so"), "project1WriteSvg"));
    if (!entry) {
        reason = QString::fromUtf8("не найдена библиотека libproject1_svg.so");
        return false;
    }
    return entry(path, size, paint, reason);
}

}  // namespace teaching_window
