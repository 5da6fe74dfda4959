// Test executables that link the print preview show it in the test's own process, rather than
// loading libproject1_print.so as the program does.
#include <gtest/gtest.h>

#include "teaching_window/print_preview_library.h"

namespace {

class LinkedPrintPreview : public testing::Environment {
public:
    void SetUp() override { teaching_window::usePrintPreview(teaching_window::showPrintPreview); }
};

testing::Environment* const linked = testing::AddGlobalTestEnvironment(new LinkedPrintPreview);

}  // namespace
