// Makes sure the help's embedded files (the compiled help and the badge) are registered:
// the help is a static library, so its resource initialiser must be called by name.
#pragma once

namespace help {

// Registers ":/help/help.qch" and ":/help/help_badge.jpg"; safe to call any number of times.
void initHelpResources();

}  // namespace help
