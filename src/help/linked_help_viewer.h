// The help viewer itself, for the library the program loads and for the tests and tools that
// link it (help::useHelpViewer(help::linkedHelpViewer)).
#pragma once

#include "help/help_viewer.h"

namespace help {

// The one viewer of this library; the first call registers the compiled help that lies in it.
const HelpViewer& linkedHelpViewer();

}  // namespace help
