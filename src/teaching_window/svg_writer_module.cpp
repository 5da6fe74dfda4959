// The one entry point of libproject1_svg.so, which the program looks up by this unmangled name
// (svg_writer_library.cpp).
#include <QtGlobal>

#include "teaching_window/svg_writer.h"

// Does what teaching_window::renderSvg does, its result in `bytes`.
extern "C" Q_DECL_EXPORT void project1RenderSvg(QSize size, const teaching_window::Painting& paint,
                                                QByteArray& bytes) {
    bytes = teaching_window::renderSvg(size, paint);
}
