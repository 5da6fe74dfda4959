#include "graph/conversion.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

#include "graph/errors.h"

namespace graph {

namespace {

[[noreturn]] void refuse(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value", 1, text.size());
}

// Returns the length of a hex prefix at pos ("$", "x", "X", "0x", "0X"), or 0 when there is none.
size_t hexPrefixLength(const std::string& text, size_t pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const char c = text[pos];
    if (c == '$' || c == 'x' || c == 'X') {
        return 1;
    }
    if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        return 2;
    }
    return 0;
}

// The value of `digits` in `base` when they are nothing but digits of that base, at least one,
// and the value fits 32 bits: for hexadecimal digits, at most 8 significant ones.
std::optional<uint32_t> readDigits(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int32_t strToInt(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view rest = std::string_view(text).substr(pos);
    if (const size_t prefix = hexPrefixLength(text, pos); prefix > 0) {
        const std::optional<uint32_t> bits = readDigits(rest.substr(prefix), 16);
        if (!bits) {
            refuse(text);
        }
        // Negating in unsigned arithmetic wraps as two's complement does: -$80000000 stays 2^31.
        return static_cast<int32_t>(negative ? 0u - *bits : *bits);
    }
    const std::optional<uint32_t> magnitude = readDigits(rest, 10);
    const uint32_t largest = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (!magnitude || *magnitude > largest) {
        refuse(text);
    }
    return static_cast<int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::string intToStr(int32_t value) {
    return std::to_string(value);
}

}  // namespace graph
