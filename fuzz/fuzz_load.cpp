// libFuzzer target for the load step over arbitrary file contents and sizes.
// The first input byte chooses the vertex count (-2..12, past both ends of the walked range);
// the rest becomes the exchange file. Every outcome is checked against the records decoded here.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graph/errors.h"
#include "graph/exchange_file.h"
#include "graph/graph_state.h"
#include "memory_grid.h"

namespace {

constexpr int GridSize = graph::MaxNodes + 1;
constexpr const char* Untouched = "untouched";
constexpr int32_t Marker = 0x5A5A5A5A;  // what every matrix entry holds before the load

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_load: %s\n", what);
    std::abort();
}

// One scratch folder per process, so parallel fuzzing jobs never share a file. In memory
// (/dev/shm) where there is such a folder: on a disk, rewriting the truncated file on every run
// costs a flush each time (ext4 writes a file truncated and rewritten at once on close), which
// held the fuzzer to a few hundred runs a second.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm/fuzz_load.XXXXXX" : "/tmp/fuzz_load.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            fail("mkdtemp failed");
        }
        m_dir = pattern;
        m_path = graph::exchangeFilePath(m_dir);
    }
    ~ScratchFolder() {
        ::unlink(m_path.c_str());
        ::rmdir(m_dir.c_str());
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_dir;
    std::string m_path;
};

// A static object's destructor runs at exit, which is how libFuzzer ends a bounded run.
const ScratchFolder& scratch() {
    static const ScratchFolder folder;
    return folder;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail("cannot create the exchange file");
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::write(fd, data + done, size - done);
        if (got <= 0) {
            fail("cannot write the exchange file");
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
}

int32_t record(const uint8_t* bytes, size_t index) {
    const uint8_t* r = bytes + 4 * index;
    return static_cast<int32_t>(uint32_t{r[0]} | uint32_t{r[1]} << 8 | uint32_t{r[2]} << 16 |
                                uint32_t{r[3]} << 24);
}

std::string expectedText(int32_t value) {
    return value == graph::NoEdge ? "-" : std::to_string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int32_t count = static_cast<int32_t>(data[0] % 15) - 2;
    const uint8_t* content = data + 1;
    const size_t contentSize = size - 1;
    writeFile(scratch().path(), content, contentSize);

    graph::GraphState state;
    state.NodeCount = count;
    for (auto& row : state.WeightMatrix) {
        row.fill(Marker);
    }
    for (auto& row : state.TreeMatrix) {
        row.fill(Marker);
    }
    graph_test::MemoryGrid grid(Untouched);

    // Only 1..MaxNodes is ever walked; outside that the load must touch nothing.
    const int n = count < 0 ? 0 : (count > graph::MaxNodes ? graph::MaxNodes : count);
    const size_t wanted = static_cast<size_t>(n) * static_cast<size_t>(n);
    const size_t available = contentSize / 4;
    bool failed = false;
    try {
        graph::loadMatrix(state, grid, scratch().path());
    } catch (const graph::EInOutError& error) {
        if (error.ErrorCode != 100 || std::strcmp(error.what(), "Read beyond end of file") != 0) {
            fail("unexpected file failure");
        }
        failed = true;
    }
    if (failed != (available < wanted)) {
        fail(failed ? "a complete file was refused" : "a short file was accepted");
    }

    // Records are read column by column; those before the first missing one land, the rest not.
    const size_t loaded = failed ? available : wanted;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            const bool walked = i >= 1 && i <= n && j >= 1 && j <= n;
            const size_t index = walked ? static_cast<size_t>((i - 1) * n + (j - 1)) : 0;
            if (walked && index < loaded) {
                const int32_t value = record(content, index);
                if (state.WeightMatrix[i][j] != value) {
                    fail("WeightMatrix entry differs from its record");
                }
                if (grid.cellText(i, j) != expectedText(value)) {
                    fail("cell text differs from its record");
                }
            } else {
                if (state.WeightMatrix[i][j] != Marker) {
                    fail("WeightMatrix entry outside the loaded records changed");
                }
                if (grid.cellText(i, j) != Untouched) {
                    fail("cell outside the loaded records changed");
                }
            }
            if (state.TreeMatrix[i][j] != Marker) {
                fail("TreeMatrix changed");
            }
        }
    }
    // A cell written beyond the tables would escape the walk above.
    for (const auto& [cell, text] : grid.cells) {
        if (cell.first < 1 || cell.first > n || cell.second < 1 || cell.second > n) {
            fail("a cell outside the walked square was written");
        }
    }
    if (state.NodeCount != count) {
        fail("NodeCount changed");
    }
    return 0;
}
