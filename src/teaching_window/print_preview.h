// Qt's print preview of pages painted on demand, the only use of Qt Print Support. The program
// loads it as a library of its own (libproject1_print.so) when «Печать…» is first pressed, so Qt
// Print Support is not loaded at start-up; tests link it in directly.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <functional>

class QWidget;

namespace teaching_window {

using PagePainting = std::function<void(QPagedPaintDevice&)>;

// Shows the preview, modal over `parent`, of what `paint` paints on a high-resolution printer
// set up by `setUp` and named `title`, from which the user prints.
void showPrintPreview(QWidget* parent, const QString& title, const PagePainting& setUp,
                      const PagePainting& paint);

}  // namespace teaching_window
