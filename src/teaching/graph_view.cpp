/*
 * Turns a weight matrix into the graph the explanations read. The upper half is mirrored downwards
 * and scanned row by row, which is what leaves the edge list ascending by (a, b); edgesOf filters
 * that list without disturbing its order.
 */
#include "teaching/graph_view.h"

namespace teaching {

TeachingGraph TeachingGraph::fromState(const graph::GraphState& state) {
    return fromMatrix(graph::walkedCount(state), state.WeightMatrix);
}

TeachingGraph TeachingGraph::fromMatrix(int n, const graph::Matrix& weights) {
    TeachingGraph g;
    g.n = n < 0 ? 0 : (n > graph::MaxNodes ? graph::MaxNodes : n);
    for (int a = 1; a <= g.n; ++a) {
        // The diagonal is copied but never tested as an edge, since b starts at a + 1.
        g.weights[a][a] = weights[a][a];
        for (int b = a + 1; b <= g.n; ++b) {
            const int32_t w = weights[a][b];
            g.weights[a][b] = w;
            g.weights[b][a] = w;
            if (graph::isEdge(w)) {
                g.edges.push_back(Edge{a, b, w});
            }
        }
    }
    return g;
}

EdgeClass TeachingGraph::classOf(const Edge& edge) const {
    return edge.weight < graph::TreeBound ? EdgeClass::Joinable : EdgeClass::TooHeavy;
}

std::vector<Edge> TeachingGraph::edgesOf(EdgeClass cls) const {
    std::vector<Edge> out;
    for (const Edge& e : edges) {
        if (classOf(e) == cls) {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace teaching
