// The exchange file in hostile surroundings: objects that are no regular file at its name,
// links planted in a folder other users can write, the created file's mode, and the folder
// lock that keeps the program's own instances apart.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "graph/errors.h"
#include "graph/exchange_file.h"
#include "graph/exchange_lock.h"
#include "test_helpers.h"

namespace {

using graph::EInOutError;
using graph::ExchangeLock;
using graph::GraphState;
using graph_test::fileBytes;
using graph_test::MemoryGrid;
using graph_test::recordBytes;
using graph_test::ScratchDir;

// The default value stands for a step that ended without an error, which is what run returns when
// nothing was thrown.
struct Outcome {
    bool failed = false;
    std::string message;
};

// Turns a step's EInOutError into a value the tests can compare. Another kind of exception passes
// through and fails the test.
template <typename Step>
Outcome run(Step step) {
    try {
        step();
    } catch (const EInOutError& e) {
        return {true, e.what()};
    }
    return {};
}

// A two-vertex grid with weight 6 on its one edge.
struct TwoVertices {
    // Cells are addressed as (column, row), so the edge's weight stands in row 1, column 2, and
    // its mirror cell (1, 2) stays blank. A save of this grid is expected to give the records 999,
    // 6, 6, 999: "-" on the diagonal becomes 999 and the 6 appears in both halves.
    TwoVertices() {
        state.NodeCount = 2;
        grid.setCellText(1, 1, "-");
        grid.setCellText(2, 1, "6");
        grid.setCellText(2, 2, "-");
    }
    Outcome save(const std::string& path) {
        return run([&] { saveMatrix(state, grid, path); });
    }
    Outcome load(const std::string& path) {
        return run([&] { loadMatrix(state, grid, path); });
    }

    GraphState state;
    MemoryGrid grid;
};

// Leaves a socket file at path by binding to it. A failed ASSERT returns from this helper alone,
// so the calling test goes on with the failure recorded.
void makeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict bound keeps one byte for the closing zero: path.copy writes none, and the zeroed
    // address supplies it.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
    close(fd);  // the socket file stays
}

// One object planted at the exchange file's name, the mode of the folder around it, and the report
// expected from each step.
struct HostileCase {
    const char* name;
    // Applied after planting, so the object is made while the folder is still 0700.
    mode_t folderMode;
    // Puts something at `name` in `folder`; `elsewhere` is a private folder beside it.
    void (*plant)(const std::string& name, const std::string& elsewhere);
    const char* saveReport;  // nullptr: the save succeeds
    // Every case's load fails, so this has to hold a text; the test compares it without a null
    // check.
    const char* loadReport;
};

// GoogleTest finds this through the parameter's type and prints the case name in its reports
// instead of the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

// Eight bytes, while a save of the two-vertex grid makes sixteen, so a write through the link
// changes both length and content.
const std::vector<uint8_t> VictimBytes = {1, 2, 3, 4, 5, 6, 7, 8};

