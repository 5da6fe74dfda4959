// The exchange file's record file: whole 4-byte little-endian records over one POSIX descriptor.
// Nothing is buffered, so every record is on disk when append returns; the file closes with it.
// Nothing blocks: a read or write that would wait (a FIFO at the name) is "I/O error 11". In a
// folder that group or others can write, a link at the name or anything but a regular file is
// "File access denied".
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace graph {

class RecordFile {
public:
    // Creates the file, or empties an existing one, for reading and writing (mode 0644 less umask).
    static RecordFile create(const std::string& path);
    // Opens an existing file for reading and writing; a missing one fails.
    static RecordFile openExisting(const std::string& path);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&&) = delete;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();  // closes quietly: a step that already failed keeps its own error

    // Writes one record; a short write is "Disk full". Throws EInOutError.
    void append(int32_t value);
    // Reads the next record; fewer than 4 bytes left is "Read beyond end of file". Throws EInOutError.
    int32_t next();
    // Reads the next `count` records, or as many as there are, in one go (one read for a
    // regular file); next() then takes them from memory. A read that fails is not thrown here
    // but by the next() that reaches it, so each record still fails where it would alone.
    void readAhead(size_t count);
    // Closes the file, reporting a failed close as EInOutError; the descriptor is released either way.
    void close();

private:
    RecordFile(int descriptor, std::string path) : m_fd(descriptor), m_path(std::move(path)) {}

    int m_fd;
    std::string m_path;
    std::vector<unsigned char> m_ahead;
    size_t m_taken = 0;
    std::exception_ptr m_aheadFailure;
};

}  // namespace graph
