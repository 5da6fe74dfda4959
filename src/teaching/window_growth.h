// The window's growth as a quick function of a weight matrix, for the summary and the what-if,
// which grow the tree many times: O(n^2) per growth instead of the scan's O(n^3).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graph/graph_state.h"
#include "teaching/graph_view.h"

namespace teaching {

struct Growth {
    std::vector<Edge> edges;  // in the order joined, a < b
    std::array<bool, graph::MaxNodes + 1> reached{};
    int64_t total = 0;
};

// Grows from `start` over weights[1..n][1..n] with the window's rule: the joinable entry [a][b]
// (a inside, b outside) least by weight, then a, then b, which is exactly the first of the
// lightest in the window's scan. `start` must lie in 1..n.
Growth growWindowTree(const graph::Matrix& weights, int n, int start = 1);

bool contains(const Growth& growth, int a, int b);

}  // namespace teaching