void fifo(const std::string& at, const std::string&) {
    ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
}
// The pipe lies in the private folder and just the link stands at the exchange name, so the step
// meets the pipe by following the link.
void linkToFifo(const std::string& at, const std::string& elsewhere) {
    ASSERT_EQ(mkfifo((elsewhere + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink((elsewhere + "/pipe").c_str(), at.c_str()), 0);
}
void socketFile(const std::string& at, const std::string&) {
    makeSocket(at);
}
void folder(const std::string& at, const std::string&) {
    ASSERT_EQ(mkdir(at.c_str(), 0700), 0);
}
// The link's target is a regular file with known bytes, which the test reads back after both
// steps.
void linkToVictim(const std::string& at, const std::string& elsewhere) {
    graph_test::writeBytes(elsewhere + "/victim", VictimBytes);
    ASSERT_EQ(symlink((elsewhere + "/victim").c_str(), at.c_str()), 0);
}
// The target is not created, so a save that followed the link with a creating open would make the
// file in the private folder.
void danglingLink(const std::string& at, const std::string& elsewhere) {
    ASSERT_EQ(symlink((elsewhere + "/victim").c_str(), at.c_str()), 0);
}

// In a 0700 folder the report depends on the kind of object. Once group or others may write the
// folder, each planted object is refused with the same text. The modes cover the write bits apart
// and together: 0703 gives others write, 0730 gives it to the group, 0777 to both, and 01777 shows
// that the sticky bit lifts nothing. On Linux error 11 is EAGAIN, a read that would wait, and
// error 6 is ENXIO, the answer to opening a socket file.
const HostileCase hostileCases[] = {
    // A pipe takes the save's records and drops them at close; the load's read would wait.
    {"FifoInPrivateFolder", 0700, fifo, nullptr, "I/O error 11"},
    {"LinkToFifoInPrivateFolder", 0700, linkToFifo, nullptr, "I/O error 11"},
    {"SocketInPrivateFolder", 0700, socketFile, "I/O error 6", "I/O error 6"},
    {"FolderInPrivateFolder", 0700, folder, "File access denied", "File access denied"},
    {"FifoInFolderOthersWrite", 01777, fifo, "File access denied", "File access denied"},
    {"LinkToFifoInFolderGroupWrites", 0770, linkToFifo, "File access denied", "File access denied"},
    {"FolderInFolderOthersWrite", 0703, folder, "File access denied", "File access denied"},
    {"LinkToFileInFolderOthersWrite", 0777, linkToVictim, "File access denied", "File access denied"},
    {"LinkToFileInFolderGroupWrites", 0730, linkToVictim, "File access denied", "File access denied"},
    {"DanglingLinkInFolderOthersWrite", 01777, danglingLink, "File access denied", "File access denied"},
};

class HostileObject : public testing::TestWithParam<HostileCase> {};

// Saves and then loads over the planted object, and checks both reports, the grid, the matrix and
// the link's target. The steps run in this process, so one that waited on the pipe would hang the
// test.
TEST_P(HostileObject, EndsInItsReportAndLeavesTheGrid) {
    const HostileCase& c = GetParam();
    ScratchDir root;
    const std::string shared = root.file("shared");
    const std::string elsewhere = root.file("private");
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    const std::string path = graph::exchangeFilePath(shared);
    c.plant(path, elsewhere);
    // The mode is set with chmod because the umask would strip bits from a mode given to mkdir.
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);

    TwoVertices graph;
    const Outcome saved = graph.save(path);
    EXPECT_EQ(saved.failed, c.saveReport != nullptr);
    if (c.saveReport != nullptr) {
        EXPECT_EQ(saved.message, c.saveReport);
    }
    const Outcome loaded = graph.load(path);
    EXPECT_TRUE(loaded.failed);
    EXPECT_EQ(loaded.message, c.loadReport);
    EXPECT_EQ(graph.grid.cellText(2, 1), "6");
    EXPECT_EQ(graph.grid.cellText(1, 1), "-") << "no record was loaded";
    // The matrix is compared with an all-zero one, so neither the save nor the failed load may
    // have stored a weight in it.
    EXPECT_EQ(graph.state.WeightMatrix, graph::Matrix{});

    struct stat info {};
    // The victim exists beforehand only in the linkToVictim cases; in the others lstat fails and
    // there is nothing to compare.
    if (lstat((elsewhere + "/victim").c_str(), &info) == 0) {
        EXPECT_EQ(fileBytes(elsewhere + "/victim"), VictimBytes) << "the link's target was written";
    }
    // The cases hold plain function pointers, so the planting function itself tells which case
    // this is.
    if (c.plant == danglingLink) {
        EXPECT_NE(lstat((elsewhere + "/victim").c_str(), &info), 0) << "the save created the link's target";
    }
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(AtTheName, HostileObject, testing::ValuesIn(hostileCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

TEST(PrivateFolder, ALinkIsFollowedAsBefore) {
    ScratchDir root;
    graph_test::writeBytes(root.file("victim"), VictimBytes);
    ASSERT_EQ(symlink(root.file("victim").c_str(), root.file("in.krs").c_str()), 0);
    // None of these modes lets group or others write; read and search rights for them do not make
    // the folder count as shared.
    for (const mode_t mode : {0700, 0750, 0755}) {
        ASSERT_EQ(chmod(root.path().c_str(), mode), 0);
        TwoVertices graph;
        EXPECT_FALSE(graph.save(root.file("in.krs")).failed) << std::oct << mode;
        EXPECT_EQ(fileBytes(root.file("victim")), recordBytes({999, 6, 6, 999})) << std::oct << mode;
    }
}

// A folder everyone can write does not by itself stop the steps: the save creates a regular file
// there and the load reads it back.
TEST(SharedFolder, ARegularFileIsSavedAndLoadedAsBefore) {
    ScratchDir root;
    ASSERT_EQ(chmod(root.path().c_str(), 01777), 0);
    TwoVertices graph;
    EXPECT_FALSE(graph.save(root.file("in.krs")).failed);
    EXPECT_FALSE(graph.load(root.file("in.krs")).failed);
    EXPECT_EQ(graph.state.WeightMatrix[1][2], 6);
    EXPECT_EQ(fileBytes(root.file("in.krs")), recordBytes({999, 6, 6, 999}));
}

TEST(CreatedFile, OthersCannotWriteItEvenUnderAnOpenUmask) {
    ScratchDir root;
    for (const mode_t mask : {000, 022, 077}) {
        // The mode counts only when the file is created, so each round has to start without one.
        // In the first round there is nothing to remove and the result is ignored.
        unlink(root.file("in.krs").c_str());
        // The umask belongs to the whole process. It is put back right after the save, before an
        // assertion can leave the test.
        const mode_t saved = umask(mask);
        TwoVertices graph;
        const Outcome got = graph.save(root.file("in.krs"));
        umask(saved);
        ASSERT_FALSE(got.failed);
        struct stat info {};
        ASSERT_EQ(stat(root.file("in.krs").c_str(), &info), 0);
        // The mask 07777 drops the file-type bits. Umasks 000 and 022 both leave 0644, and 077
        // leaves 0600; a file created with 0666 would show up as 0666 in the first round.
        EXPECT_EQ(info.st_mode & 07777, 0644 & ~mask) << "umask " << std::oct << mask;
    }
}

// Another holder of the folder lock: a separate open of the folder, as another instance has.
class OtherInstance {
public:
    // A flock lock belongs to the open file description, so this separate open conflicts with the
    // tested lock even inside one process.
    explicit OtherInstance(const std::string& folder)
        : m_fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OtherInstance() { close(m_fd); }
    // LOCK_NB makes a held lock return false at once instead of blocking the test.
    bool lock() { return flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void unlock() { flock(m_fd, LOCK_UN); }

private:
    int m_fd;
};

TEST(ExchangeLock, IsHeldUntilReleasedAndWritesNoFile) {
    ScratchDir root;
    OtherInstance other(root.path());
    {
        const ExchangeLock lock(root.path());
        EXPECT_FALSE(other.lock()) << "the folder is not locked";
    }
    EXPECT_TRUE(other.lock()) << "the lock outlived its holder";
    other.unlock();
    // An iterator over an empty folder equals the end iterator, so this states that the lock left
    // no entry behind.
    EXPECT_EQ(std::filesystem::directory_iterator(root.path()), std::filesystem::directory_iterator());
}

TEST(ExchangeLock, AnEmptyFolderNameLocksTheCurrentFolder) {
    ScratchDir root;
    ScratchDir elsewhere;
    // The current folder is shared by the whole process, so it is kept here and restored before
    // the scratch folder is removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    OtherInstance here(root.path());
    OtherInstance other(elsewhere.path());
    {
        const ExchangeLock lock("");
        EXPECT_FALSE(here.lock()) << "the current folder is not locked";
        // Locking a second folder successfully shows that the empty name did not lead to some
        // unrelated place.
        EXPECT_TRUE(other.lock()) << "another folder is locked instead";
        other.unlock();
    }
    EXPECT_TRUE(here.lock());
    here.unlock();
    std::filesystem::current_path(before);
    EXPECT_EQ(std::filesystem::directory_iterator(root.path()), std::filesystem::directory_iterator());
}

TEST(ExchangeLock, GivesUpWithTheFallbackWhenAnotherInstanceKeepsIt) {
    ScratchDir root;
    OtherInstance other(root.path());
    ASSERT_TRUE(other.lock());
    // The other holder never lets go, so the 30 ms limit runs out. Error 11 is EAGAIN on Linux,
    // the number flock gives for a lock held elsewhere.
    const Outcome got = run([&] { const ExchangeLock lock(root.path(), std::chrono::milliseconds(30)); });
    EXPECT_TRUE(got.failed);
    EXPECT_EQ(got.message, "I/O error 11");
}

TEST(ExchangeLock, WaitsForAnInstanceThatReleasesItInTime) {
    ScratchDir root;
    OtherInstance other(root.path());
    ASSERT_TRUE(other.lock());
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        other.unlock();
    });
    // The lock is released after about 50 ms, and the 30 s limit leaves ample room for a slow
    // machine.
    const Outcome got = run([&] { const ExchangeLock lock(root.path(), std::chrono::seconds(30)); });
    // The thread uses other, so it must end before that object is destroyed; a thread still
    // joinable at its destructor would end the program.
    release.join();
    EXPECT_FALSE(got.failed) << got.message;
}

TEST(ExchangeLock, AFolderThatCannotBeOpenedGetsTheSavesReport) {
    ScratchDir root;
    graph_test::writeBytes(root.file("plain"), {});
    // One name leads nowhere and the other to a regular file; both must give the text a save gives
    // for a bad folder in its path.
    for (const std::string& folder : {root.file("missing"), root.file("plain")}) {
        const Outcome got = run([&] { const ExchangeLock lock(folder); });
        EXPECT_TRUE(got.failed) << folder;
        EXPECT_EQ(got.message, "Invalid filename") << folder;
    }
}

}  // namespace
