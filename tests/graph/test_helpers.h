// Helpers for the graph tests: an in-memory weight grid, a scratch folder per test,
// the bytes of a file, and running a check in a forked child.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "memory_grid.h"

namespace graph_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::vector<uint8_t> fileBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The file image of the given records: 4 bytes each, least significant first.
std::vector<uint8_t> recordBytes(const std::vector<int32_t>& records);

// Runs check in a forked child and returns its exit status (or 128 + signal number).
int runInChild(const std::function<int()>& check);

// The number of descriptors this process has open.
int openDescriptorCount();

}  // namespace graph_test
