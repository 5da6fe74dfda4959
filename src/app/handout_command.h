// The process of a handout command: the arguments and the graphs read before Qt starts, Qt's
// offscreen platform chosen (no display is needed), the PDF made and written all or nothing, the
// outcome as the exit status.
#pragma once

#include <cstdio>
#include <vector>

#include "app/handout_options.h"
#include "documents/graph_document.h"

namespace app {

// The graphs the handout is about: the one of the graph file, or the variants in order. Throws
// documents::FileError or documents::ParameterError.
std::vector<documents::GraphDocument> handoutGraphs(const HandoutOptions& options);

// Lays the handout out and writes it; a failure goes to `errors` as one Russian line. Returns 0
// when the file is written, 1 when it cannot be (then nothing is left behind). Needs a
// QGuiApplication.
int writeHandout(const HandoutOptions& options, const std::vector<documents::GraphDocument>& graphs,
                 std::FILE* errors);

// The whole command for main() when asksForHandout: 0 after printing the usage or writing the
// file; 1 when the file cannot be written; 2 for arguments it refuses, a graph file that cannot be
// read or variants that cannot be made.
int runHandoutCommand(int argc, char** argv);

}  // namespace app
