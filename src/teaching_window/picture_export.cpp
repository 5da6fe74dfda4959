/*
 * Renders a painting or a bitmap as PNG or SVG, chosen by the file's suffix, and saves it so that
 * a failure leaves the earlier file in place. The bytes are made in memory first, written to a
 * temporary file in the target's folder, and renamed over the target as the last step. Errors
 * travel as PictureExportError up to reported(), which turns them into a message for the user. The
 * interactive functions ask for the path, save, and show that message if there is one.
 */
#include "teaching_window/picture_export.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>

#include "teaching_window/svg_writer_library.h"

namespace teaching_window {

namespace {

// Takes what follows the last dot, in any case; each other suffix means PNG to the callers.
bool isSvg(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

[[noreturn]] void fail(const QString& cause) {
    throw PictureExportError(cause.toStdString());
}

[[noreturn]] void failWith(int code) {
    fail(exportCause(code));
}

// A file written under a temporary name beside its final one; it goes away unless committed.
class TemporaryFile {
public:
    // The file lies in the target's own folder because rename cannot move a file across file
    // systems. If the constructor throws, no file was made, so there is nothing to remove.
    explicit TemporaryFile(const QString& folder) {
        // A random name, made only if free (O_EXCL), so no other file is ever written through.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_name = QFile::encodeName(QDir(folder).filePath(
                QStringLiteral(".picture-%1.tmp")
                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
            // The process's umask takes its bits off 0666, so a new picture gets the usual
            // permissions. A taken name leads to another try, any other error ends the search at
            // once.
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                failWith(errno);
        }
        if (m_fd < 0)
            failWith(EEXIST);
    }
    // A copy would close the same descriptor and remove the same name a second time.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_name.constData());
    }

    // One call may take fewer bytes than asked: if 600 of 1000 are taken, the loop goes on with
    // the other 400. An interrupted call is repeated, and a count of zero is treated as a full
    // disk so that the loop cannot run forever.
    void write(const QByteArray& bytes) {
        const char* data = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t put = ::write(m_fd, data, static_cast<size_t>(left));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                failWith(errno);
            if (put == 0)
                failWith(ENOSPC);
            data += put;
            left -= put;
        }
    }

    // The bytes reach the disk before the name changes: a full disk that shows only when the
    // file system writes out its cache shows here, and so does any shortfall in size.
    void commit(const QString& target, qint64 meant, std::optional<mode_t> mode) {
        // Set before the rename, so the target never appears under its name with other
        // permissions; fchmod is not subject to the umask.
        if (mode && ::fchmod(m_fd, *mode) != 0)
            failWith(errno);
        if (::fsync(m_fd) != 0)
            failWith(errno);
        struct stat status {};
        if (::fstat(m_fd, &status) != 0)
            failWith(errno);
        if (status.st_size != meant)
            fail(text("записано %1 байт из %2").arg(static_cast<qint64>(status.st_size)).arg(meant));
        const int fd = m_fd;
        // Forgotten before closing, so that after a failed close the destructor does not close the
        // number again, when it might already belong to another file.
        m_fd = -1;
        if (::close(fd) != 0)
            failWith(errno);
        // The rename replaces the target in one step: until it succeeds, the old file is whole
        // under its name and the destructor still removes the temporary one.
        if (::rename(m_name.constData(), QFile::encodeName(target).constData()) != 0)
            failWith(errno);
        m_committed = true;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    bool m_committed = false;
};

// Past a file-size limit a write fails with EFBIG instead of ending the program.
class FileSizeSignalIgnored {
public:
    // The signal's handling belongs to the whole process, so the former action is kept and put
    // back by the destructor.
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_before);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &m_before, nullptr); }

private:
    struct sigaction m_before {};
};

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fail(text("рисунок не удалось записать в формате PNG"));
    return bytes;
}

// Twice the pixels at ratio 2: a 400 x 300 painting fills 800 x 600 pixels while `paint` still
// works in 400 x 300 units.
QImage paintedImage(QSize size, const Painting& paint) {
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Runs the save and turns its failure into the message for the user; empty on success.
template <typename Save>
QString reported(const QString& path, Save save) {
    // Other exception types are not caught and pass on to the caller.
    try {
        save();
        return QString();
    } catch (const PictureExportError& error) {
        // Both values go in through one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        return text("Не удалось сохранить рисунок в файл «%1»: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.message()));
    }
}

}  // namespace

