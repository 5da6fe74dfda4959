#include "conversion.h"

#include <cstddef>

#include "errors.h"

namespace graph {

namespace {

[[noreturn]] void refuse(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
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

// The 32 bits of the hex digits from pos to the end; more than 8 significant digits refuse.
uint32_t readHex(const std::string& text, size_t pos) {
    if (pos >= text.size()) {
        refuse(text);
    }
    uint32_t bits = 0;
    int significant = 0;
    for (size_t i = pos; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) {
            refuse(text);
        }
        if (significant > 0 || digit != 0) {
            if (++significant > 8) {
                refuse(text);
            }
        }
        bits = (bits << 4) | static_cast<uint32_t>(digit);
    }
    return bits;
}

// The magnitude of the decimal digits from pos to the end, capped just above 2^31 so that any
// run of digits, however long, cannot overflow.
int64_t readDecimal(const std::string& text, size_t pos) {
    if (pos >= text.size()) {
        refuse(text);
    }
    constexpr int64_t cap = int64_t{1} << 32;
    int64_t magnitude = 0;
    for (size_t i = pos; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            refuse(text);
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > cap) {
            magnitude = cap;
        }
    }
    return magnitude;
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
    if (const size_t prefix = hexPrefixLength(text, pos); prefix > 0) {
        const uint32_t bits = readHex(text, pos + prefix);
        // Negating in unsigned arithmetic wraps as two's complement does: -$80000000 stays 2^31.
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    const int64_t magnitude = readDecimal(text, pos);
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        refuse(text);
    }
    return static_cast<int32_t>(value);
}

std::string intToStr(int32_t value) {
    return std::to_string(value);
}

}  // namespace graph
