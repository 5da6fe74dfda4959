#include "teaching/summary.h"

#include <algorithm>

#include "teaching/forest.h"
#include "teaching/sentences.h"
#include "teaching/tree_count.h"
#include "teaching/window_growth.h"

namespace teaching {

namespace {

std::vector<Edge> kruskalOrder(std::vector<Edge> edges) {
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) {
        return x.weight != y.weight ? x.weight < y.weight : (x.a != y.a ? x.a < y.a : x.b < y.b);
    });
    return edges;
}

// The window's tree from vertex 1, then the same growth from the smallest vertex not yet
// reached, until every vertex is in some component.
void growForest(const TeachingGraph& g, Summary& s) {
    std::array<bool, graph::MaxNodes + 1> reached{};
    for (int start = 1; start <= g.n; ++start) {
        if (reached[start]) {
            continue;
        }
        const Growth grown = growWindowTree(g.weights, g.n, start);
        Component component;
        for (int v = 1; v <= g.n; ++v) {
            if (grown.reached[v]) {
                component.vertices.push_back(v);
                reached[v] = true;
            } else if (start == 1) {
                s.unreachedFromOne.push_back(v);
            }
        }
        component.total = grown.total;
        std::vector<Edge> inside;
        for (const Edge& e : g.edgesOf(EdgeClass::Joinable)) {
            if (grown.reached[e.a]) {
                inside.push_back(e);
            }
        }
        component.minimumTreeCount = countMinimumForests(g.n, inside);
        if (start == 1) {
            s.total = grown.total;
        }
        s.forestTotal += grown.total;
        s.forest.insert(s.forest.end(), grown.edges.begin(), grown.edges.end());
        s.components.push_back(std::move(component));
    }
}

// A minimum forest is unique exactly when no edge outside it weighs as much as the heaviest
// edge on the forest path between its ends; the first such edge, in Kruskal's order, gives the
// exchange, with the first path edge of its weight going out.
void findSwap(const TeachingGraph& g, Summary& s) {
    Forest forest(g.n);
    for (const Edge& e : s.forest) {
        forest.add(e);
    }
    for (const Edge& e : kruskalOrder(g.edgesOf(EdgeClass::Joinable))) {
        if (std::find(s.forest.begin(), s.forest.end(), e) != s.forest.end()) {
            continue;
        }
        for (const Edge& f : forest.pathEdges(e.a, e.b)) {
            if (f.weight == e.weight) {
                s.swap = Swap{f, e};
                std::vector<Edge> other = s.forest;
                std::replace(other.begin(), other.end(), f, e);
                s.alternative = std::move(other);
                return;
            }
        }
    }
}

// Kruskal's choice over the same edges and the edges in which it differs from the window's forest.
void compareWithKruskal(const TeachingGraph& g, Summary& s) {
    Forest forest(g.n);
    for (const Edge& e : kruskalOrder(g.edgesOf(EdgeClass::Joinable))) {
        if (!forest.connected(e.a, e.b)) {
            forest.add(e);
            s.kruskalForest.push_back(e);
        }
    }
    const auto missingFrom = [](const std::vector<Edge>& from, const std::vector<Edge>& other) {
        std::vector<Edge> out;
        for (const Edge& e : from) {
            if (std::find(other.begin(), other.end(), e) == other.end()) {
                out.push_back(e);
            }
        }
        std::sort(out.begin(), out.end(),
                  [](const Edge& x, const Edge& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
        return out;
    };
    s.windowOnly = missingFrom(s.forest, s.kruskalForest);
    s.kruskalOnly = missingFrom(s.kruskalForest, s.forest);
}

}  // namespace

Summary summarize(const TeachingGraph& g) {
    Summary s;
    s.neverJoinable = g.edgesOf(EdgeClass::TooHeavy);
    growForest(g, s);
    compareWithKruskal(g, s);
    s.minimumTreeCount = countMinimumForests(g.n, g.edgesOf(EdgeClass::Joinable));
    s.unique = s.minimumTreeCount == 1;
    if (!s.unique) {
        findSwap(g, s);
    }
    s.sentences = sentences::summary(s, g.n);
    return s;
}

}  // namespace teaching
