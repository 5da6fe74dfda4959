/*
 * Copies an open file into a folder through a hidden temporary file, which takes the final name
 * only if fstat saw the same state before and after the copy. copyOneVersion drives each try: it
 * has writeTemporary create, fill, sync and close the file, then renames it, retries or gives up.
 * Failures travel up as errno values in plain ints, 0 meaning success, and become text only in
 * copyOneVersion. All tries share the source descriptor and its offset, so copyBytes rewinds
 * first.
 */
#include "launcher_copy.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace launcher {

namespace {

bool writeFully(int fd, const char* buffer, size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, buffer, size);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A zero return sets no errno, so one is supplied; copyBytes might otherwise return 0
            // and report a short copy as complete.
            if (put == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        buffer += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::string failed(std::string what, int code) {
    what += ": ";
    what += std::strerror(code);
    return what;
}

// Makes a fresh file in the folder (never through a link planted there); its name in `name`.
int createTemporary(int folder, const std::string& copyName, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%ld.%d", static_cast<long>(::getpid()), attempt);
        // For copy "tool", process 4321 and the first attempt this gives ".tool.4321.0"; a
        // leftover of that name moves the next attempt to ".tool.4321.1".
        name = "." + copyName + suffix;
        const int fd =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes one copy into a fresh file and closes it; 0 or the error code, the file's name in
// `temporary` (empty when none was made).
int writeTemporary(int folder, const std::string& copyName, int source, mode_t mode,
                   const std::function<int(int, int)>& copy, std::string& temporary) {
    const int out = createTemporary(folder, copyName, temporary);
    if (out < 0) {
        // The name was filled in although no file was made; clearing it keeps copyOneVersion from
        // unlinking a file this call did not create.
        temporary.clear();
        return errno;
    }
    int failure = copy(source, out);
    // The umask can trim the mode given to openat, so fchmod sets it exactly. Syncing before the
    // rename keeps a crash from leaving the final name on unwritten data.
    if (failure == 0 && (::fchmod(out, mode) != 0 || ::fsync(out) != 0)) {
        failure = errno;
    }
    // close can be the first to report a lost write, but it must not hide an earlier failure.
    if (::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    return failure;
}

}  // namespace

ssize_t readFully(int fd, char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// The change time also catches a rewrite whose modification time was set back afterwards.
bool sameVersion(const struct stat& before, const struct stat& after) {
    return before.st_dev == after.st_dev && before.st_ino == after.st_ino &&
           before.st_size == after.st_size && sameTime(before.st_mtim, after.st_mtim) &&
           sameTime(before.st_ctim, after.st_ctim);
}

int copyBytes(int source, int out) {
    if (::lseek(source, 0, SEEK_SET) != 0) {
        return errno;
    }
    std::vector<char> buffer(1 << 16);
    for (;;) {
        // A 70000-byte file arrives as 65536, 4464 and then 0 bytes; the empty round writes
        // nothing and ends the loop.
        const ssize_t got = readFully(source, buffer.data(), buffer.size());
        if (got < 0 || !writeFully(out, buffer.data(), static_cast<size_t>(got))) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
    }
}

std::optional<std::string> copyOneVersion(int folder, const std::string& name, int source, mode_t mode,
                                          int tries, const std::function<int(int, int)>& copy) {
    // Past a file-size limit the write fails with EFBIG instead of ending the launcher.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &before);
    std::optional<std::string> refusal;
    // Leave this loop by break, not return, since the previous SIGXFSZ action is put back after
    // it.
    for (int attempt = 1;; ++attempt) {
        struct stat first {
        }, last{};
        std::string temporary;
        int failure = ::fstat(source, &first) != 0 ? errno : 0;
        if (failure == 0) {
            failure = writeTemporary(folder, name, source, mode, copy, temporary);
        }
        if (failure == 0 && ::fstat(source, &last) != 0) {
            failure = errno;
        }
        const bool oneVersion = failure == 0 && sameVersion(first, last);
        if (oneVersion && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
            failure = errno;
        }
        // After a successful rename the temporary name is gone, so only a failed or mixed copy is
        // unlinked.
        if (!temporary.empty() && (failure != 0 || !oneVersion)) {
            ::unlinkat(folder, temporary.c_str(), 0);
        }
        if (failure != 0) {
            refusal = failed("cannot write the copy", failure);
            break;
        }
        if (oneVersion) {
            break;
        }
        // With tries at 3, the pauses are 100 and 200 ms, and a third changed copy is refused
        // without another wait.
        if (attempt >= tries) {
            refusal =
                "the installed " + name + " changed while it was copied, " + std::to_string(tries) + " times";
            break;
        }
        // An install writing over the file is usually done within a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
    }
    ::sigaction(SIGXFSZ, &before, nullptr);
    return refusal;
}

}  // namespace launcher
