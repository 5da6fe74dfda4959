// Kruskal's method step by step: every joinable edge in ascending order, accepted when it joins
// two components of the forest, rejected with the cycle it would close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

struct KruskalStep {
    Edge edge;
    bool accepted = false;
    std::vector<int> joinsA, joinsB;  // accepted: the components of a and of b, each ascending
    std::vector<int> cycle;           // rejected: the closed walk a … b a (first == last)
    std::vector<Edge> cycleEdges;     // rejected: the forest path from a to b, edge by edge
    int64_t totalAfter = 0;
    std::string sentence;
};

struct KruskalTrace {
    std::vector<Edge> order;         // joinable edges ascending by weight, then a, then b
    std::string orderSentence;       // says the order and how ties are taken
    std::vector<KruskalStep> steps;  // one per edge of `order`
    std::vector<Edge> treeEdges;     // accepted edges, in the order accepted
    int64_t total = 0;
    size_t completeAfter = 0;     // the steps up to the last accepted one: after them the
                                  // forest is complete; 0 without joinable edges
    std::string closingSentence;  // when it was complete; empty without joinable edges
};

// Every joinable edge is examined, also after the forest is complete, so that the student sees
// why each of the others is left out.
KruskalTrace traceKruskal(const TeachingGraph& graph);

}  // namespace teaching
