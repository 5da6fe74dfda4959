// What the finished tree means: its weight, the components of a disconnected graph, the edges
// that can never join, and whether the minimum tree is the only one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

struct Component {
    std::vector<int> vertices;      // ascending
    int64_t total = 0;              // weight of its minimum spanning tree
    uint64_t minimumTreeCount = 1;  // how many minimum spanning trees it has, exactly
};

struct Swap {
    Edge out;  // an edge of the window's forest
    Edge in;   // a non-tree edge of the same weight that takes its place
};

struct Summary {
    int64_t total = 0;                  // the window's tree: Prim from vertex 1
    int64_t forestTotal = 0;            // the minimum spanning forest of every component
    std::vector<Component> components;  // of the joinable edges, ordered by smallest vertex
    std::vector<int> unreachedFromOne;
    std::vector<Edge> neverJoinable;  // weights 100..899, ascending by (a, b)
    std::vector<Edge> forest;         // the window's forest: Prim from vertex 1, then from the
                                      // smallest vertex of every component not yet reached
    std::vector<Edge> kruskalForest;  // Kruskal's forest, as its trace accepts the edges
    std::vector<Edge> windowOnly;     // edges of `forest` that Kruskal's lacks, ascending by (a, b)
    std::vector<Edge> kruskalOnly;    // and the other way round
    bool unique = true;               // whether the minimum spanning forest is unique
    uint64_t minimumTreeCount = 1;    // exact, by the matrix-tree theorem per weight class;
                                      // the product over the components
    std::optional<std::vector<Edge>> alternative;  // another minimum forest, when not unique
    std::optional<Swap> swap;                      // forest -> alternative by one exchange
    std::vector<std::string> sentences;            // Russian summary lines
};

Summary summarize(const TeachingGraph& graph);

}  // namespace teaching
