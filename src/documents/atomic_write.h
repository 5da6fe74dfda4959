// Writing a file all or nothing: a temporary file beside it, every write checked, flushed to disk,
// then renamed over the name.
#pragma once

#include <string>

namespace documents {

// Replaces the file at `path` with `content` (mode 0644 less the umask). Throws FileError naming
// `path`; then the old file is unchanged and the temporary file is removed.
void writeWholeFile(const std::string& path, const std::string& content);

}  // namespace documents
