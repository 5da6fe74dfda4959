// What-if per edge: how far one weight may change before the window's tree changes, with exact
// integer thresholds defined by the window's own growth and its tie rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

// TreeEdgeStaysUpTo: a tree edge; the tree keeps it at every weight up to `threshold` (no more
//   than 99) and drops it at every heavier one, where `partner` takes its place.
// BridgeStaysAlways: a tree edge without which its vertices cannot be reached; the tree keeps it
//   at every weight below 100 (`threshold` is 99).
// EntersBelow: an edge outside the tree; it joins at every weight below `threshold` (no more
//   than 100) and at no weight from `threshold` up; `partner` is the tree edge it replaces, or
//   none when it would reach vertices the tree cannot reach now.
// NeverEnters: an edge outside the tree that joins at no weight at all (both ends unreachable
//   from vertex 1, or even the smallest weight loses the tie); `threshold` is INT32_MIN.
// Weight 0 is no edge, so a threshold never names it: "below 0" and "below 1" are the same set
// of weights and are written as 0; a tree edge kept up to 0 is kept up to -1.
enum class WhatIfKind { TreeEdgeStaysUpTo, BridgeStaysAlways, EntersBelow, NeverEnters };

struct WhatIf {
    Edge edge;
    WhatIfKind kind = WhatIfKind::NeverEnters;
    int32_t threshold = 0;
    std::optional<Edge> partner;
    std::string sentence;
};

// For any drawn edge, found by its vertices (either order); its weight is taken from the graph.
// Throws std::invalid_argument when the graph has no such drawn edge.
WhatIf whatIf(const TeachingGraph& graph, const Edge& edge);
// One entry per drawn edge, in the order of graph.edges.
std::vector<WhatIf> whatIfAll(const TeachingGraph& graph);

}  // namespace teaching
