#include "graph/tree_growth.h"

namespace graph {

namespace {

struct Candidate {
    int32_t a = 0;
    int32_t b = 0;
    int32_t weight = TreeBound;
    bool found = false;
};

// One search pass: the lightest entry from a tree vertex to an outside one, first in scan order.
Candidate findLightest(const GraphState& state, int32_t n) {
    Candidate best;
    for (int32_t a = 1; a <= n; ++a) {
        if (state.InTree[a] != 1) {
            continue;
        }
        for (int32_t b = 1; b <= n; ++b) {
            const int32_t e = state.WeightMatrix[a][b];
            if (isEdge(e) && state.InTree[b] != 1 && e < best.weight) {
                best = Candidate{a, b, e, true};
            }
        }
    }
    return best;
}

}  // namespace

void growTree(GraphState& state) {
    const int32_t n = walkedCount(state);
    // Start from a cleared tree so the result never shows edges of an earlier compute.
    clearTreeMatrix(state);
    for (int32_t v = 1; v <= n; ++v) {
        state.InTree[v] = 0;
    }
    state.InTree[1] = 1;
    for (Candidate c = findLightest(state, n); c.found; c = findLightest(state, n)) {
        state.TreeMatrix[c.a][c.b] = c.weight;
        state.TreeMatrix[c.b][c.a] = c.weight;
        state.InTree[c.b] = 1;
    }
}

}  // namespace graph
