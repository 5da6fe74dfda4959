// The failure of reading or writing a graph file: one Russian message that names the file and,
// where there is one, the line and what is wrong in it.
#pragma once

#include <string>

#include "errors/program_error.h"

namespace documents {

class FileError : public errors::ProgramError {
public:
    // line 0: the message is about the whole file.
    FileError(const std::string& message, int line) : errors::ProgramError(message), m_line(line) {}
    int line() const { return m_line; }

private:
    int m_line;
};

}  // namespace documents
