/*
 * Runs Kruskal's method over the joinable edges and records each decision with its sentence. The
 * forest holds just the edges accepted so far, so every step is explained against the state before
 * its own edge.
 */
#include "teaching/kruskal_trace.h"

#include <algorithm>

#include "teaching/forest.h"
#include "teaching/sentences.h"

namespace teaching {

KruskalTrace traceKruskal(const TeachingGraph& g) {
    KruskalTrace trace;
    trace.order = g.edgesOf(EdgeClass::Joinable);
    std::stable_sort(trace.order.begin(), trace.order.end(), [](const Edge& x, const Edge& y) {
        return x.weight != y.weight ? x.weight < y.weight : (x.a != y.a ? x.a < y.a : x.b < y.b);
    });
    trace.orderSentence = sentences::kruskalOrder(trace.order.size());
    Forest forest(g.n);
    for (const Edge& e : trace.order) {
        KruskalStep step;
        step.edge = e;
        step.accepted = !forest.connected(e.a, e.b);
        if (step.accepted) {
            // Both components are read before add merges them; afterwards the two lists would be
            // equal.
            step.joinsA = forest.component(e.a);
            step.joinsB = forest.component(e.b);
            forest.add(e);
            trace.treeEdges.push_back(e);
            trace.total += e.weight;
            trace.completeAfter = trace.steps.size() + 1;
        } else {
            // A rejected edge is not in the forest, so the path plus a return to a is the cycle it
            // would close.
            step.cycle = forest.path(e.a, e.b);
            step.cycle.push_back(e.a);
            step.cycleEdges = forest.pathEdges(e.a, e.b);
        }
        step.totalAfter = trace.total;
        step.sentence = sentences::kruskalStep(step);
        trace.steps.push_back(std::move(step));
    }
    trace.closingSentence = sentences::kruskalClosing(trace, g.n);
    return trace;
}

}  // namespace teaching
