/*
 * Builds the graphs the tests run on and works out the expected answers by independent means. Edge
 * lists and random draws become a symmetric WeightMatrix, which TeachingGraph::fromState turns
 * into the view under test. windowTree runs the program's own growth on a copy and reads the
 * result back as edges. The two oracles look at joinable edges alone: boostForest yields a total,
 * a component count and one tree, which uniqueByCycles then examines, while bruteForceForest
 * counts the minimum forests and borrows its component count from boostForest. Vertices run from
 * 1, and the random generator passed in is the one state that carries over between calls.
 */
#include "teaching_helpers.h"

#include <algorithm>
#include <bit>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>
#include <limits>
#include <numeric>
#include <sstream>

#include "graph/tree_growth.h"

namespace teaching_test {

// The fill has to come before the edges, or it would erase them. Pairs not listed stay NoEdge, and
// if a pair is listed twice the later weight wins. The ends of the edges must lie in 1..n.
graph::GraphState stateWith(int n, const std::vector<Edge>& edges) {
    graph::GraphState state;
    state.NodeCount = n;
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
            state.WeightMatrix[a][b] = graph::NoEdge;
        }
    }
    for (const Edge& e : edges) {
        state.WeightMatrix[e.a][e.b] = e.weight;
        state.WeightMatrix[e.b][e.a] = e.weight;
    }
    return state;
}

teaching::TeachingGraph graphWith(int n, const std::vector<Edge>& edges) {
    return teaching::TeachingGraph::fromState(stateWith(n, edges));
}

graph::GraphState randomState(std::mt19937& rng, int n) {
    // A pool per graph: a handful of weights makes ties the rule rather than the exception.
    std::uniform_int_distribution<int> poolSize(1, 6);
    // A drawn 0 becomes 1, since 0 would mean no edge, so the pool holds nonzero weights from -5
    // to 12.
    std::uniform_int_distribution<int32_t> small(-5, 12);
    std::vector<int32_t> pool(poolSize(rng));
    for (int32_t& w : pool) {
        w = small(rng);
        if (w == 0) {
            w = 1;
        }
    }
    // Out of 100 draws 18 give NoEdge, 4 give 0, 2 give 900, 6 a heavy edge, 2 the smallest
    // weight, 2 the heaviest joinable weight 99, and the remaining 66 a pool weight. Some branches
    // draw again, so changing a band alters all later graphs of the same seed.
    std::uniform_int_distribution<int> pick(0, 99);
    graph::GraphState state;
    state.NodeCount = n;
    for (int a = 1; a <= n; ++a) {
        // At -7 the diagonal is lighter than any pool weight, so a growth that read it as an edge
        // would be drawn to it.
        state.WeightMatrix[a][a] = pick(rng) < 50 ? 0 : -7;  // the diagonal is never an edge
        for (int b = a + 1; b <= n; ++b) {
            const int p = pick(rng);
            int32_t w;
            if (p < 18) {
                w = graph::NoEdge;
            } else if (p < 22) {
                w = 0;
            } else if (p < 24) {
                w = 900;
            } else if (p < 30) {
                w = 100 + pick(rng) * 8;  // 100..892: drawn, never joinable
            } else if (p < 32) {
                w = std::numeric_limits<int32_t>::min();
            } else if (p < 34) {
                w = 99;
            } else {
                w = pool[static_cast<size_t>(pick(rng)) % pool.size()];
            }
            state.WeightMatrix[a][b] = w;
            state.WeightMatrix[b][a] = w;
        }
    }
    return state;
}

std::vector<Edge> windowTree(const graph::GraphState& original, std::vector<int>* reached) {
    // growTree works on this copy, so the caller's state keeps its original contents and can be
    // grown again.
    graph::GraphState state = original;
    graph::growTree(state);
    const int n = graph::walkedCount(state);
    std::vector<Edge> out;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            // An entry of 0 means the pair is not in the tree, which is unambiguous because 0 is
            // never an edge's weight. Reading the upper half alone gives each edge once, with a <
            // b.
            if (state.TreeMatrix[a][b] != 0) {
                out.push_back(Edge{a, b, state.TreeMatrix[a][b]});
            }
        }
    }
    if (reached != nullptr) {
        reached->clear();
        for (int v = 1; v <= n; ++v) {
            if (state.InTree[v] == 1) {
                reached->push_back(v);
            }
        }
    }
    return out;
}

// Takes the state by value, so many weights can be tried on one state and each try starts from the
// original matrix. A weight of NoEdge removes the pair.
std::vector<Edge> windowTreeWith(graph::GraphState state, int a, int b, int32_t weight) {
    state.WeightMatrix[a][b] = weight;
    state.WeightMatrix[b][a] = weight;
    return windowTree(state);
}

// Matches the pair in either order and ignores the weight, since callers ask about an edge whose
// weight they have just changed.
bool containsPair(const std::vector<Edge>& edges, int a, int b) {
    return std::any_of(edges.begin(), edges.end(),
                       [&](const Edge& e) { return (e.a == a && e.b == b) || (e.a == b && e.b == a); });
}

