#include "help/help_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerHelpData() {
    Q_INIT_RESOURCE(help_data);
}

namespace help {

void initHelpResources() {
    static const bool registered = [] {
        registerHelpData();
        return true;
    }();
    (void)registered;
}

}  // namespace help
