// The command line of handouts, made without a window: `--pdf OUT.pdf [--method M] FILE` for the
// walkthrough of a graph file, `--worksheets OUT.pdf --variants FIRST-LAST [--vertices N]
// [--property P]` for a class set of worksheets and keys, and `--help` for the usage.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/graph_document.h"
#include "paper/walkthrough_pages.h"

namespace app {

// A command line that asks for a handout in a way the program cannot follow; the message is
// Russian and says what to write instead.
// Caught where the command line is read, before Qt starts.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HandoutOptions {
    enum class Kind { Usage, Walkthrough, Worksheets } kind = Kind::Usage;
    std::string output;  // the PDF to write
    std::string input;   // the graph file of the walkthrough
    paper::Methods methods = paper::Methods::Prim;
    uint32_t first = 0, last = 0;  // the variants of the worksheets, both included
    documents::VariantParams params;
};

// The most variants one command makes.
inline constexpr uint32_t MaxVariantsAtOnce = 500;

// Whether the arguments (program name first) name a handout option, so that the program makes
// the handout instead of opening the window.
bool asksForHandout(const std::vector<std::string>& arguments);

// The options of a handout command line (program name first). Throws UsageError.
HandoutOptions parseHandoutOptions(const std::vector<std::string>& arguments);

// The usage, as `--help` prints it.
std::string handoutUsage();

}  // namespace app
