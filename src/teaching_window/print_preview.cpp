/*
 * Shows a modal print preview whose pages the caller's callback paints whenever the dialog asks
 * for them.
 */
#include "teaching_window/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace teaching_window {

void showPrintPreview(QWidget* parent, const QString& title, const PagePainting& setUp,
                      const PagePainting& paint) {
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(title);
    // Capturing by reference works because exec blocks until the dialog closes, so the callback
    // outlives every request.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* device) { paint(*device); });
    preview.exec();
}

}  // namespace teaching_window