// Words an errno value for the user; a code without a sentence of its own is shown as its number
// with the system's text.
QString exportCause(int code) {
    switch (code) {
        case EROFS:
            return text("файловая система доступна только для чтения");
        case ENOSPC:
            return text("недостаточно места на диске");
        case EDQUOT:
            return text("превышена дисковая квота");
        case EACCES:
        case EPERM:
            return text("нет прав на запись в эту папку или в этот файл");
        case ENOENT:
            return text("такой папки нет");
        case ENOTDIR:
            return text("в пути к файлу вместо папки стоит файл");
        case EISDIR:
            return text("на месте файла стоит папка");
        case EFBIG:
            return text("файл больше, чем разрешено для одного файла");
        case EIO:
            return text("ошибка ввода-вывода на диске");
        case ENAMETOOLONG:
            return text("слишком длинное имя файла");
        case EMFILE:
        case ENFILE:
            return text("открыто слишком много файлов");
        case ELOOP:
            return text("в пути к файлу слишком много символических ссылок");
        case EEXIST:
            return text("не нашлось свободного имени для временного файла");
        default:
            return text("ошибка записи с кодом %1 (%2)")
                .arg(code)
                .arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

void exportFile(const QString& path, const QByteArray& bytes) {
    // A link is written through to the file it names, as the user chose that name.
    const QFileInfo chosen(path);
    // Renaming onto a link would replace the link itself, so the file it names becomes the target,
    // and the temporary file goes into that file's folder.
    const QFileInfo target(chosen.isSymLink() ? chosen.symLinkTarget() : chosen.absoluteFilePath());
    if (target.isDir())
        failWith(EISDIR);
    std::optional<mode_t> mode;
    struct stat existing {};
    // If stat fails, as for a new file, `mode` stays empty and commit leaves the permissions from
    // creation.
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0)
        mode = existing.st_mode & 07777;  // a file saved over keeps its permissions
    // Declared before the file so that it is in force for the whole write and ends after the
    // file's cleanup.
    const FileSizeSignalIgnored sizeLimit;
    TemporaryFile file(target.absolutePath());
    file.write(bytes);
    file.commit(target.absoluteFilePath(), bytes.size(), mode);
}

QString savePainting(const QString& path, QSize size, const Painting& paint) {
    return reported(path, [&] {
        // Rendering happens inside the reported call, so a failed PNG encoding gives a message
        // just as a failed write does.
        exportFile(path, isSvg(path) ? svgThroughLibrary(size, paint) : pngBytes(paintedImage(size, paint)));
    });
}

// A PNG keeps the image's own pixels, without the doubling of savePainting; in an SVG the image is
// drawn over the whole area.
QString saveBitmap(const QString& path, const QImage& image) {
    return reported(path, [&] {
        const Painting asIs = [&image](QPainter& painter, const QRectF& area) {
            painter.drawImage(area, image);
        };
        exportFile(path, isSvg(path) ? svgThroughLibrary(image.size(), asIs) : pngBytes(image));
    });
}

// Empty if the user cancels. A name without a suffix gets that of the chosen filter, so "graph"
// becomes "graph.png" under the PNG filter; a typed suffix stays and decides the format.
QString askPicturePath(QWidget* parent, const QString& suggestedName) {
    const QString png = text("Рисунок PNG (*.png)");
    const QString svg = text("Рисунок SVG (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        parent, text("Сохранить рисунок"), QDir::home().filePath(suggestedName), png + ";;" + svg, &filter);
    if (path.isEmpty())
        return path;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    return path;
}

namespace {

void warnOnFailure(QWidget* parent, const QString& error) {
    if (!error.isEmpty())
        QMessageBox::warning(parent, text("Сохранить рисунок"), error);
}

}  // namespace

void savePictureInteractively(QWidget* parent, const QString& suggestedName, QSize size,
                              const Painting& paint) {
    const QString path = askPicturePath(parent, suggestedName);
    if (!path.isEmpty())
        warnOnFailure(parent, savePainting(path, size, paint));
}

void saveBitmapInteractively(QWidget* parent, const QString& suggestedName, const QImage& image) {
    const QString path = askPicturePath(parent, suggestedName);
    if (!path.isEmpty())
        warnOnFailure(parent, saveBitmap(path, image));
}

}  // namespace teaching_window
