// Two copies of the program computing in a loop in one folder: the folder lock keeps each
// save and its load together, so neither ever loads the other's weights or a truncated file.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

extern char** environ;

namespace {

pid_t startInstance(const std::string& folder, int instance, int computes) {
    std::vector<std::string> args = {EXCHANGE_RACE_CHILD, folder, std::to_string(instance),
                                     std::to_string(computes)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int exitStatus(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TwoInstancesInOneFolder, NeverLoadEachOthersWeights) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString();
    const pid_t first = startInstance(path, 1, 2000);
    const pid_t second = startInstance(path, 2, 2000);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(exitStatus(first), 0) << "the first instance loaded wrong weights or failed";
    EXPECT_EQ(exitStatus(second), 0) << "the second instance loaded wrong weights or failed";
}

}  // namespace
