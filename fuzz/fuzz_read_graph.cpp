// libFuzzer target for both graph file readers over arbitrary bytes. The first input byte
// chooses the reader (even: the program's own format, odd: CSV); the rest is the file. Every
// input either is refused with a message that names the file, or gives a document within the
// format's bounds that the writer writes and the reader reads back equal.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "documents/csv_text.h"
#include "documents/file_error.h"
#include "documents/graph_text.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_read_graph: %s\n", what);
    std::abort();
}

void checkBounds(const documents::GraphDocument& d) {
    if (d.count < 1 || d.count > graph::MaxNodes) {
        fail("a count outside 1..10 was accepted");
    }
    for (int c = 1; c <= d.count; ++c) {
        for (int r = 1; r <= d.count; ++r) {
            if (d.weights[c][r] != d.weights[r][c]) {
                fail("the weights are not symmetric");
            }
        }
    }
    for (int c = 0; c <= graph::MaxNodes; ++c) {
        for (int r = 0; r <= graph::MaxNodes; ++r) {
            if ((c == 0 || r == 0 || c > d.count || r > d.count) && d.weights[c][r] != 0) {
                fail("a weight outside the count was written");
            }
        }
    }
    if (d.positions) {
        for (int v = 1; v <= d.count; ++v) {
            const documents::VertexPosition& p = (*d.positions)[v];
            if (p.x < 0 || p.x >= documents::PictureWidth || p.y < 0 || p.y >= documents::PictureHeight) {
                fail("a position off the picture was accepted");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool csv = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = csv ? "fuzz.csv" : "fuzz.ostov";
    documents::GraphDocument document;
    try {
        document = csv ? documents::parseCsvText(bytes, file) : documents::parseGraphText(bytes, file);
    } catch (const documents::FileError& error) {
        if (error.message().rfind("Файл «" + file + "»", 0) != 0) {
            fail("a message that does not name the file");
        }
        return 0;
    }
    checkBounds(document);
    const documents::GraphDocument back =
        csv ? documents::parseCsvText(documents::formatCsvText(document), file)
            : documents::parseGraphText(documents::formatGraphText(document), file);
    if (!(back == document)) {
        fail("the written document reads back different");
    }
    return 0;
}