std::vector<Edge> sorted(std::vector<Edge> edges) {
    std::sort(edges.begin(), edges.end(),
              [](const Edge& x, const Edge& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return edges;
}

std::string describe(const std::vector<Edge>& edges) {
    std::ostringstream out;
    for (const Edge& e : edges) {
        out << e.a << "-" << e.b << "(" << e.weight << ") ";
    }
    return out.str();
}

namespace {

std::vector<Edge> joinableEdges(const teaching::TeachingGraph& g) {
    return g.edgesOf(teaching::EdgeClass::Joinable);
}

int findRoot(std::vector<int>& parent, int v) {
    while (parent[v] != v) {
        // Points v at its grandparent and moves there, shortening the chain on the way. From 1 in
        // 1→2→3→4 it sets parent[1] to 3, goes to 3, then reaches the root 4. A root is its own
        // parent, so the parent array must start out that way.
        v = parent[v] = parent[parent[v]];
    }
    return v;
}

}  // namespace

ForestFacts boostForest(const teaching::TeachingGraph& g) {
    using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                             boost::property<boost::edge_weight_t, int64_t>>;
    BoostGraph bg(static_cast<size_t>(g.n));
    for (const Edge& e : joinableEdges(g)) {
        // Boost numbers its vertices from 0, so both ends shift down by one here and back up when
        // the tree is read.
        boost::add_edge(static_cast<size_t>(e.a - 1), static_cast<size_t>(e.b - 1), int64_t{e.weight}, bg);
    }
    std::vector<boost::graph_traits<BoostGraph>::edge_descriptor> tree;
    boost::kruskal_minimum_spanning_tree(bg, std::back_inserter(tree));
    ForestFacts facts;
    const auto weight = boost::get(boost::edge_weight, bg);
    for (const auto& e : tree) {
        facts.total += weight[e];
        const int u = static_cast<int>(boost::source(e, bg)) + 1;
        const int v = static_cast<int>(boost::target(e, bg)) + 1;
        // Boost may report the ends in either order; putting the smaller first lets uniqueByCycles
        // find these edges by equality with the graph's own.
        facts.tree.push_back(Edge{std::min(u, v), std::max(u, v), static_cast<int32_t>(weight[e])});
    }
    std::vector<int> component(static_cast<size_t>(g.n));
    // Isolated vertices count as components too. The empty graph is answered with 0 without
    // calling Boost on an empty array.
    facts.components = g.n == 0 ? 0 : boost::connected_components(bg, component.data());
    return facts;
}

namespace {

// The heaviest weight on the path from u to v in the forest, by depth-first search; false when
// there is no path.
bool pathMax(const std::vector<Edge>& tree, int u, int v, int from, int64_t best, int64_t& out) {
    // `out` is written just here, so it keeps its old value when no path is found.
    if (u == v) {
        out = best;
        return true;
    }
    for (const Edge& e : tree) {
        // 0 marks an edge that does not touch u, which works because vertices start at 1; the
        // first call passes 0 as `from` for the same reason. Refusing to step straight back is
        // enough to end the search, as a forest has no cycles.
        const int next = e.a == u ? e.b : (e.b == u ? e.a : 0);
        if (next != 0 && next != from && pathMax(tree, next, v, u, std::max(best, int64_t{e.weight}), out)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The tree must be a minimum forest of g. In the triangle 1-2 (1), 1-3 (3), 2-3 (3) with tree 1-2,
// 1-3, the path from 2 to 3 has heaviest edge 3, equal to the edge left out, so the two can be
// exchanged. Were 2-3 to weigh 5, the exchange would cost 2 more.
bool uniqueByCycles(const teaching::TeachingGraph& g, const std::vector<Edge>& tree) {
    for (const Edge& e : joinableEdges(g)) {
        if (std::find(tree.begin(), tree.end(), e) != tree.end()) {
            continue;
        }
        int64_t heaviest = 0;
        if (pathMax(tree, e.a, e.b, 0, std::numeric_limits<int64_t>::min(), heaviest) &&
            heaviest == e.weight) {
            return false;
        }
    }
    return true;
}

ForestFacts bruteForceForest(const teaching::TeachingGraph& g) {
    const std::vector<Edge> edges = joinableEdges(g);
    ForestFacts facts;
    facts.components = boostForest(g).components;
    const int need = g.n - facts.components;
    const size_t m = edges.size();
    bool any = false;
    // Bit i of the mask selects edges[i]. The shift needs fewer than 32 edges, and the work
    // doubles with each one, so this suits graphs of about six vertices.
    for (uint32_t mask = 0; mask < (1u << m); ++mask) {
        if (std::popcount(mask) != need) {
            continue;
        }
        std::vector<int> parent(static_cast<size_t>(g.n) + 1);
        std::iota(parent.begin(), parent.end(), 0);
        bool acyclic = true;
        int64_t total = 0;
        for (size_t i = 0; i < m && acyclic; ++i) {
            if ((mask >> i & 1u) == 0) {
                continue;
            }
            const int ra = findRoot(parent, edges[i].a);
            const int rb = findRoot(parent, edges[i].b);
            acyclic = ra != rb;
            parent[ra] = rb;
            total += edges[i].weight;
        }
        if (!acyclic) {
            continue;
        }
        // need edges without a cycle over n vertices leave exactly `components` parts, which are
        // then the components themselves: a spanning forest.
        if (!any || total < facts.total) {
            // A lighter forest restarts the count, and the same forest is then counted below:
            // totals 7, 6, 6, 8 end with total 6 and count 2. The flag lets the first forest in
            // whatever its weight, because facts.total starts at 0. With no vertices the empty
            // mask gives count 1.
            facts.total = total;
            facts.minimumCount = 0;
            any = true;
        }
        facts.minimumCount += total == facts.total ? 1 : 0;
    }
    return facts;
}

}  // namespace teaching_test
