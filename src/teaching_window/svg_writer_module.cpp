// The one entry point of libproject1_svg.so, which the program looks up by this unmangled name:
// a function of the type SvgWriter (svg_writer_library.h).
#include <QtGlobal>

#include "teaching_window/svg_writer.h"

// Does what teaching_window::writeSvg does.
extern "C" Q_DECL_EXPORT bool project1WriteSvg(const QString& path, QSize size,
                                               const teaching_window::Painting& paint, QString& reason) {
    return teaching_window::writeSvg(path, size, paint, reason);
}
