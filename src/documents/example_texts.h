// The example graph files of resources/examples as the build embeds them.
#pragma once

#include <vector>

namespace documents {

struct ExampleText {
    const char* id;    // the file name without ".ostov"
    const char* text;  // the file's content
};

// In the order of the file names.
const std::vector<ExampleText>& exampleTexts();

}  // namespace documents
