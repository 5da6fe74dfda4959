// Helpers for the teaching tests: graphs from edge lists, seeded random graphs with many ties,
// the window's own tree by graph::growTree, and the oracles (Boost.Graph's Kruskal, brute force).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graph/graph_state.h"
#include "teaching/graph_view.h"

namespace teaching_test {

using teaching::Edge;

// A state of n vertices with each edge written into both halves, as after a compute.
graph::GraphState stateWith(int n, const std::vector<Edge>& edges);
teaching::TeachingGraph graphWith(int n, const std::vector<Edge>& edges);

// A symmetric random state of n vertices. Weights come from a small pool so that ties are
// common; some pairs are no edge (0, 999, 900), some too heavy (100..899), some negative, and
// now and then the most negative 32-bit value.
graph::GraphState randomState(std::mt19937& rng, int n);

// The window's tree: graph::growTree over a copy of the state, read back from TreeMatrix as
// edges a < b, ascending. `reached` gets InTree[1..n].
std::vector<Edge> windowTree(const graph::GraphState& state, std::vector<int>* reached = nullptr);
// The same after setting the one pair (a, b) to weight, both halves.
std::vector<Edge> windowTreeWith(graph::GraphState state, int a, int b, int32_t weight);
bool containsPair(const std::vector<Edge>& edges, int a, int b);

std::vector<Edge> sorted(std::vector<Edge> edges);
std::string describe(const std::vector<Edge>& edges);

// Oracles over the joinable edges (not 0, below 100).
struct ForestFacts {
    int64_t total = 0;          // least total of a spanning forest
    uint64_t minimumCount = 0;  // number of spanning forests with that total
    int components = 0;
    std::vector<Edge> tree;  // Boost's forest (empty from brute force)
};
// Boost.Graph's Kruskal: the least total and the components.
ForestFacts boostForest(const teaching::TeachingGraph& g);
// Whether Boost's forest is the only minimum one: no edge outside it weighs as much as the
// heaviest edge on the forest path between its ends.
bool uniqueByCycles(const teaching::TeachingGraph& g, const std::vector<Edge>& tree);
// Every subset of n - components edges that is a forest: the least total and how many reach it.
ForestFacts bruteForceForest(const teaching::TeachingGraph& g);

}  // namespace teaching_test
