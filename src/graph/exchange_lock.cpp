#include "graph/exchange_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "graph/exchange_file.h"
#include "graph/io_errors.h"

namespace graph {

namespace {

// A save and load take well under a millisecond: the first retries come soon, later ones less
// often, so a waiting instance neither lags behind nor spins.
constexpr std::chrono::microseconds FirstPause{50};
constexpr std::chrono::microseconds LongestPause{1000};

int openFolder(const std::string& directory) {
    const std::string folder = directory.empty() ? std::string(".") : directory;
    int fd;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Reported as the save would report it: the file's path names the folder's trouble.
        throw ioError(errno, false, exchangeFilePath(directory));
    }
    return fd;
}

}  // namespace

ExchangeLock::ExchangeLock(const std::string& directory, std::chrono::milliseconds wait)
    : m_fd(openFolder(directory)) {
    // Polled rather than blocking, so the wait has a bound without a signal to break it.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::microseconds pause = FirstPause;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EINTR && (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)) {
            ::close(m_fd);
            throw ioError(error, false, exchangeFilePath(directory));
        }
        if (error == EWOULDBLOCK) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, LongestPause);
        }
    }
}

ExchangeLock::~ExchangeLock() {
    // Closing the only descriptor of this open file releases its lock.
    ::close(m_fd);
}

}  // namespace graph
