// Graph files on disk: reading one whole (the program's own format, or CSV by its extension) and
// writing one all or nothing.
#pragma once

#include <string>

#include "documents/graph_document.h"

namespace documents {

// True for a name that ends in ".csv", in any letter case.
bool isCsvName(const std::string& path);

// The document in the file at `path`: CSV when isCsvName, else the program's own format.
// Throws FileError with a message naming `path`: the file cannot be opened or read, is no
// regular file, is larger than 1 MiB, or its content is refused by the reader.
GraphDocument readGraphFile(const std::string& path);

// Writes the document to `path` (CSV when isCsvName, else the program's own format) through a
// temporary file in the same folder, flushed to disk and renamed over the name: on success the
// file holds the whole text, on failure the old file, if any, is as it was and no temporary
// file is left. Throws FileError naming `path` and the reason.
void writeGraphFile(const std::string& path, const GraphDocument& document);

}  // namespace documents
