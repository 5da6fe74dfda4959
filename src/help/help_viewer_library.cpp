// The help's viewer as the program reaches it: libproject1_help.so, loaded on first use, unless
// a test or tool chose the linked one.
#include "help/help_viewer.h"
#include "on_demand/on_demand_library.h"

namespace help {

namespace {

using Entry = const HelpViewer* (*)();

const HelpViewer& (*chosen)() = nullptr;

const HelpViewer& loadedHelpViewer() {
    static const HelpViewer* viewer = nullptr;  // looked for again after a failure
    if (!viewer) {
        if (auto entry = reinterpret_cast<Entry>(
                on_demand::resolveOnDemand(QStringLiteral("libproject1_help.so"), "project1HelpViewer")))
            viewer = entry();
    }
    if (!viewer)
        failToOpen("не найдена библиотека справки libproject1_help.so.");
    return *viewer;
}

}  // namespace

const HelpViewer& helpViewer() {
    return chosen ? chosen() : loadedHelpViewer();
}

void useHelpViewer(const HelpViewer& (*viewer)()) {
    chosen = viewer;
}

}  // namespace help
