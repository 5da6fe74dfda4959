/*
 * Gives the graph tests real files and processes to work with: scratch folders, whole files read
 * and written as bytes, the byte image of records, and checks run in a forked child. A test
 * typically plants a file with writeBytes, runs a step and compares fileBytes with recordBytes.
 * The functions share no state of their own.
 */
#include "test_helpers.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace graph_test {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "graph-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // A test may have taken the owner's rights away, which would block the removal. The error
    // codes keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> recordBytes(const std::vector<int32_t>& records) {
    std::vector<uint8_t> bytes;
    for (const int32_t record : records) {
        const auto bits = static_cast<uint32_t>(record);
        // The record 999 is 0x3E7 and becomes E7 03 00 00, whatever the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
        }
    }
    return bytes;
}

int runInChild(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        int status = 99;
        try {
            status = check();
        } catch (...) {
            status = 98;
        }
        // _exit skips the exit handlers and buffered output the child inherited, which would
        // otherwise run or appear twice.
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int openDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

}  // namespace graph_test
