// The library of example graphs, each teaching one point, with its title and note.
#pragma once

#include <string>
#include <vector>

#include "documents/graph_document.h"

namespace documents {

struct Example {
    std::string id;  // a stable name, such as "02-ties"
    GraphDocument document;
};

// Every example, read from the embedded files on first use, in the order of their names.
// A file that does not read is a defect of the build: it throws FileError.
const std::vector<Example>& examples();

// The example of that id, or nullptr.
const Example* findExample(const std::string& id);

}  // namespace documents
