/*
 * Loads a graph file whole into memory and hands its bytes to a parser, or formats a document and
 * hands the finished text to a whole-file writer. The name alone picks the format, by the same
 * isCsvName test in both directions, so a written file is read back by the matching parser.
 * Reading checks the type of the opened file before it takes any content.
 */
#include "documents/graph_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "documents/atomic_write.h"
#include "documents/csv_text.h"
#include "documents/graph_text.h"
#include "documents/text_lines.h"
#include "documents/words.h"

namespace documents {

namespace {

std::string openFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return " не найден.";
        case EACCES:
        case EPERM:
            return " не открывается: нет доступа.";
        case EMFILE:
        case ENFILE:
            return " не открывается: открыто слишком много файлов.";
        default:
            return " не открывается: ошибка ввода-вывода " + std::to_string(error) + ".";
    }
}

// Owns one descriptor and closes it on every way out of readAll, the throws included; copying is
// deleted so that it is not closed twice. A failed open leaves a negative value, which is not
// closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The whole content, one byte past MaxFileSize at most: enough to tell that it is too large.
std::string readAll(const std::string& path) {
    // O_NONBLOCK: a FIFO at the name must not hang the window; it is refused below as no regular file.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        throw fileError(path, openFailure(errno));
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the type checked is that of the very
    // file read below.
    if (::fstat(fd.get(), &info) != 0) {
        throw fileError(path, openFailure(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw fileError(path, " — это папка, а не файл графа.");
    }
    if (!S_ISREG(info.st_mode)) {
        throw fileError(path, " — не обычный файл; граф читается только из обычного файла.");
    }
    std::string bytes;
    char buffer[65536];
    // The size is tested before each read, so the result may pass MaxFileSize by up to one buffer,
    // 65536 bytes; that excess lets the parser refuse the file.
    while (bytes.size() <= MaxFileSize) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw fileError(path, " не читается: ошибка ввода-вывода " + std::to_string(errno) + ".");
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

}  // namespace

bool isCsvName(const std::string& path) {
    // For a shorter name size() - 4 would wrap round and substr would throw.
    if (path.size() < 4) {
        return false;
    }
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tail == ".csv";
}

GraphDocument readGraphFile(const std::string& path) {
    const std::string bytes = readAll(path);
    return isCsvName(path) ? parseCsvText(bytes, path) : parseGraphText(bytes, path);
}

void writeGraphFile(const std::string& path, const GraphDocument& document) {
    writeWholeFile(path, isCsvName(path) ? formatCsvText(document) : formatGraphText(document));
}

}  // namespace documents
