// A growing forest over vertices 1..n: components by union-find, and the path between two
// vertices along its edges. Shared by the Kruskal trace, the summary and the what-if.
#pragma once

#include <array>
#include <vector>

#include "graph/graph_state.h"
#include "teaching/graph_view.h"

namespace teaching {

class Forest {
public:
    explicit Forest(int n);

    int root(int v) const;
    bool connected(int u, int v) const { return root(u) == root(v); }
    // The vertices of v's component, ascending.
    std::vector<int> component(int v) const;
    void add(const Edge& edge);
    // The vertices from u to v along the forest, both included; empty when not connected.
    std::vector<int> path(int u, int v) const;
    // The edges of that path, in walking order, each as a < b with its weight.
    std::vector<Edge> pathEdges(int u, int v) const;

private:
    int m_n;
    std::array<int, graph::MaxNodes + 1> m_parent{};
    std::array<std::array<int32_t, graph::MaxNodes + 1>, graph::MaxNodes + 1> m_weight{};
    std::array<std::array<bool, graph::MaxNodes + 1>, graph::MaxNodes + 1> m_adjacent{};
};

}  // namespace teaching
