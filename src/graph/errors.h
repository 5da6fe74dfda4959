// The program's failures: a refused integer conversion and a failed file operation.
// Each carries the exact message text that the error report shows.
#pragma once

#include <string>

#include "errors/program_error.h"

namespace graph {

// A text that is not a valid integer: "'<text>' is not a valid integer value".
class EConvertError : public errors::ProgramError {
public:
    using errors::ProgramError::ProgramError;
};

// A failed file operation, with the error code that chose its message.
class EInOutError : public errors::ProgramError {
public:
    EInOutError(int errorCode, const std::string& message)
        : errors::ProgramError(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

}  // namespace graph
