// Clearing and drawing the two graph pictures: the given graph and the spanning tree.
#pragma once

#include <cstdint>

#include "graph/graph_state.h"

namespace drawing {

class Canvas;

// Paints both bitmaps white in full, the size taken from the source picture.
void clearPictures(Canvas& source, Canvas& tree);

// Draws the graph of one matrix over vertices 1..walkedCount(state): every edge (a, b) as a
// blue line with its weight on white cells at the label point, then every vertex as a lime
// square with its number. Leaves the canvas with brush lime, pen blue and the number size.
void drawGraph(Canvas& canvas, const graph::Matrix& matrix, const graph::GraphState& state);

// Clears both pictures, then draws WeightMatrix on the source and TreeMatrix on the tree.
void drawPictures(Canvas& source, Canvas& tree, const graph::GraphState& state);

// One coordinate of an edge's label point from the sum xa + xb + 4 (or ya + yb + 1): half the
// sum, an exact half going to the even neighbour (5 -> 2, 7 -> 4, -1 -> 0, -3 -> -2).
int labelCoordinate(int32_t sum);

}  // namespace drawing
