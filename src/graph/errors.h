// The program's failures: a refused integer conversion and a failed file operation.
// Each carries the exact message text that the error report shows.
#pragma once

#include <stdexcept>
#include <string>

namespace graph {

// A text that is not a valid integer: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file operation, with the error code that chose its message.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

} // namespace graph
