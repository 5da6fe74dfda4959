// The program's own libraries that are loaded when first needed rather than at start-up (the
// help's, the SVG writer's), so that what they link (Qt Help, Qt SQL, Qt SVG) costs nothing
// until then.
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
