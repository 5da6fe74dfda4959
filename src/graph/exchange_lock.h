// Keeps the program's instances that share a folder from truncating each other's exchange file:
// an advisory lock (flock) on the folder itself, held from the start of a save to the end of the
// load that follows. Other programs are not locked out, and no file is written for it.
#pragma once

#include <chrono>
#include <string>

namespace graph {

class ExchangeLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{1000};

    // Takes the lock on `directory` (the current directory when empty), waiting at most `wait`
    // while another instance holds it. Throws EInOutError: "I/O error 11" when the wait runs
    // out, and the exchange file's own message when the folder cannot be opened (a missing
    // folder is "Invalid filename", too many open files "Too many open files").
    explicit ExchangeLock(const std::string& directory, std::chrono::milliseconds wait = DefaultWait);
    ~ExchangeLock();  // releases the lock
    ExchangeLock(const ExchangeLock&) = delete;
    ExchangeLock& operator=(const ExchangeLock&) = delete;

private:
    int m_fd;
};

}  // namespace graph
