#include "graph/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "graph/io_errors.h"

namespace graph {

namespace {

constexpr size_t RecordSize = 4;

// Whether other users may create or replace names in the file's folder (group or others
// write bit). A folder that cannot be examined counts as private: the open then fails anyway.
bool inSharedFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : (slash == 0 ? std::string("/") : path.substr(0, slash));
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

EInOutError accessDenied() {
    return EInOutError(IoAccessDenied, ioErrorMessage(IoAccessDenied));
}

// Non-blocking, so that a FIFO or a device at the name never stalls the window: its read or
// write that would wait fails with EAGAIN instead. In a folder others can write, a planted
// link is not followed and anything but a regular file is refused.
int openOrThrow(const std::string& path, int flags, bool existing) {
    const bool shared = inSharedFolder(path);
    flags |= O_CLOEXEC | O_NONBLOCK | (shared ? O_NOFOLLOW : 0);
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (shared && errno == ELOOP) {
            throw accessDenied();
        }
        throw ioError(errno, existing, path);
    }
    struct stat info {};
    if (shared && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        throw accessDenied();
    }
    return fd;
}

}  // namespace

RecordFile RecordFile::create(const std::string& path) {
    return RecordFile(openOrThrow(path, O_RDWR | O_CREAT | O_TRUNC, false), path);
}

RecordFile RecordFile::openExisting(const std::string& path) {
    return RecordFile(openOrThrow(path, O_RDWR, true), path);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

RecordFile::~RecordFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void RecordFile::append(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    const unsigned char bytes[RecordSize] = {
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    size_t written = 0;
    while (written < RecordSize) {
        const ssize_t got = ::write(m_fd, bytes + written, RecordSize - written);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw ioError(errno, false, m_path);
        }
        if (got == 0) {
            throw EInOutError(IoDiskFull, ioErrorMessage(IoDiskFull));
        }
        written += static_cast<size_t>(got);
    }
}

void RecordFile::readAhead(size_t count) {
    m_ahead.assign(count * RecordSize, 0);
    m_taken = 0;
    m_aheadFailure = nullptr;
    size_t filled = 0;
    while (filled < m_ahead.size()) {
        const ssize_t got = ::read(m_fd, m_ahead.data() + filled, m_ahead.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            m_aheadFailure = std::make_exception_ptr(ioError(errno, true, m_path));
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    m_ahead.resize(filled);
}

int32_t RecordFile::next() {
    unsigned char bytes[RecordSize] = {};
    size_t filled = 0;
    // Records read ahead come first; past them, the failure that ended the read-ahead, if any.
    // The bytes of a cut-off record count towards the record, as they would for a plain read.
    while (filled < RecordSize && m_taken < m_ahead.size()) {
        bytes[filled++] = m_ahead[m_taken++];
    }
    if (filled < RecordSize && m_aheadFailure) {
        std::rethrow_exception(std::exchange(m_aheadFailure, nullptr));
    }
    while (filled < RecordSize) {
        const ssize_t got = ::read(m_fd, bytes + filled, RecordSize - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw ioError(errno, true, m_path);
        }
        if (got == 0) {
            throw EInOutError(IoReadBeyondEnd, ioErrorMessage(IoReadBeyondEnd));
        }
        filled += static_cast<size_t>(got);
    }
    const uint32_t bits =
        uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    return static_cast<int32_t>(bits);
}

void RecordFile::close() {
    const int fd = std::exchange(m_fd, -1);
    // Linux releases the descriptor even when close reports EINTR; nothing was lost then.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        throw ioError(errno, false, m_path);
    }
}

}  // namespace graph
