// The one entry point of libproject1_print.so, which the program looks up by this unmangled name
// (print_preview_library.cpp).
#include <QtGlobal>

#include "teaching_window/print_preview.h"

// Does what teaching_window::showPrintPreview does.
extern "C" Q_DECL_EXPORT void project1ShowPrintPreview(QWidget* parent, const QString& title,
                                                       const teaching_window::PagePainting& setUp,
                                                       const teaching_window::PagePainting& paint) {
    teaching_window::showPrintPreview(parent, title, setUp, paint);
}
