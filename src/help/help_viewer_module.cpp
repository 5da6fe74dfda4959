// The one entry point of libproject1_help.so, which the program looks up by this unmangled name.
#include <QtGlobal>

#include "help/linked_help_viewer.h"

extern "C" Q_DECL_EXPORT const help::HelpViewer* project1HelpViewer() {
    return &help::linkedHelpViewer();
}
