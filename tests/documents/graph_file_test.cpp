// Graph files on disk: reading refuses what is no graph file, writing is all or nothing.
#include "documents/graph_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "documents/file_error.h"
#include "scratch_folder.h"

namespace {

using documents::GraphDocument;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line of a test reads it.
void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives an empty string for a file that cannot be opened; callers compare with non-empty text, so
// that shows up as a failure.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// Turns a refusal into its text; "(read)" matches none of the expected messages and so marks a
// file that was wrongly accepted.
std::string messageOfRead(const std::string& path) {
    try {
        documents::readGraphFile(path);
    } catch (const documents::FileError& e) {
        return e.message();
    }
    return "(read)";
}

// Fills both halves and the diagonal because the tests compare whole documents, and a document
// that was read has its mirror cells set too.
GraphDocument pair(int32_t weight) {
    GraphDocument d;
    d.count = 2;
    d.weights[1][1] = d.weights[2][2] = graph::NoEdge;
    d.weights[1][2] = d.weights[2][1] = weight;
    return d;
}

// Serves both as input and as the exact output expected for pair(5), so it must keep the writer's
// spacing and line order.
const char* const PairText = "ОСТОВ 1\nВершин: 2\nВеса:\n- 5\n5 -\n";

// The CSV extension is matched in either case, and a name with another extension, such as c.txt,
// is read as the program's own format. For isCsvName the last extension decides, and a bare "csv"
// has none.
TEST(GraphFile, ChoosesTheReaderByTheExtension) {
    const ScratchFolder folder;
    put(folder.path() + "/a.ostov", PairText);
    put(folder.path() + "/b.CSV", "-;5\n5;-\n");
    put(folder.path() + "/c.txt", PairText);
    EXPECT_EQ(documents::readGraphFile(folder.path() + "/a.ostov"), pair(5));
    EXPECT_EQ(documents::readGraphFile(folder.path() + "/b.CSV"), pair(5));
    EXPECT_EQ(documents::readGraphFile(folder.path() + "/c.txt"), pair(5));
    EXPECT_TRUE(documents::isCsvName("x.Csv"));
    EXPECT_FALSE(documents::isCsvName("csv"));
    EXPECT_FALSE(documents::isCsvName("x.csv.ostov"));
}

// The pipe has no writer, so opening it for reading in the ordinary way would block; the reader
// has to refuse it by its kind or this test hangs.
TEST(GraphFile, RefusesWhatIsNoReadableGraphFile) {
    const ScratchFolder folder;
    const std::string dir = folder.path();
    ::mkdir((dir + "/folder.ostov").c_str(), 0755);
    ::mkfifo((dir + "/pipe.ostov").c_str(), 0644);
    // One byte over the limit: 1024 * 1024 + 1 = 1048577, the size quoted in the message.
    put(dir + "/big.ostov", std::string(1024 * 1024 + 1, '\n'));
    put(dir + "/bad.csv", "1,2\n");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir + "/missing.ostov", "Файл «" + dir + "/missing.ostov» не найден."},
        {dir + "/no/such/folder.ostov", "Файл «" + dir + "/no/such/folder.ostov» не найден."},
        {dir + "/folder.ostov", "Файл «" + dir + "/folder.ostov» — это папка, а не файл графа."},
        {dir + "/pipe.ostov",
         "Файл «" + dir + "/pipe.ostov» — не обычный файл; граф читается только из обычного файла."},
        {dir + "/big.ostov",
         "Файл «" + dir + "/big.ostov» больше 1 МиБ (1048577 байт); файл графа не бывает так велик."},
        {dir + "/bad.csv",
         "Файл «" + dir +
             "/bad.csv»: в первой строке 2 значения, значит, ожидалось 2 строки матрицы, найдено 1."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOfRead(c.path), c.message);
    }
}

TEST(GraphFile, WritesTheWholeTextUnderTheNameAndNothingElse) {
    const ScratchFolder folder;
    const std::string path = folder.path() + "/g.ostov";
    put(path, "old content");
    // Fixes the process-wide mask so that the expected mode does not depend on who runs the test:
    // 0666 without 022 gives 0644. The old mask is restored straight after the write.
    const mode_t mask = ::umask(022);
    documents::writeGraphFile(path, pair(5));
    ::umask(mask);
    EXPECT_EQ(contentOf(path), PairText);
    // A single name in the folder proves that the write left no temporary file beside the result.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"g.ostov"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // A replacement file left with a private mode such as 0600 would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    documents::writeGraphFile(folder.path() + "/m.csv", pair(-3));
    EXPECT_EQ(contentOf(folder.path() + "/m.csv"), "-;-3\n-3;-\n");
}

TEST(GraphFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const ScratchFolder folder;
    const std::string dir = folder.path();
    ::mkdir((dir + "/taken.ostov").c_str(), 0755);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir + "/none/g.ostov", "Файл «" + dir + "/none/g.ostov» не сохранён: нет такой папки."},
        {dir + "/taken.ostov", "Файл «" + dir + "/taken.ostov» не сохранён: на этом месте папка."},
    };
    for (const auto& c : cases) {
        try {
            documents::writeGraphFile(c.path, pair(5));
            ADD_FAILURE() << "written: " << c.path;
        } catch (const documents::FileError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // Neither failure may leave a temporary file, and the missing folder "none" must not be
    // created on the way.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"taken.ostov"});
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/taken.ostov"));
}

TEST(GraphFile, AWriteCutShortByTheFileSizeLimitKeepsTheOldFile) {
    // A child process lowers its own file size limit, so the text cannot be written in full;
    // root is not exempt from it, unlike from file modes.
    const ScratchFolder folder;
    const std::string path = folder.path() + "/g.ostov";
    put(path, "old content");
    // Resource limits belong to the whole process, and a lowered hard limit cannot in general be
    // raised again, so a child takes it and the test runner keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on the paths below, which skips the destructors and the
    // remaining tests that belong to the parent.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Ten bytes are used up by the five Cyrillic letters that open the text, two bytes each in
        // UTF-8. With SIGXFSZ ignored, the write beyond them returns an error instead of killing
        // the child.
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            documents::writeGraphFile(path, pair(5));
        } catch (const documents::FileError& e) {
            // A failed expectation in the child would not reach the parent's results, so the
            // verdict travels as the exit code.
            const bool right =
                e.message() == "Файл «" + path + "» не сохранён: превышен предел размера файла.";
            ::_exit(right ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written in full, 2: another message";
    EXPECT_EQ(contentOf(path), "old content");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"g.ostov"});
}

}  // namespace
