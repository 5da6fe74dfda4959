// Test executables that link the help's viewer open the help with it, in the test's own
// process, rather than loading libproject1_help.so as the program does.
#include <gtest/gtest.h>

#include "help/linked_help_viewer.h"

namespace {

class LinkedHelpViewer : public testing::Environment {
public:
    void SetUp() override { help::useHelpViewer(help::linkedHelpViewer); }
};

testing::Environment* const linked = testing::AddGlobalTestEnvironment(new LinkedHelpViewer);

}  // namespace
