#include "documents/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "documents/words.h"

namespace documents {

namespace {

std::string reason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "нет места на диске";
        case EACCES:
        case EPERM:
        case EROFS:
            return "нет права писать в эту папку";
        case ENOENT:
        case ENOTDIR:
            return "нет такой папки";
        case EISDIR:
            return "на этом месте папка";
        case EFBIG:
            return "превышен предел размера файла";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        default:
            return "ошибка ввода-вывода " + std::to_string(error);
    }
}

[[noreturn]] void refuse(const std::string& path, int error) {
    throw fileError(path, " не сохранён: " + reason(error) + ".");
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The temporary file, removed again unless it has been renamed into place.
class TemporaryFile {
public:
    // Created with mode 0644 so that the umask applies as it does to any new file; a name taken
    // by another writer is skipped for the next one.
    explicit TemporaryFile(const std::string& path) {
        for (unsigned attempt = 0;; ++attempt) {
            m_name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            m_fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (m_fd >= 0) {
                return;
            }
            if (errno != EEXIST || attempt == 1000) {
                refuse(path, errno);
            }
        }
    }
    ~TemporaryFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        if (!m_renamed) {
            ::unlink(m_name.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return m_fd; }
    const std::string& name() const { return m_name; }
    // Closes the descriptor, returning close's errno (0 when it succeeded).
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }
    void renamed() { m_renamed = true; }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_renamed = false;
};

void writeAll(int fd, const std::string& content, const std::string& path) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            refuse(path, wrote < 0 ? errno : ENOSPC);
        }
        done += static_cast<size_t>(wrote);
    }
}

}  // namespace

void writeWholeFile(const std::string& path, const std::string& content) {
    TemporaryFile temporary(path);
    writeAll(temporary.fd(), content, path);
    if (::fsync(temporary.fd()) != 0) {
        refuse(path, errno);
    }
    if (const int error = temporary.close(); error != 0) {
        refuse(path, error);
    }
    if (::rename(temporary.name().c_str(), path.c_str()) != 0) {
        refuse(path, errno);
    }
    temporary.renamed();
    // The rename itself reaches the disk with the folder; a folder that cannot be flushed
    // (some file systems refuse) still holds the whole file under its name.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace documents
