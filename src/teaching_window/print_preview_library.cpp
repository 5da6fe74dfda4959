/*
 * Forwards a print preview request to a chosen function or, without one, to an entry point looked
 * up in a library on first use.
 */
#include "teaching_window/print_preview_library.h"

#include "errors/program_error.h"
#include "on_demand/on_demand_library.h"

namespace teaching_window {

namespace {

// Null means that the library is used; passing null to usePrintPreview returns to it.
PrintPreview chosen = nullptr;

}  // namespace

void usePrintPreview(PrintPreview preview) {
    chosen = preview;
}

void printPreviewThroughLibrary(QWidget* parent, const QString& title, const PagePainting& setUp,
                                const PagePainting& paint) {
    if (chosen)
        return chosen(parent, title, setUp, paint);
    // The library's one entry point, project1ShowPrintPreview (print_preview_module.cpp).
    static PrintPreview entry = nullptr;
    // A found address is kept for later calls, while a failed lookup leaves null.
    if (!entry)
        entry = reinterpret_cast<PrintPreview>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_print.so"), "project1ShowPrintPreview"));
    if (!entry)
        throw errors::ProgramError("Печать недоступна: не найдена библиотека libproject1_print.so");
    entry(parent, title, setUp, paint);
}

}  // namespace teaching_window
