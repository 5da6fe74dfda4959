// Start-up of the real window against a bare Qt window with the same kinds of controls.
//
// The time runs from just before the QApplication is created to the first finished frame:
// the moment control returns to the event loop after the first paint pass that reached the
// window (every widget of it painted and the backing store flushed). The resident memory is
// read from /proc/self/statm at that moment. Each figure comes from a fresh child process
// (this executable run again with --child=form or --child=bare), so neither variant inherits
// the other's warm caches or allocations; the runs alternate and the medians are printed.
//
//   bench_startup [--runs=N]     N children of each variant, 15 by default
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bare_window.h"
#include "help/help_resources.h"
#include "platform/fonts.h"
#include "ui/tform1.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Notices the first paint of any widget of the window; a posted call then runs once the
// whole paint pass, of which that event is the first part, has returned to the event loop.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, Clock::time_point start) : m_window(window), m_start(start) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_start);
        std::printf("%lld %ld\n", static_cast<long long>(elapsed.count()), residentKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget* m_window;
    Clock::time_point m_start;
    bool m_seen = false;
};

QByteArray badgeJpeg() {
    help::initHelpResources();
    QFile file(QStringLiteral(":/help/help_badge.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Started the way the program's main starts: application, window, shown maximized.
int runChild(bool realWindow, int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (realWindow) {
        platform::registerFontSubstitutes();
        window = std::make_unique<ui::TForm1>();
    } else {
        window = std::make_unique<bench::BareWindow>(badgeJpeg());
    }
    FirstFrame watcher(window.get(), start);
    window->showMaximized();
    return application.exec();
}

struct Sample {
    double micros = 0;
    double kilobytes = 0;
};

bool runOnce(const char* variant, Sample& sample) {
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::string self = "/proc/self/exe";
    std::string argument = std::string("--child=") + variant;
    char* arguments[] = {self.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long micros = 0;
    long kilobytes = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "%lld %ld", &micros, &kilobytes) != 2)
        return false;
    sample = {static_cast<double>(micros), static_cast<double>(kilobytes)};
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int runs) {
    std::vector<double> formTime, formMemory, bareTime, bareMemory;
    for (int round = 0; round < runs; ++round) {
        // Alternating which goes first evens out drifts of the machine during the run.
        const bool formFirst = round % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool form = formFirst == (k == 0);
            Sample sample;
            if (!runOnce(form ? "form" : "bare", sample)) {
                std::fprintf(stderr, "bench_startup: the %s child failed\n", form ? "form" : "bare");
                return 1;
            }
            (form ? formTime : bareTime).push_back(sample.micros);
            (form ? formMemory : bareMemory).push_back(sample.kilobytes);
        }
    }
    const double ft = median(formTime), bt = median(bareTime);
    const double fm = median(formMemory), bm = median(bareMemory);
    std::printf("start-up to first frame, medians of %d fresh processes each (platform %s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-22s %14s %14s\n", "", "time (ms)", "RSS (MiB)");
    std::printf("%-22s %14.2f %14.2f\n", "TForm1", ft / 1000, fm / 1024);
    std::printf("%-22s %14.2f %14.2f\n", "bare Qt window", bt / 1000, bm / 1024);
    std::printf("%-22s %14.3f %14.3f\n", "ratio TForm1 / bare", ft / bt, fm / bm);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr || *std::getenv("QT_QPA_PLATFORM") == '\0')
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc >= 2 && std::strncmp(argv[1], "--child=", 8) == 0)
        return runChild(std::strcmp(argv[1] + 8, "form") == 0, argc, argv);
    int runs = 15;
    if (argc >= 2 && std::strncmp(argv[1], "--runs=", 7) == 0)
        runs = std::max(1, std::atoi(argv[1] + 7));
    return runParent(runs);
}
