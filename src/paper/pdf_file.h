// Handouts as PDF files: the pages made in memory with QPdfWriter, then written all or nothing.
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <string>

namespace paper {

// The PDF of whatever `print` paints on an A4 page set up by setUpPage; `title` goes into the
// document's properties.
QByteArray pdfDocument(const QString& title, const std::function<void(QPagedPaintDevice&)>& print);

// Replaces the file at `path` with `bytes` through a temporary file beside it. Throws
// documents::FileError naming the file and the reason; then nothing new is left behind.
void savePdf(const std::string& path, const QByteArray& bytes);

}  // namespace paper
