// Test executables that link the SVG writer save SVG pictures with it, in the test's own
// process, rather than loading libproject1_svg.so as the program does.
#include <gtest/gtest.h>

#include "teaching_window/svg_writer_library.h"

namespace {

class LinkedSvgWriter : public testing::Environment {
public:
    void SetUp() override { teaching_window::useSvgWriter(teaching_window::writeSvg); }
};

testing::Environment* const linked = testing::AddGlobalTestEnvironment(new LinkedSvgWriter);

}  // namespace
