// libFuzzer target for the integer conversion: arbitrary bytes as a cell text.
// A text that converts must survive the trip through its decimal text unchanged; a text that does
// not must be refused with exactly the message the error report shows. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graph/conversion.h"
#include "graph/errors.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_conversion: %s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

// The decimal text must be the shortest form, so a check of its shape catches a writer that
// pads, adds a plus sign or leading zeros even when the round trip would still hold.
bool isPlainDecimal(const std::string& decimal) {
    size_t pos = decimal.size() > 1 && decimal[0] == '-' ? 1 : 0;
    if (pos == decimal.size() || (decimal[pos] == '0' && decimal.size() > pos + 1)) {
        return false;
    }
    if (pos == 1 && decimal == "-0") {
        return false;
    }
    for (; pos < decimal.size(); ++pos) {
        if (decimal[pos] < '0' || decimal[pos] > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t value = 0;
    try {
        value = graph::strToInt(text);
    } catch (const graph::EConvertError& error) {
        if (error.message() != "'" + text + "' is not a valid integer value") {
            fail("wrong conversion message", text);
        }
        return 0;
    }
    const std::string decimal = graph::intToStr(value);
    if (!isPlainDecimal(decimal)) {
        fail("decimal text not in its shortest form", text);
    }
    try {
        if (graph::strToInt(decimal) != value) {
            fail("decimal text converts to another value", text);
        }
    } catch (const graph::EConvertError&) {
        fail("decimal text refused", text);
    }
    return 0;
}
