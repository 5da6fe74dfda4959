// The program's own graph file format (".ostov"), read strictly and written back, as text.
// docs/graph-files.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "documents/graph_document.h"

namespace documents {

// The document that the file's bytes hold. Throws FileError, its message naming `file` and the
// line: more than 1 MiB, bad UTF-8, another format or version, a count outside 1..10, a row of
// the wrong length, a weight the grid's integer conversion refuses, a position off the picture,
// a line the format does not know.
GraphDocument parseGraphText(std::string_view bytes, const std::string& file);

// The file's text for a document with a count of 1..10: parseGraphText reads it back equal.
std::string formatGraphText(const GraphDocument& document);

}  // namespace documents
