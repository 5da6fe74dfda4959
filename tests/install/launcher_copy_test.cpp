// The launcher's copy of an installed file is one version of it: a file rewritten while it is
// copied (as an install over an existing one does) is copied again, and one that keeps changing
// is not copied at all, leaving the old copy as it was and nothing else in the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "launcher_copy.h"

namespace {

// A folder of the test's own, removed with everything in it.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/launcher_copy_test.XXXXXX";
        m_path = ::mkdtemp(name);
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~Folder() {
        ::close(m_fd);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    int fd() const { return m_fd; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Every name in the folder, hidden ones too, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string m_path;
    int m_fd = -1;
};

void put(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string contentOf(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

// Rewrites the open file in place as an install does: from its start, truncated to the new
// bytes, with the modification time the install sets (that of the file it installs).
void rewriteInPlace(int fd, const std::string& bytes, time_t modified) {
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    const timespec times[2] = {{modified, 0}, {modified, 0}};
    ASSERT_EQ(::futimens(fd, times), 0);
}

TEST(LauncherCopy, AFileRewrittenWhileItIsCopiedIsCopiedAgainUntilOneVersionIsCopied) {
    const std::string old1(100000, 'a');
    const struct {
        const char* name;
        // The versions the install writes, one after each of the first copies.
        std::vector<std::string> rewrites;
        int copies;
        const char* content;  // the version copied in the end, by its first byte
    } rows[] = {
        {"unchanged", {}, 1, "a"},
        {"rewritten once, same size", {std::string(100000, 'b')}, 2, "b"},
        {"rewritten twice, growing", {std::string(150000, 'c'), std::string(200000, 'd')}, 3, "d"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Folder installed, user;
        put(installed.file("Project1"), old1);
        put(user.file("Project1"), "the copy of an earlier install");
        const int source = ::open(installed.file("Project1").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(source, 0);
        int copies = 0;
        const auto copy = [&](int from, int out) {
            const int result = launcher::copyBytes(from, out);
            if (copies < static_cast<int>(row.rewrites.size()))
                rewriteInPlace(from, row.rewrites[copies], 1000000000 + copies);
            ++copies;
            return result;
        };
        EXPECT_EQ(launcher::copyOneVersion(user.fd(), "Project1", source, 0755, 3, copy), std::nullopt);
        EXPECT_EQ(copies, row.copies);
        const std::string copied = contentOf(user.file("Project1"));
        EXPECT_EQ(copied, contentOf(installed.file("Project1"))) << "the copy is the version installed last";
        EXPECT_EQ(copied.substr(0, 1), row.content);
        EXPECT_EQ(user.names(), std::vector<std::string>{"Project1"}) << "no temporary file is left";
        struct stat status {};
        ASSERT_EQ(::stat(user.file("Project1").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0755u);
        ::close(source);
    }
}

TEST(LauncherCopy, AFileThatKeepsChangingIsNotCopiedAndTheOldCopyStays) {
    Folder installed, user;
    put(installed.file("Project1"), std::string(100000, 'a'));
    put(user.file("Project1"), "the copy of an earlier install");
    const int source = ::open(installed.file("Project1").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(source, 0);
    int copies = 0;
    const auto copy = [&](int from, int out) {
        const int result = launcher::copyBytes(from, out);
        // Half old, half new each time: what a reader in the middle of an install gets.
        rewriteInPlace(from, std::string(100000 + copies, static_cast<char>('b' + copies)),
                       1000000000 + copies);
        ++copies;
        return result;
    };
    EXPECT_EQ(launcher::copyOneVersion(user.fd(), "Project1", source, 0755, 3, copy),
              std::optional<std::string>("the installed Project1 changed while it was copied, 3 times"));
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(contentOf(user.file("Project1")), "the copy of an earlier install");
    EXPECT_EQ(user.names(), std::vector<std::string>{"Project1"}) << "no temporary file is left";
    ::close(source);
}

TEST(LauncherCopy, OneVersionMeansTheSameFileSizeModificationAndChangeTime) {
    struct stat base {};
    base.st_dev = 8;
    base.st_ino = 1234;
    base.st_size = 5000;
    base.st_mtim = {1700000000, 100};
    base.st_ctim = {1700000000, 200};
    base.st_atim = {1700000000, 300};
    const struct {
        const char* name;
        std::function<void(struct stat&)> change;
        bool same;
    } rows[] = {
        {"nothing", [](struct stat&) {}, true},
        {"only read since (access time)", [](struct stat& s) { s.st_atim.tv_sec += 5; }, true},
        {"another size", [](struct stat& s) { s.st_size += 1; }, false},
        {"modified a nanosecond later", [](struct stat& s) { s.st_mtim.tv_nsec += 1; }, false},
        {"modified a second later", [](struct stat& s) { s.st_mtim.tv_sec += 1; }, false},
        {"changed (permissions, times set back)", [](struct stat& s) { s.st_ctim.tv_nsec += 1; }, false},
        {"another file", [](struct stat& s) { s.st_ino += 1; }, false},
        {"another device", [](struct stat& s) { s.st_dev += 1; }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        struct stat after = base;
        row.change(after);
        EXPECT_EQ(launcher::sameVersion(base, after), row.same);
    }
}

TEST(LauncherCopy, AFailedWriteLeavesNothingNewAndSaysWhy) {
    Folder installed, user;
    put(installed.file("Project1"), std::string(1000, 'a'));
    put(user.file("Project1"), "the copy of an earlier install");
    const int source = ::open(installed.file("Project1").c_str(), O_RDONLY | O_CLOEXEC);
    const auto full = [](int, int) { return ENOSPC; };
    EXPECT_EQ(launcher::copyOneVersion(user.fd(), "Project1", source, 0755, 3, full),
              std::optional<std::string>("cannot write the copy: No space left on device"));
    EXPECT_EQ(contentOf(user.file("Project1")), "the copy of an earlier install");
    EXPECT_EQ(user.names(), std::vector<std::string>{"Project1"});
    ::close(source);
}

}  // namespace
