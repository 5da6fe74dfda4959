// The whole explanation of one computed graph in one call: both traces, the summary and the
// what-if of every drawn edge, as the teaching session holds them.
#pragma once

#include <vector>

#include "graph/graph_state.h"
#include "teaching/graph_view.h"
#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"
#include "teaching/summary.h"
#include "teaching/what_if.h"

namespace teaching {

struct Analysis {
    TeachingGraph graph;
    PrimTrace prim;  // from the start asked for; from vertex 1 it grows the window's own tree
    KruskalTrace kruskal;
    Summary summary;
    std::vector<WhatIf> whatIfs;  // one per drawn edge, in the order of graph.edges
};

// Prim grows from `start`; the summary and the what-ifs are always about the window's tree from
// vertex 1. Throws std::invalid_argument for a start outside 1..n of a graph with vertices.
Analysis analyse(const TeachingGraph& graph, int start = 1);
// From the state after a compute (NodeCount and WeightMatrix).
Analysis analyse(const graph::GraphState& state);

}  // namespace teaching
