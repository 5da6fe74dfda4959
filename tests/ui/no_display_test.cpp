// The program started where no display can be opened: one line on stderr saying so, status 1,
// no abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result {
    int status = -1;  // exit status, or 128 + the signal that ended it
    std::string errors;
};

// Runs the program with DISPLAY set to `display` (unset when nullopt) and no platform chosen.
Result runProgram(const std::optional<std::string>& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    if (display)
        env.push_back("DISPLAY=" + *display);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::string program = PROJECT1_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    Result result;
    char buffer[4096];
    ssize_t got;
    while ((got = read(err[0], buffer, sizeof buffer)) > 0)
        result.errors.append(buffer, static_cast<size_t>(got));
    close(err[0]);
    if (spawned != 0)
        return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

TEST(NoDisplay, OneLineOnStderrAndStatusOne) {
    const struct {
        const char* name;
        std::optional<std::string> display;
        const char* line;
    } rows[] = {
        {"unset", std::nullopt, "Project1: no display could be opened: DISPLAY is not set\n"},
        {"empty", "", "Project1: no display could be opened: DISPLAY is not set\n"},
        // No X server listens on display 4242 here (nor anywhere sensible).
        {"noServer", ":4242", "Project1: no display could be opened at DISPLAY=:4242\n"},
    };
    for (const auto& row : rows) {
        const Result result = runProgram(row.display);
        EXPECT_EQ(result.status, 1) << row.name;
        EXPECT_EQ(result.errors, row.line) << row.name;
    }
}

}  // namespace
