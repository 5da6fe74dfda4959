/*
 * Grows Prim's tree from a start vertex and records why each edge was taken. tracePrim owns the
 * membership flags and calls scanStep until a scan finds no edge leaving the tree. scanStep only
 * reads the flags and returns a filled PrimStep; tracePrim then adds the running total and the
 * sentence, and marks the joined vertex before the next scan.
 */
#include "teaching/prim_trace.h"

#include <stdexcept>

#include "teaching/sentences.h"

namespace teaching {

namespace {

Edge undirected(int u, int v, int32_t w) {
    return u < v ? Edge{u, v, w} : Edge{v, u, w};
}

// Zero stands for no edge and is refused; negative weights pass.
bool joinable(int32_t w) {
    return w != 0 && w < graph::TreeBound;
}

// Keeps which end is in the tree, which undirected() loses by putting the smaller vertex first.
struct Oriented {
    int tree;
    int outside;
    int32_t weight;
};

// One step of the window's scan: tree vertices by number, then outside vertices by number, with
// a strict comparison, so the first of equal weights wins.
PrimStep scanStep(const TeachingGraph& g, const std::vector<bool>& inTree) {
    PrimStep step;
    std::vector<Oriented> cut;
    for (int a = 1; a <= g.n; ++a) {
        if (!inTree[a]) {
            continue;
        }
        step.treeBefore.push_back(a);
        for (int b = 1; b <= g.n; ++b) {
            if (!inTree[b] && joinable(g.weights[a][b])) {
                cut.push_back(Oriented{a, b, g.weights[a][b]});
            }
        }
    }
    if (cut.empty()) {
        return step;
    }
    size_t best = 0;
    for (size_t i = 1; i < cut.size(); ++i) {
        if (cut[i].weight < cut[best].weight) {
            best = i;
        }
    }
    const Oriented chosen = cut[best];
    step.chosen = undirected(chosen.tree, chosen.outside, chosen.weight);
    step.joined = chosen.outside;
    bool otherTreeVertex = false;
    for (size_t i = 0; i < cut.size(); ++i) {
        step.candidates.push_back(undirected(cut[i].tree, cut[i].outside, cut[i].weight));
        if (i != best && cut[i].weight == chosen.weight) {
            step.tiedWith.push_back(step.candidates.back());
            otherTreeVertex = otherTreeVertex || cut[i].tree != chosen.tree;
        }
    }
    // The first minimum wins, so a tie at another tree vertex has a larger one. With tree {1, 2}
    // and edges 1–4 and 2–3 both of weight 5, 1–4 is chosen by FirstTreeVertex.
    if (!step.tiedWith.empty()) {
        step.rule = otherTreeVertex ? TieRule::FirstTreeVertex : TieRule::FirstOutsideVertex;
    }
    for (int t : step.treeBefore) {
        if (t != chosen.tree && joinable(g.weights[t][chosen.outside])) {
            step.becameUseless.push_back(undirected(t, chosen.outside, g.weights[t][chosen.outside]));
        }
    }
    return step;
}

}  // namespace

PrimTrace tracePrim(const TeachingGraph& g, int start) {
    PrimTrace trace;
    trace.start = start;
    // Tested before the range check, since no start is valid when n is 0.
    if (g.n == 0) {
        trace.closingSentences = sentences::primClosing(trace, 0, {});
        return trace;
    }
    if (start < 1 || start > g.n) {
        throw std::invalid_argument("start vertex outside 1..n");
    }
    std::vector<bool> inTree(g.n + 1, false);
    inTree[start] = true;
    for (;;) {
        PrimStep step = scanStep(g, inTree);
        if (step.candidates.empty()) {
            break;
        }
        // The sentence describes the tree before the join. joined is read before the step is moved
        // away.
        trace.total += step.chosen.weight;
        step.totalAfter = trace.total;
        step.sentence = sentences::primStep(step, g.n);
        inTree[step.joined] = true;
        trace.treeEdges.push_back(step.chosen);
        trace.steps.push_back(std::move(step));
    }
    for (int v = 1; v <= g.n; ++v) {
        (inTree[v] ? trace.reached : trace.unreached).push_back(v);
    }
    // Comes last because it reads the finished edges, total and unreached list.
    trace.closingSentences = sentences::primClosing(trace, g.n, g.edgesOf(EdgeClass::TooHeavy));
    return trace;
}

}  // namespace teaching
