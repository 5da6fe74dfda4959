// How failed system calls of the exchange file become EInOutError codes and message texts.
// Codes 2..5 name the file conditions, 100 and 101 a short read and a short write.
#pragma once

#include <string>

#include "graph/errors.h"

namespace graph {

inline constexpr int IoFileNotFound = 2;
inline constexpr int IoInvalidFilename = 3;
inline constexpr int IoTooManyOpenFiles = 4;
inline constexpr int IoAccessDenied = 5;
inline constexpr int IoReadBeyondEnd = 100;
inline constexpr int IoDiskFull = 101;

// The message text of one of the codes above ("I/O error <code>" for any other code).
std::string ioErrorMessage(int code);

// The exception for a failed system call on path. A missing file (ENOENT) is "File not found"
// only when the file was opened as an existing one and its directory exists; otherwise the path
// itself is wrong. An unnamed errno keeps the system's own number and always reads
// "I/O error <errno>", even where its number equals one of the codes above.
EInOutError ioError(int errnoValue, bool openingExisting, const std::string& path);

}  // namespace graph
