// A spreadsheet's matrix as a graph: n lines of n fields, separated by commas or semicolons,
// "-" or an empty field for no edge; the half right of the diagonal counts, as in the grid.
#pragma once

#include <string>
#include <string_view>

#include "documents/graph_document.h"

namespace documents {

// The graph of a CSV file's bytes. The first line chooses the separator (a semicolon when it
// has one, else a comma); fields may stand in double quotes and between spaces; blank lines
// are skipped. Throws FileError naming `file` and the line: more than 1 MiB, bad UTF-8, no
// rows, more than 10 fields or rows, a row of another length, a field the integer conversion
// refuses.
GraphDocument parseCsvText(std::string_view bytes, const std::string& file);

// The matrix as CSV with semicolons, "-" for no edge; title, note and positions are not kept.
std::string formatCsvText(const GraphDocument& document);

}  // namespace documents
