// The file failures of the save and load steps, produced for real (also when run as root),
// and the errno mapping behind their codes and messages.
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "graph/errors.h"
#include "graph/exchange_file.h"
#include "graph/io_errors.h"
#include "test_helpers.h"

namespace {

using graph::EInOutError;
using graph::GraphState;
using graph_test::fileBytes;
using graph_test::MemoryGrid;
using graph_test::recordBytes;
using graph_test::runInChild;
using graph_test::ScratchDir;

// Lets one table or loop drive both directions through runStep.
enum class Step { Save, Load };

struct Outcome {
    bool failed = false;
    int code = 0;
    std::string message;
};

// Works on the caller's state and grid, so the caller can check afterwards what a failed step left
// in them. An exception other than EInOutError passes through.
Outcome runStep(Step step, const std::string& path, GraphState& state, MemoryGrid& grid) {
    try {
        step == Step::Save ? saveMatrix(state, grid, path) : loadMatrix(state, grid, path);
    } catch (const EInOutError& e) {
        return {true, e.ErrorCode, e.what()};
    }
    return {};
}

// For callers that need just the outcome: it runs the step on a throwaway two-vertex grid with "-"
// in every cell.
Outcome runStep(Step step, const std::string& path) {
    GraphState state;
    state.NodeCount = 2;
    MemoryGrid grid;
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 2; ++r) {
            grid.setCellText(c, r, "-");
        }
    }
    return runStep(step, path, state, grid);
}

// For a forked child: 0 when the step failed with exactly this code and message.
int childVerdict(const Outcome& got, int code, const std::string& message) {
    // The exit status tells which check failed: 1 for no failure at all, 2 for a wrong code, 3 for
    // a wrong message. An EXPECT in the child would record its failure in the child's copy of the
    // test state, where the parent never sees it.
    if (!got.failed) {
        return 1;
    }
    if (got.code != code) {
        return 2;
    }
    return got.message == message ? 0 : 3;
}

struct PathCase {
    const char* name;
    Step step;
    // Builds the obstacle inside the scratch folder and returns the path that runs into it.
    std::function<std::string(const ScratchDir&)> makePath;
    int code;
    const char* message;
};

// The parent folder is what is missing here, which gives code 3; a missing file in an existing
// folder gives 2 on load.
std::string missingFolder(const ScratchDir& dir) {
    return dir.file("missing/in.krs");
}

// A regular file stands where the path needs a folder, so the lookup fails with ENOTDIR.
std::string underAFile(const ScratchDir& dir) {
    graph_test::writeBytes(dir.file("plain"), {});
    return dir.file("plain/in.krs");
}

// A name of 300 characters is over the 255 bytes that common Linux file systems allow for one path
// component.
std::string tooLongName(const ScratchDir& dir) {
    return dir.file(std::string(300, 'n'));
}

std::string folderInItsPlace(const ScratchDir& dir) {
    mkdir(dir.file("in.krs").c_str(), 0755);
    return dir.file("in.krs");
}

// The relative target is resolved in the link's own folder, so the link points at itself and the
// lookup ends with ELOOP.
std::string symlinkLoop(const ScratchDir& dir) {
    symlink("in.krs", dir.file("in.krs").c_str());
    return dir.file("in.krs");
}

// Each obstacle is met by both steps and must give the same report in both. The symlink loop has
// no code of its own, so the errno value, 40 on Linux, serves as the code and appears in the
// message.
const PathCase pathCases[] = {
    {"SaveIntoMissingFolder", Step::Save, missingFolder, 3, "Invalid filename"},
    {"LoadFromMissingFolder", Step::Load, missingFolder, 3, "Invalid filename"},
    {"SaveUnderAPlainFile", Step::Save, underAFile, 3, "Invalid filename"},
    {"LoadUnderAPlainFile", Step::Load, underAFile, 3, "Invalid filename"},
    {"SaveWithTooLongName", Step::Save, tooLongName, 3, "Invalid filename"},
    {"LoadWithTooLongName", Step::Load, tooLongName, 3, "Invalid filename"},
    {"SaveOverAFolder", Step::Save, folderInItsPlace, 5, "File access denied"},
    {"LoadFromAFolder", Step::Load, folderInItsPlace, 5, "File access denied"},
    {"SaveThroughSymlinkLoop", Step::Save, symlinkLoop, ELOOP, "I/O error 40"},
    {"LoadThroughSymlinkLoop", Step::Load, symlinkLoop, ELOOP, "I/O error 40"},
};

