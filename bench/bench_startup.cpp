// Start-up of the program against a bare Qt program with stock controls at the same places
// (bench_bare_window), each started as a fresh process by this launcher.
//
// The clock starts here, just before the child is spawned, so loading the executable and its
// libraries counts. Both children get the same preloaded frame probe (frame_probe.cpp), which
// reports the monotonic clock at the first finished frame, taken after the backing-store flush,
// and the peak resident memory until then. Runs come in pairs, the order alternating from pair
// to pair; each pair gives a ratio, and the medians and quartiles of the ratios are printed.
// The children inherit the environment: offscreen by default, or a display (xvfb-run -a ...).
//
//   bench_startup [--pairs=N]     N pairs, 21 by default
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double millis = 0;
    double mebibytes = 0;
};

long long monotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The children's environment: ours, with the probe preloaded and told where to report.
std::vector<std::string> childEnvironment(int reportFd) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0 && std::strncmp(*entry, "BENCH_FRAME_FD=", 15) != 0)
            entries.emplace_back(*entry);
    entries.push_back(std::string("LD_PRELOAD=") + FRAME_PROBE);
    entries.push_back("BENCH_FRAME_FD=" + std::to_string(reportFd));
    return entries;
}

bool runOnce(std::vector<std::string> command, Sample& sample) {
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    std::vector<std::string> environment = childEnvironment(channel[1]);
    std::vector<char*> arguments, variables;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    for (std::string& entry : environment) variables.push_back(entry.data());
    variables.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    pid_t child = 0;
    const long long start = monotonicNanos();
    const int spawned =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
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
    long long frame = 0;
    long kilobytes = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "%lld %ld", &frame, &kilobytes) != 2)
        return false;
    sample = {static_cast<double>(frame - start) / 1e6, static_cast<double>(kilobytes) / 1024};
    return true;
}

// The value at fraction q of the sorted values, interpolating between neighbours.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

void printRow(const char* name, const std::vector<double>& values, const char* format) {
    std::printf("%-28s", name);
    for (double q : {0.5, 0.25, 0.75}) std::printf(format, quantile(values, q));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 21;
    if (argc >= 2 && std::strncmp(argv[1], "--pairs=", 8) == 0)
        pairs = std::max(1, std::atoi(argv[1] + 8));
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform = std::getenv("QT_QPA_PLATFORM");
    // Qt warns on every start without a runtime folder; give the children one of their own.
    char runtime[] = "/tmp/bench-startup-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime))
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    const std::vector<std::string> program{PROGRAM};
    const std::vector<std::string> bare{BARE_WINDOW, BADGE};

    std::vector<double> programTime, bareTime, timeRatio, programMemory, bareMemory, memoryRatio;
    for (int pair = 0; pair < pairs; ++pair) {
        const bool programFirst = pair % 2 == 0;
        Sample first, second;
        if (!runOnce(programFirst ? program : bare, first) ||
            !runOnce(programFirst ? bare : program, second)) {
            std::fprintf(stderr, "bench_startup: a child failed in pair %d\n", pair + 1);
            return 1;
        }
        const Sample& ours = programFirst ? first : second;
        const Sample& theirs = programFirst ? second : first;
        programTime.push_back(ours.millis);
        bareTime.push_back(theirs.millis);
        timeRatio.push_back(ours.millis / theirs.millis);
        programMemory.push_back(ours.mebibytes);
        bareMemory.push_back(theirs.mebibytes);
        memoryRatio.push_back(ours.mebibytes / theirs.mebibytes);
    }
    std::printf("start-up, spawn to first finished frame: %d interleaved pairs, platform %s\n", pairs,
                platform && *platform ? platform : "xcb (DISPLAY)");
    std::printf("%-28s%10s%10s%10s\n", "", "median", "q1", "q3");
    printRow("Project1 time (ms)", programTime, "%10.2f");
    printRow("bare Qt program time (ms)", bareTime, "%10.2f");
    printRow("time ratio, per pair", timeRatio, "%10.3f");
    printRow("Project1 peak RSS (MiB)", programMemory, "%10.2f");
    printRow("bare Qt program RSS (MiB)", bareMemory, "%10.2f");
    printRow("memory ratio, per pair", memoryRatio, "%10.3f");
    if (std::strcmp(std::getenv("XDG_RUNTIME_DIR"), runtime) == 0)
        rmdir(runtime);
    return 0;
}
