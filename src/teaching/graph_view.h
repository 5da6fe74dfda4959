// The graph as the main window holds it after a compute, in the form every explanation reads:
// the vertex count, the symmetric weight matrix and the list of drawn edges.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/graph_state.h"

namespace teaching {

// One undirected edge between vertices a < b (1-based) with its weight.
struct Edge {
    int a = 0;
    int b = 0;
    int32_t weight = 0;

    friend bool operator==(const Edge&, const Edge&) = default;
};

// An edge by its two vertices alone, the smaller first: what a student picks, whatever its weight.
struct EdgeKey {
    int a = 0;
    int b = 0;

    friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};

inline EdgeKey keyOf(const Edge& edge) {
    return edge.a < edge.b ? EdgeKey{edge.a, edge.b} : EdgeKey{edge.b, edge.a};
}

// Joinable: weight below 100 (negatives included), so it may join a tree.
// TooHeavy: weight from 100 to 899, drawn in the picture but never joined.
enum class EdgeClass { Joinable, TooHeavy };

struct TeachingGraph {
    int n = 0;                // walkedCount of the state: 0..10
    graph::Matrix weights{};  // [1..n][1..n], symmetric: the upper half mirrored, as the save step
                              // does; everything outside 1..n is 0
    std::vector<Edge> edges;  // every drawn edge (isEdge of the upper entry [a][b], a < b),
                              // ascending by (a, b); the diagonal is never an edge

    // From the state after a compute: NodeCount (clamped as every table walk clamps it) and
    // WeightMatrix. TreeMatrix and InTree are not read.
    static TeachingGraph fromState(const graph::GraphState& state);
    // From a count (clamped to 0..10) and a matrix; only the upper half [a][b], a < b, is read.
    static TeachingGraph fromMatrix(int n, const graph::Matrix& weights);

    EdgeClass classOf(const Edge& edge) const;
    // The drawn edges of one class, ascending by (a, b).
    std::vector<Edge> edgesOf(EdgeClass cls) const;
};

}  // namespace teaching
