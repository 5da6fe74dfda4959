// Clearing and drawing the two graph pictures: the given graph and the spanning tree.
#pragma once

#include "graph/graph_state.h"

namespace drawing {

class Canvas;

// Paints both bitmaps white in full, the size taken from the source picture.
void clearPictures(Canvas& source, Canvas& tree);

// Draws the graph of one matrix: every edge (a, b) as a blue line with its weight on white
// cells at the label point, then every vertex 1..n as a lime square with its number.
void drawGraph(Canvas& canvas, const graph::Matrix& matrix, const graph::GraphState& state);

// Label point of edge a-b: ((xa + xb + 4) / 2, (ya + yb + 1) / 2), halves to the even neighbour.
int labelCoordinate(int32_t sum);

} // namespace drawing
