/*
 * Collects both traces, the summary and the what-ifs of one graph; only the Prim trace depends on
 * the start.
 */
#include "teaching/analysis.h"

namespace teaching {

Analysis analyse(const TeachingGraph& graph, int start) {
    Analysis out;
    out.graph = graph;
    out.prim = tracePrim(graph, start);
    out.kruskal = traceKruskal(graph);
    out.summary = summarize(graph);
    out.whatIfs = whatIfAll(graph);
    return out;
}

// Relies on the default start, vertex 1.
Analysis analyse(const graph::GraphState& state) {
    return analyse(TeachingGraph::fromState(state));
}

}  // namespace teaching
