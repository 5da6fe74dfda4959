// A file's bytes as numbered lines of checked UTF-8 text, shared by both readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

// The largest graph file read: 1 MiB.
inline constexpr size_t MaxFileSize = 1024 * 1024;

struct TextLine {
    int number = 0;         // 1-based
    std::string_view text;  // without the line break ("\n" or "\r\n")
};

// Splits `bytes` into lines after a leading byte order mark, if any. Throws FileError naming
// `file` for more than MaxFileSize bytes, for a line that is not valid UTF-8 and for a control
// character other than a tab. The views point into `bytes`.
std::vector<TextLine> splitLines(std::string_view bytes, const std::string& file);

// The text without spaces and tabs at both ends.
std::string_view trimmed(std::string_view text);
// The pieces of the text between runs of spaces and tabs.
std::vector<std::string_view> words(std::string_view text);

}  // namespace documents
