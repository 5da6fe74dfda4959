// Test executables that link the SVG writer save SVG pictures with it, in the test's own
// process, rather than loading libproject1_svg.so as the program does.
#include <gtest/gtest.h>

#include "teaching_window/svg_writer_library.h"

namespace {

class LinkedSvgRenderer : public testing::Environment {
public:
    void SetUp() override { teaching_window::useSvgRenderer(teaching_window::renderSvg); }
};

testing::Environment* const linked = testing::AddGlobalTestEnvironment(new LinkedSvgRenderer);

}  // namespace
