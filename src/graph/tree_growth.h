// Prim's growth of a minimum spanning tree from vertex 1 over WeightMatrix into TreeMatrix.
#pragma once

#include "graph/graph_state.h"

namespace graph {

// Clears TreeMatrix and InTree for vertices 1..n, marks vertex 1, then repeatedly joins the
// lightest entry [a][b] (a in the tree, b outside, entry not 0 and below TreeBound) found in
// scan order a = 1..n, b = 1..n with a strict comparison, so the first of equal weights wins.
// Writes both halves of each tree edge. Vertices that cannot be reached stay outside; nothing
// fails. n is walkedCount(state), so a count above MaxNodes walks the full tables only; with n of
// 0 or less only InTree[1] is set. The result-grid fill is the caller's next step.
void growTree(GraphState& state);

}  // namespace graph
