// The exact number of minimum spanning forests, by Kirchhoff's matrix-tree theorem applied to
// each weight class over the components that the lighter edges have already formed.
#pragma once

#include <cstdint>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

// `edges` are the joinable edges over vertices 1..n, in any order. The result is the product of
// the spanning-tree counts of every class's contracted pieces; for n <= 10 it stays below 10^9.
uint64_t countMinimumForests(int n, std::vector<Edge> edges);

}  // namespace teaching
