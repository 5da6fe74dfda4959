// The two conversions between cell texts and numbers used throughout the program.
#pragma once

#include <cstdint>
#include <string>

namespace graph {

// Converts a text to a signed 32-bit integer: leading spaces (code 32 only), at most one sign,
// then decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X" (at most 8
// significant digits, read as two's complement), and nothing after the digits.
// Throws EConvertError("'<text>' is not a valid integer value") for every other text.
int32_t strToInt(const std::string& text);

// The shortest decimal text of a value: "-" for negatives, no "+", no leading zeros.
std::string intToStr(int32_t value);

}  // namespace graph
