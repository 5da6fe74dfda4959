// A handout printed into a PDF file in a test's folder, with what the printing reported, for the
// tests that read the file back.
#pragma once

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "paper/pages.h"
#include "paper/pdf_file.h"
#include "paper/walkthrough_pages.h"

namespace papertest {

inline QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

struct WrittenPdf {
    QString path;
    paper::Printed printed;
};

// Prints through `print` (given the device and the footer of 21 December 2026) into `name` in `dir`.
inline WrittenPdf writePdf(const QTemporaryDir& dir, const char* name,
                           const std::function<paper::Printed(QPagedPaintDevice&, const QString&)>& print) {
    WrittenPdf written;
    written.path = dir.filePath(QString::fromLatin1(name));
    const QString footer = paper::footerText(QDate(2026, 12, 21));
    const QByteArray bytes = paper::pdfDocument(
        QStringLiteral("t"), [&](QPagedPaintDevice& device) { written.printed = print(device, footer); });
    paper::savePdf(written.path.toStdString(), bytes);
    return written;
}

}  // namespace papertest
