// The program's own libraries that are loaded when first needed rather than at start-up (the
// help's, the SVG writer's), so that what they link (Qt Help, Qt SQL, Qt SVG) costs nothing
// until then: about 5 % of the instructions of a start (docs/performance.md). Each exports one
// entry point that gives the program its interface (help/help_viewer.h,
// teaching_window/svg_writer_library.h); the executable links neither implementation.
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace on_demand {

// Loads `fileName` from the first folder that has it with `symbol` in it and returns the
// symbol's address, or nullptr when none has. The folders, in order: beside the executable (the
// build tree, an installed program, and the launcher's copy in the user's own folder, which
// gets a copy of these libraries too); beside the file the program was started by; the folders
// `cmake --install` and the Debian package install the program into. A library once loaded is
// never unloaded, since code and objects of it may live as long as the program.
QFunctionPointer resolveOnDemand(const QString& fileName, const char* symbol);

}  // namespace on_demand
