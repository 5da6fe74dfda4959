// Prim's growth step by step, with the window's own tie rule, and the reason for every step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

// Which part of the scan order decided between equally light candidates.
// FirstTreeVertex: a candidate of the same weight leaves a tree vertex with a larger number.
// FirstOutsideVertex: every candidate of the same weight leaves the same tree vertex, and the
// chosen one reaches the outside vertex with the smallest number.
enum class TieRule { None, FirstTreeVertex, FirstOutsideVertex };

struct PrimStep {
    std::vector<int> treeBefore;   // ascending
    std::vector<Edge> candidates;  // every joinable edge across the cut, in scan order (tree
                                   // vertex by number, then outside vertex by number)
    Edge chosen;
    int joined = 0;              // the outside end of the chosen edge: the vertex that joins
    std::vector<Edge> tiedWith;  // the other candidates of the chosen weight, in scan order
    TieRule rule = TieRule::None;
    std::vector<Edge> becameUseless;  // joinable edges from the joined vertex into the tree
                                      // (besides the chosen one): both ends now in the tree
    int64_t totalAfter = 0;
    std::string sentence;  // «Ребро 2–4 (вес 3) — самое лёгкое из 4 рёбер, …»
};

struct PrimTrace {
    int start = 1;
    std::vector<PrimStep> steps;
    std::vector<Edge> treeEdges;          // in the order joined
    std::vector<int> reached, unreached;  // ascending; reached includes start
    int64_t total = 0;
    std::vector<std::string> closingSentences;  // the finished tree, unreachable vertices, edges
                                                // of weight 100 to 899
};

// Grows the tree from `start` as the window grows it from vertex 1: each step takes the lightest
// joinable edge from a tree vertex a to an outside vertex b, the first in scan order on equal
// weights. From vertex 1 its edges are exactly those of graph::growTree. With n = 0 the trace is
// empty; otherwise a start outside 1..n throws std::invalid_argument.
PrimTrace tracePrim(const TeachingGraph& graph, int start = 1);

}  // namespace teaching
