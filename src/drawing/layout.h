// Vertex placement: the fixed layout generator, the random layout and placement by press.
#pragma once

#include <cstdint>

#include "graph/graph_state.h"

namespace drawing {

class Canvas;

// The layout generator: a 32-bit linear congruential stream that starts at 0 and never reseeds.
struct LayoutGenerator {
    uint32_t LayoutSeed = 0;
    // Advances the seed (seed * 134775813 + 1 mod 2^32) and returns floor(seed * range / 2^32).
    int32_t RandomBelow(int32_t range);
};

// Gives vertices 1..NodeCount the positions (RandomBelow(470), RandomBelow(230)), x first.
void randomLayout(graph::GraphState& state, LayoutGenerator& generator);

// Places vertex PlaceIndex at (x, y), advances PlaceIndex and marks the spot with a 2 x 2 blue
// dot. A press beyond the tenth since the last reset is ignored.
void placeByPress(graph::GraphState& state, Canvas& source, int32_t x, int32_t y);

}  // namespace drawing