class PathFailure : public testing::TestWithParam<PathCase> {};

// Runs one step against one obstacle and then compares the grid and the matrix with what they were
// before it.
TEST_P(PathFailure, FailsWithItsCodeAndMessageAndChangesNothing) {
    const PathCase& c = GetParam();
    ScratchDir dir;
    const std::string path = c.makePath(dir);
    GraphState state;
    state.NodeCount = 2;
    MemoryGrid grid;
    grid.setCellText(1, 2, "1");
    grid.setCellText(2, 1, "2");
    // MemoryGrid keeps each written cell, so comparing the whole map also catches a write to a
    // cell that was blank before.
    const MemoryGrid before = grid;

    const Outcome got = runStep(c.step, path, state, grid);
    EXPECT_TRUE(got.failed);
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.message, c.message);
    EXPECT_EQ(grid.cells, before.cells);
    EXPECT_EQ(state.WeightMatrix, graph::Matrix{});
}

INSTANTIATE_TEST_SUITE_P(Paths, PathFailure, testing::ValuesIn(pathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// Opening /dev/full succeeds and writing to it fails with ENOSPC, so the error comes after the
// open. CellValue still being 3, the first cell's value, shows that the error surfaced at that
// record and was not held back until later cells had been converted.
TEST(DiskFull, SaveToAFullDeviceFailsAtTheFirstRecord) {
    GraphState state;
    state.NodeCount = 2;
    MemoryGrid grid;
    grid.setCellText(1, 1, "3");
    grid.setCellText(2, 1, "4");
    grid.setCellText(1, 2, "9");

    const Outcome got = runStep(Step::Save, "/dev/full", state, grid);
    EXPECT_TRUE(got.failed);
    EXPECT_EQ(got.code, 101);
    EXPECT_EQ(got.message, "Disk full");
    EXPECT_EQ(state.CellValue, 3);        // the first record was converted, then refused
    EXPECT_EQ(grid.cellText(1, 2), "9");  // the next cell was never visited
}

// A default state gives the save no record to write, so the device has nothing to refuse.
TEST(DiskFull, NothingToWriteIsNoFailure) {
    GraphState state;
    MemoryGrid grid;
    EXPECT_NO_THROW(saveMatrix(state, grid, "/dev/full"));
}

// Root passes every permission check, so the refusals are tried by a child running as nobody.
struct RefusedCase {
    const char* name;
    bool fileThere;  // a root-owned file of four records, readable and writable by root alone
    // With 0755 nobody can look names up but not create them; with 0700 even the lookup is
    // refused.
    mode_t folderMode;
    int saveCode;
    const char* saveMessage;
    int loadCode;
    const char* loadMessage;
};

// The last case is where the steps differ: the save may not create the file and gets 5, while the
// load can search the folder, finds no file and gets 2.
const RefusedCase refusedCases[] = {
    {"RootOwnedFileInAnOpenFolder", true, 0755, 5, "File access denied", 5, "File access denied"},
    {"RootOwnedClosedFolder", true, 0700, 5, "File access denied", 5, "File access denied"},
    {"NoFileInAFolderThatCannotBeWritten", false, 0755, 5, "File access denied", 2, "File not found"},
};

class RefusedAccess : public testing::TestWithParam<RefusedCase> {
protected:
    // Dropping root cannot be undone, so it happens in a child, and the parent keeps the rights it
    // needs for the next step and for cleaning up.
    int asNobody(Step step, int code, const std::string& message) {
        return runInChild([&] {
            // The user id must go last: once it is dropped, the process may no longer change its
            // groups. Status 10 marks a failed setup, apart from childVerdict's 1 to 3.
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
                return 10;
            }
            return childVerdict(runStep(step, path), code, message);
        });
    }

    ScratchDir dir;
    // Initialized from dir, so dir has to stay declared before it.
    std::string path = dir.file("in.krs");
};

TEST_P(RefusedAccess, BothStepsFailWithTheirMessageAndTheFileIsKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to drop to the unprivileged user";
    }
    const RefusedCase& c = GetParam();
    if (c.fileThere) {
        graph_test::writeBytes(path, recordBytes({1, 2, 3, 4}));
        // An explicit chmod, since the mode writeBytes leaves depends on the umask.
        chmod(path.c_str(), 0600);
    }
    // The scratch folder starts as 0700 from mkdtemp, so the 0755 cases have to be opened up here.
    chmod(dir.path().c_str(), c.folderMode);
    EXPECT_EQ(asNobody(Step::Save, c.saveCode, c.saveMessage), 0);
    EXPECT_EQ(asNobody(Step::Load, c.loadCode, c.loadMessage), 0);
    if (c.fileThere) {
        EXPECT_EQ(fileBytes(path), recordBytes({1, 2, 3, 4})) << "never truncated";
    } else {
        EXPECT_EQ(access(path.c_str(), F_OK), -1) << "no file made";
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedAccess, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

// Each step runs in its own child, so the lowered limit and the used-up descriptors vanish with it
// and the test process keeps its own.
TEST(TooManyOpenFiles, BothStepsReportItWhenNoDescriptorIsLeft) {
    ScratchDir dir;
    const std::string path = dir.file("in.krs");
    graph_test::writeBytes(path, recordBytes({1, 2, 3, 4}));
    for (const Step step : {Step::Save, Step::Load}) {
        SCOPED_TRACE(step == Step::Save ? "save" : "load");
        const int verdict = runInChild([&] {
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            // Lowering the soft limit to 32 makes the loop below end after a few opens.
            limit.rlim_cur = 32;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
                return 10;
            }
            // The descriptors are kept open on purpose; the loop stops when the next open fails.
            while (open("/dev/null", O_RDONLY) >= 0) {
            }
            // EMFILE confirms that this process's own limit was reached; another error would make
            // the verdict meaningless, so it gets its own status.
            if (errno != EMFILE) {
                return 11;
            }
            return childVerdict(runStep(step, path), 4, "Too many open files");
        });
        EXPECT_EQ(verdict, 0);
    }
    // A save that cannot open the file must not have emptied it either.
    EXPECT_EQ(fileBytes(path), recordBytes({1, 2, 3, 4}));
}

// Feeds errno values straight to ioError, which also reaches conditions that are hard to produce
// for real, such as a full system table or a device error.
TEST(IoErrorMapping, SystemErrorsBecomeTheirCodesAndMessages) {
    ScratchDir dir;
    // The file itself is never created; what exists is its folder. That is enough for ENOENT to
    // mean a missing file when existing is true.
    const std::string present = dir.file("in.krs");
    const std::string absentFolder = dir.file("nowhere/in.krs");
    const struct {
        const char* name;
        int errnoValue;
        // Tells ioError whether the file was expected to exist. ENOENT with true gives 2 if the
        // path's folder is there and 3 if it is not; with false it gives 3 even though the folder
        // exists.
        bool existing;
        std::string path;
        int code;
        std::string message;
    } cases[] = {
        {"missing file on load", ENOENT, true, present, 2, "File not found"},
        {"missing folder on load", ENOENT, true, absentFolder, 3, "Invalid filename"},
        {"missing folder on save", ENOENT, false, present, 3, "Invalid filename"},
        {"empty path", ENOENT, true, "", 3, "Invalid filename"},
        {"not a folder", ENOTDIR, true, present, 3, "Invalid filename"},
        {"name too long", ENAMETOOLONG, false, present, 3, "Invalid filename"},
        {"process table full", EMFILE, false, present, 4, "Too many open files"},
        {"system table full", ENFILE, true, present, 4, "Too many open files"},
        {"access", EACCES, false, present, 5, "File access denied"},
        {"permission", EPERM, false, present, 5, "File access denied"},
        {"read-only file system", EROFS, false, present, 5, "File access denied"},
        {"folder in place", EISDIR, true, present, 5, "File access denied"},
        {"no space", ENOSPC, false, present, 101, "Disk full"},
        {"quota", EDQUOT, false, present, 101, "Disk full"},
        {"device error", EIO, true, present, EIO, "I/O error 5"},
        {"busy text file", ETXTBSY, false, present, ETXTBSY, "I/O error 26"},
        {"symlink loop", ELOOP, true, present, ELOOP, "I/O error 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EInOutError e = graph::ioError(c.errnoValue, c.existing, c.path);
        EXPECT_EQ(e.ErrorCode, c.code);
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    // No errno value in the table leads to code 100, so its text is checked directly.
    EXPECT_EQ(graph::ioErrorMessage(100), "Read beyond end of file");
    EXPECT_EQ(graph::ioErrorMessage(101), "Disk full");
}

}  // namespace
