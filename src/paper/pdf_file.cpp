/*
 * Prints into memory first and touches the disk only in a separate call with the finished bytes,
 * so a failure while printing leaves the target file alone.
 */
#include "paper/pdf_file.h"

#include <QBuffer>
#include <QPdfWriter>

#include "documents/atomic_write.h"
#include "paper/labels.h"
#include "paper/pages.h"

namespace paper {

QByteArray pdfDocument(const QString& title, const std::function<void(QPagedPaintDevice&)>& print) {
    QByteArray bytes;
    {
        // The inner block destroys the writer, then its buffer, before the bytes are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(labels::text(labels::ProgramName));
        setUpPage(writer);
        print(writer);
    }
    return bytes;
}

void savePdf(const std::string& path, const QByteArray& bytes) {
    documents::writeWholeFile(path, bytes.toStdString());
}

}  // namespace paper
