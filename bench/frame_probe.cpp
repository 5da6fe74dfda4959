// Preloaded into both programs that bench_startup starts (LD_PRELOAD), so each is measured the
// same way without a line of its own code. When the application object is made, it watches for
// the first paint of any widget; a call posted from there runs once that whole paint pass,
// backing-store flush included, has returned to the event loop: the first finished frame. It
// then writes the monotonic clock in nanoseconds and the peak resident memory in KiB (VmHWM)
// to the descriptor named by BENCH_FRAME_FD, and ends the process at once.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long peakResidentKilobytes() {
    long kilobytes = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                kilobytes = std::strtol(line + 6, nullptr, 10);
                break;
            }
        std::fclose(status);
    }
    return kilobytes;
}

class FirstFrame : public QObject {
public:
    explicit FirstFrame(int fd) : m_fd(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long nanos = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld %ld\n", nanos, peakResidentKilobytes());
        if (length > 0 && write(m_fd, line, static_cast<size_t>(length)) != length)
            std::fputs("frame_probe: could not report\n", stderr);
        // Ends here, so that neither the shutdown nor anything after the frame is counted.
        std::fflush(nullptr);
        _exit(0);
    }

    int m_fd;
    bool m_seen = false;
};

void watchFirstFrame() {
    const char* fd = std::getenv("BENCH_FRAME_FD");
    if (!fd || !*fd)
        return;
    auto* watcher = new FirstFrame(std::atoi(fd));
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
