#include "teaching/what_if.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "teaching/forest.h"
#include "teaching/sentences.h"
#include "teaching/window_growth.h"

namespace teaching {

namespace {

constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

Forest forestOf(int n, const std::vector<Edge>& edges, const Edge& without) {
    Forest f(n);
    for (const Edge& e : edges) {
        if (!(e.a == without.a && e.b == without.b)) {
            f.add(e);
        }
    }
    return f;
}

struct Context {
    const TeachingGraph& g;
    Growth base;                  // the window's tree as the weights stand
    Forest tree;                  // the same, for its paths
    std::vector<Edge> ascending;  // joinable edges by weight, then a, then b

    explicit Context(const TeachingGraph& graph)
        : g(graph),
          base(growWindowTree(graph.weights, graph.n, 1)),
          tree(forestOf(graph.n, base.edges, Edge{})) {
        ascending = g.edgesOf(EdgeClass::Joinable);
        std::stable_sort(ascending.begin(), ascending.end(), [](const Edge& x, const Edge& y) {
            return x.weight != y.weight ? x.weight < y.weight : (x.a != y.a ? x.a < y.a : x.b < y.b);
        });
    }

    Growth grownWith(const Edge& e, int32_t weight) const {
        graph::Matrix m = g.weights;
        m[e.a][e.b] = weight;
        m[e.b][e.a] = weight;
        return growWindowTree(m, g.n, 1);
    }
};

bool crosses(const Edge& e, const Forest& cut, int side) {
    return cut.connected(e.a, side) != cut.connected(e.b, side);
}

// The least weight B such that a and b are joined by joinable edges of weight at most B without
// `e`: every other path between its ends has an edge at least that heavy. False when there is
// none, so that `e` is a bridge.
bool bottleneck(const Context& c, const Edge& e, int32_t& out) {
    Forest f(c.g.n);
    for (const Edge& x : c.ascending) {
        if (x.a == e.a && x.b == e.b) {
            continue;
        }
        if (!f.connected(x.a, x.b)) {
            f.add(x);
            if (f.connected(e.a, e.b)) {
                out = x.weight;
                return true;
            }
        }
    }
    return false;
}

// A tree edge: kept at every weight below B, dropped above it, and at B itself as the window's
// tie rule decides.
WhatIf treeEdge(const Context& c, const Edge& e) {
    WhatIf w{e, WhatIfKind::TreeEdgeStaysUpTo, 0, std::nullopt, {}};
    int32_t b = 0;
    if (!bottleneck(c, e, b)) {
        w.kind = WhatIfKind::BridgeStaysAlways;
        w.threshold = graph::TreeBound - 1;
        const Forest rest = forestOf(c.g.n, c.base.edges, e);
        w.sentence = sentences::whatIf(w, rest.component(rest.connected(1, e.a) ? e.b : e.a));
        return w;
    }
    const Growth atB = b == e.weight ? c.base : c.grownWith(e, b);
    const bool keptAtB = contains(atB, e.a, e.b);
    w.threshold = keptAtB ? b : b - 1;
    if (w.threshold == 0) {
        w.threshold = -1;  // 0 is no edge at all
    }
    const Growth atThreshold = keptAtB ? atB : c.grownWith(e, w.threshold);
    const Forest cut = forestOf(c.g.n, atThreshold.edges, e);
    // Above the threshold the edge is never chosen, so the tree is the one grown without it.
    for (const Edge& x : c.grownWith(e, 0).edges) {
        if (crosses(x, cut, e.a) &&
            (!w.partner ||
             std::tuple(x.weight, x.a, x.b) < std::tuple(w.partner->weight, w.partner->a, w.partner->b))) {
            w.partner = x;
        }
    }
    w.sentence = sentences::whatIf(w, {});
    return w;
}

// The tree edge by which the later of the two ends of `e` joined: the one the window chose in the
// step where `e` was a candidate too.
Edge lostTo(const Growth& base, const Edge& e) {
    std::array<bool, graph::MaxNodes + 1> seen{};
    seen[1] = true;
    for (const Edge& x : base.edges) {
        seen[seen[x.a] ? x.b : x.a] = true;
        if (seen[e.a] && seen[e.b]) {
            return x;
        }
    }
    return e;
}

// An edge outside the tree with both ends in it: it enters below the heaviest weight M on the
// tree path between its ends, and at M itself as the tie rule decides.
WhatIf outsideEdge(const Context& c, const Edge& e) {
    WhatIf w{e, WhatIfKind::EntersBelow, 0, std::nullopt, {}};
    const std::vector<Edge> path = c.tree.pathEdges(e.a, e.b);
    int32_t m = Lowest;
    for (const Edge& x : path) {
        m = std::max(m, x.weight);
    }
    const Growth atM = c.grownWith(e, m);
    const bool entersAtM = contains(atM, e.a, e.b);
    w.threshold = entersAtM ? m + 1 : m;
    if (w.threshold == 1) {
        w.threshold = 0;  // below 1 and below 0 are the same weights, 0 being no edge
    }
    if (w.threshold == Lowest) {
        w.kind = WhatIfKind::NeverEnters;
        w.partner = lostTo(c.base, e);
        w.sentence = sentences::whatIf(w, {});
        return w;
    }
    const Forest cut = forestOf(c.g.n, (entersAtM ? atM : c.grownWith(e, w.threshold - 1)).edges, e);
    for (const Edge& x : path) {
        if (crosses(x, cut, e.a) && (!w.partner || x.weight > w.partner->weight)) {
            w.partner = x;
        }
    }
    w.sentence = sentences::whatIf(w, {});
    return w;
}

WhatIf analyse(const Context& c, const Edge& e) {
    if (contains(c.base, e.a, e.b)) {
        return treeEdge(c, e);
    }
    const bool ra = c.base.reached[e.a];
    const bool rb = c.base.reached[e.b];
    if (ra && rb) {
        return outsideEdge(c, e);
    }
    WhatIf w{e, WhatIfKind::NeverEnters, Lowest, std::nullopt, {}};
    if (!ra && !rb) {
        w.sentence = sentences::whatIf(w, {e.a, e.b});
        return w;
    }
    // One end outside the tree: only an edge of weight 100 to 899 can be so, and below 100 it is
    // the one way into the vertices beyond it.
    w.kind = WhatIfKind::EntersBelow;
    w.threshold = graph::TreeBound;
    const Growth beyond = growWindowTree(c.g.weights, c.g.n, ra ? e.b : e.a);
    std::vector<int> vertices;
    for (int v = 1; v <= c.g.n; ++v) {
        if (beyond.reached[v]) {
            vertices.push_back(v);
        }
    }
    w.sentence = sentences::whatIf(w, vertices);
    return w;
}

}  // namespace

WhatIf whatIf(const TeachingGraph& g, const Edge& edge) {
    const int a = std::min(edge.a, edge.b);
    const int b = std::max(edge.a, edge.b);
    const auto found =
        std::find_if(g.edges.begin(), g.edges.end(), [&](const Edge& e) { return e.a == a && e.b == b; });
    if (found == g.edges.end()) {
        throw std::invalid_argument("no drawn edge between these vertices");
    }
    return analyse(Context(g), *found);
}

std::vector<WhatIf> whatIfAll(const TeachingGraph& g) {
    const Context c(g);
    std::vector<WhatIf> out;
    out.reserve(g.edges.size());
    for (const Edge& e : g.edges) {
        out.push_back(analyse(c, e));
    }
    return out;
}

}  // namespace teaching
