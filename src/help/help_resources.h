// Makes sure the help's badge, embedded in the program, is registered: the help is a static
// library, so its resource initialiser must be called by name. The compiled help goes with the
// help's own library (help_viewer.h).
#pragma once

namespace help {

// Registers ":/help/help_badge.jpg"; safe to call any number of times.
void initHelpResources();

}  // namespace help
