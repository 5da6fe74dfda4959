// The document of a weight grid as the window holds it: the count and the cell texts, read as the
// compute reads them (the half right of the diagonal counts, "-" is no edge).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "documents/graph_document.h"
#include "errors/program_error.h"

namespace documents {

// A grid that makes no graph file: a count outside 1..10.
class GridError : public errors::ProgramError {
public:
    using errors::ProgramError::ProgramError;
};

// The count and weights of the grid; cellText(c, r) gives cell (c, r). Cells (c, r) with c >= r
// are read and mirrored; "-" is graph::NoEdge, every other text goes through the integer
// conversion, which throws graph::EConvertError for a text that is no weight. Throws GridError
// for a count outside 1..10. Title, note, positions and variant are left empty.
GraphDocument documentFromGrid(int32_t count, const std::function<std::string(int, int)>& cellText);

}  // namespace documents
