// The help's folder goes and nothing crashes however the program ends with the help open and a
// search running: on SIGTERM, SIGINT and SIGHUP the event loop ends cleanly (status 128 + the
// signal), and exit() from inside the event loop (Qt's way out when the X connection breaks)
// leaves status 1 and no folder. Each path several times, as the faults came and went.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    int status = -1;  // exit status, or 128 + the signal that killed it
    std::string folder;
};

// Starts the child, reads the folder line, then sends `signal` (0: none) and waits for it.
ChildRun runChild(const char* mode, int signal) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Sanitizer reports must not look like the exit status expected of the path.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    const char* asan = getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":exitcode=86");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = HELP_EXIT_PATHS;
    std::string modeArg = mode;
    char* argv[] = {program.data(), modeArg.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    ChildRun run;
    FILE* lines = fdopen(out[0], "r");
    char buffer[4096] = {};
    if (fgets(buffer, sizeof buffer, lines) != nullptr) {
        run.folder = buffer;
        if (!run.folder.empty() && run.folder.back() == '\n')
            run.folder.pop_back();
    }
    if (signal != 0)
        kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    fclose(lines);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

bool exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

struct Path {
    const char* name;
    const char* mode;
    int signal;
    int status;
};

void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}

class HelpExitPath : public ::testing::TestWithParam<Path> {};

TEST_P(HelpExitPath, EndsCleanlyAndRemovesTheHelpFolder) {
    const Path& path = GetParam();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const ChildRun run = runChild(path.mode, path.signal);
        ASSERT_FALSE(run.folder.empty()) << "the help did not open";
        EXPECT_EQ(run.status, path.status);
        EXPECT_FALSE(exists(run.folder)) << run.folder << " was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, HelpExitPath,
                         ::testing::Values(Path{"sigterm", "signal", SIGTERM, 128 + SIGTERM},
                                           Path{"sigint", "signal", SIGINT, 128 + SIGINT},
                                           Path{"sighup", "signal", SIGHUP, 128 + SIGHUP},
                                           Path{"exitFromTheEventLoop", "exit", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
