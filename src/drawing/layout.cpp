#include "drawing/layout.h"

#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "drawing/coordinates.h"

namespace drawing {

int32_t LayoutGenerator::RandomBelow(int32_t range) {
    LayoutSeed = LayoutSeed * 134775813u + 1u;  // unsigned arithmetic wraps mod 2^32 by definition
    const uint64_t product = static_cast<uint64_t>(LayoutSeed) * static_cast<uint32_t>(range);
    return static_cast<int32_t>(product >> 32);
}

void randomLayout(graph::GraphState& state, LayoutGenerator& generator) {
    const int32_t n = graph::walkedCount(state);
    for (int32_t v = 1; v <= n; ++v) {
        state.VertexX[v] = generator.RandomBelow(470);
        state.VertexY[v] = generator.RandomBelow(230);
    }
}

void placeByPress(graph::GraphState& state, Canvas& source, int32_t x, int32_t y) {
    // The tables hold MaxNodes positions; a press with no slot left is dropped whole, marker
    // included, so the picture never shows a spot that no vertex can occupy.
    if (state.PlaceIndex < 1 || state.PlaceIndex > graph::MaxNodes) {
        return;
    }
    state.VertexX[state.PlaceIndex] = x;
    state.VertexY[state.PlaceIndex] = y;
    ++state.PlaceIndex;
    source.setBrushColor(Lime);
    source.setPenColor(Blue);
    source.rectangle(shifted(x, -1), shifted(y, -1), shifted(x, 1), shifted(y, 1));
}

}  // namespace drawing
