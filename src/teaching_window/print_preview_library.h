// How «Печать…» reaches the print preview (print_preview.h): through libproject1_print.so,
// loaded when first needed, unless a test chose the linked showPrintPreview with usePrintPreview.
#pragma once

#include "teaching_window/print_preview.h"

namespace teaching_window {

using PrintPreview = void (*)(QWidget* parent, const QString& title, const PagePainting& setUp,
                              const PagePainting& paint);

// Chooses the preview that printPreviewThroughLibrary uses from now on.
void usePrintPreview(PrintPreview preview);

// Does what showPrintPreview does, through the chosen preview, else the library's (looked for
// again after a failure); throws errors::ProgramError naming the library when it cannot be loaded.
void printPreviewThroughLibrary(QWidget* parent, const QString& title, const PagePainting& setUp,
                                const PagePainting& paint);

}  // namespace teaching_window
