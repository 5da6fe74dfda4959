// The tree growth over the edge-case graphs, repeated growths, and a cross-check of random
// graphs against Boost.Graph's Kruskal.
#include "graph/tree_growth.h"

#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using graph::GraphState;
using graph::growTree;
using graph::MaxNodes;

// One weight between vertices a and b, numbered from 1 as in the matrices.
struct Entry {
    int a;
    int b;
    int32_t weight;
};

struct GrowthCase {
    const char* name;
    int32_t n;
    std::vector<Entry> edges;     // written into both halves
    std::vector<Entry> oneSided;  // written into [a][b] only, after the edges
    std::vector<Entry> tree;      // expected tree edges (both halves); every other entry 0
    std::vector<int> joined;      // expected InTree[1..n] == 1
};

// Entries that are not listed keep the matrix's initial value. The one-sided entries come last so
// that they can overwrite one half of an edge.
GraphState stateWith(int32_t n, const std::vector<Entry>& edges, const std::vector<Entry>& oneSided) {
    GraphState state;
    state.NodeCount = n;
    for (const Entry& e : edges) {
        state.WeightMatrix[e.a][e.b] = e.weight;
        state.WeightMatrix[e.b][e.a] = e.weight;
    }
    for (const Entry& e : oneSided) {
        state.WeightMatrix[e.a][e.b] = e.weight;
    }
    return state;
}

// An edge joins below 100: 99 does, 100 does not, and neither does 0. Ties go to the
// lower-numbered tree vertex. In TreeVerticesScannedByNumber vertex 3 joins first (weight 1), then
// 2 (weight 2); vertex 4 is then 7 away from both and is joined through 2, although 3 has been in
// the tree longer. In OnlyTheTreeVertexRowIsRead the 5 at [2][1] does not help vertex 2, because
// the tree vertex's own entry [1][2] is 999.
const GrowthCase growthCases[] = {
    {"Disconnected", 4, {{1, 2, 3}, {3, 4, 1}}, {}, {{1, 2, 3}}, {1, 2}},
    {"HeavyWeightsNeverJoin", 4, {{1, 2, 100}, {1, 3, 899}, {2, 3, 5}, {1, 4, 99}}, {}, {{1, 4, 99}}, {1, 4}},
    {"ZeroAndNoEdgeNeverJoin", 4, {{1, 2, 0}, {1, 3, 999}, {1, 4, 900}, {2, 3, 1}}, {}, {}, {1}},
    {"NegativeBeforePositive", 3, {{1, 2, -5}, {1, 3, 1}, {2, 3, 1}}, {}, {{1, 2, -5}, {1, 3, 1}}, {1, 2, 3}},
    {"MostNegativeJoins",
     2,
     {{1, 2, std::numeric_limits<int32_t>::min()}},
     {},
     {{1, 2, std::numeric_limits<int32_t>::min()}},
     {1, 2}},
    {"TieAtOneTreeVertex", 3, {{1, 2, 5}, {1, 3, 5}, {2, 3, 5}}, {}, {{1, 2, 5}, {1, 3, 5}}, {1, 2, 3}},
    {"TieAtTwoTreeVertices", 3, {{1, 2, 1}, {1, 3, 3}, {2, 3, 3}}, {}, {{1, 2, 1}, {1, 3, 3}}, {1, 2, 3}},
    {"TreeVerticesScannedByNumber",
     4,
     {{1, 3, 1}, {1, 2, 2}, {2, 4, 7}, {3, 4, 7}},
     {},
     {{1, 3, 1}, {1, 2, 2}, {2, 4, 7}},
     {1, 2, 3, 4}},
    {"DiagonalIgnored", 2, {{1, 2, 50}}, {{1, 1, -100}, {2, 2, -100}}, {{1, 2, 50}}, {1, 2}},
    {"OnlyTheTreeVertexRowIsRead",
     3,
     {},
     {{1, 2, 999}, {2, 1, 5}, {1, 3, 4}, {3, 1, 999}},
     {{1, 3, 4}},
     {1, 3}},
    {"SingleVertex", 1, {}, {{1, 1, -3}}, {}, {1}},
    {"FullTenVertices",
     10,
     {{1, 2, 9},
      {2, 3, 8},
      {3, 4, 7},
      {4, 5, 6},
      {5, 6, 5},
      {6, 7, 4},
      {7, 8, 3},
      {8, 9, 2},
      {9, 10, 1},
      {1, 10, 50},
      {2, 9, 60}},
     {},
     {{1, 2, 9}, {2, 3, 8}, {3, 4, 7}, {4, 5, 6}, {5, 6, 5}, {6, 7, 4}, {7, 8, 3}, {8, 9, 2}, {9, 10, 1}},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

class GrowthTable : public testing::TestWithParam<GrowthCase> {};

// Compares the complete result within the count, so an extra edge or mark fails as surely as a
// missing one. Entries beyond the count are left to a separate test.
TEST_P(GrowthTable, JoinsExactlyTheExpectedEdges) {
    const GrowthCase& c = GetParam();
    GraphState state = stateWith(c.n, c.edges, c.oneSided);
    // An earlier tree must not survive the growth.
    for (int i = 1; i <= c.n; ++i) {
        for (int j = 1; j <= c.n; ++j) {
            // Neither 42 nor the full set of marks matches a case's expected tree, so a value left
            // standing shows up.
            state.TreeMatrix[i][j] = 42;
        }
        state.InTree[i] = 1;
    }
    // Starts as all zeros, so each entry not listed in the case's tree is expected to be 0.
    graph::Matrix expected{};
    for (const Entry& e : c.tree) {
        expected[e.a][e.b] = e.weight;
        expected[e.b][e.a] = e.weight;
    }
    // One slot more than the vertices, because they count from 1 and index 0 stays unused.
    std::vector<int> expectedJoined(MaxNodes + 1, 0);
    for (const int v : c.joined) {
        expectedJoined[v] = 1;
    }

    growTree(state);

    for (int i = 1; i <= c.n; ++i) {
        EXPECT_EQ(state.InTree[i], expectedJoined[i]) << "vertex " << i;
        for (int j = 1; j <= c.n; ++j) {
            EXPECT_EQ(state.TreeMatrix[i][j], expected[i][j]) << "entry [" << i << "][" << j << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, GrowthTable, testing::ValuesIn(growthCases),
                         [](const testing::TestParamInfo<GrowthCase>& info) { return info.param.name; });

// Fills the tables, index 0 included, with values a growth does not write here: marks become 0 or
// 1 and tree entries 0 or 1. The weights are 1 everywhere, so a growth that went past the count
// would find edges to join.
GraphState sentinelState(int32_t n) {
    GraphState state;
    state.NodeCount = n;
    for (int i = 0; i <= MaxNodes; ++i) {
        state.InTree[i] = 7;
        for (int j = 0; j <= MaxNodes; ++j) {
            state.TreeMatrix[i][j] = 77;
            state.WeightMatrix[i][j] = 1;
        }
    }
    return state;
}

TEST(Growth, CountZeroOrBelowOnlyMarksVertexOne) {
    // The lowest 32-bit value is included because arithmetic on the count, such as subtracting 1,
    // would overflow there.
    for (const int32_t n : {0, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(n);
        GraphState state = sentinelState(n);
        const GraphState before = state;
        growTree(state);
        EXPECT_EQ(state.InTree[1], 1);
        // The one expected change is undone so that the rest can be compared with the earlier
        // state as whole tables.
        state.InTree[1] = before.InTree[1];
        EXPECT_EQ(state.InTree, before.InTree);
        EXPECT_EQ(state.TreeMatrix, before.TreeMatrix);
    }
}

// With a count of 3 and weights of 1, vertex 1 takes both others: 2 joins first, and the tie for 3
// between vertices 1 and 2 goes to 1. Entry [2][3] must therefore have been cleared from 77 to 0.
TEST(Growth, LeavesEntriesOutsideTheCountAlone) {
    GraphState state = sentinelState(3);
    growTree(state);
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j) {
            if (i > 3 || j > 3) {
                EXPECT_EQ(state.TreeMatrix[i][j], 77) << "entry [" << i << "][" << j << "]";
            }
        }
        if (i > 3) {
            EXPECT_EQ(state.InTree[i], 7) << "vertex " << i;
        }
    }
    EXPECT_EQ(state.TreeMatrix[1][2], 1);
    EXPECT_EQ(state.TreeMatrix[1][3], 1);
    EXPECT_EQ(state.TreeMatrix[2][3], 0);
}

// A count beyond the tables must give the same result as a count of MaxNodes. The comparison
// covers index 0 as well, which has to keep its sentinels.
TEST(Growth, CountAboveCapacityWalksTheTablesOnly) {
    GraphState capped = sentinelState(MaxNodes);
    growTree(capped);
    // One past the capacity catches a bound that is off by one; 1000 would run far outside the
    // tables if the count were used as it stands.
    for (const int32_t n : {MaxNodes + 1, 1000}) {
        GraphState state = sentinelState(n);
        growTree(state);
        EXPECT_EQ(state.TreeMatrix, capped.TreeMatrix) << n;
        EXPECT_EQ(state.InTree, capped.InTree) << n;
    }
}

TEST(Growth, RepeatedGrowthChangesNothing) {
    // Several edges tie at 4, so the second growth also has to settle the ties as the first did.
    // Vertex 5 hangs on vertex 4 alone, by an edge of 60, and is reached last.
    GraphState state = stateWith(5, {{1, 2, 4}, {2, 3, -2}, {3, 4, 4}, {1, 4, 4}, {4, 5, 60}}, {});
    growTree(state);
    const GraphState first = state;
    growTree(state);
    EXPECT_EQ(state.TreeMatrix, first.TreeMatrix);
    EXPECT_EQ(state.InTree, first.InTree);
    EXPECT_EQ(first.InTree[5], 1);
}

// Grows a chain 1-2-3-4, then replaces it by edges from 1 to 3 and 4, and expects the same result
// as a state that never held the chain.
TEST(Growth, SecondGrowthOverChangedWeightsShowsNoOldEdge) {
    GraphState state = stateWith(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, {});
    growTree(state);
    ASSERT_EQ(state.TreeMatrix[2][3], 1);

    const std::vector<Entry> changed = {{1, 2, 999}, {2, 3, 999}, {3, 4, 999}, {1, 3, 2}, {1, 4, 3}};
    GraphState fresh = stateWith(4, changed, {});
    // Changes the weights in place and leaves the old tree and marks in state, which is what sets
    // it apart from fresh.
    for (const Entry& e : changed) {
        state.WeightMatrix[e.a][e.b] = e.weight;
        state.WeightMatrix[e.b][e.a] = e.weight;
    }
    growTree(state);
    growTree(fresh);
    EXPECT_EQ(state.TreeMatrix, fresh.TreeMatrix);
    EXPECT_EQ(state.InTree, fresh.InTree);
    // Vertex 2 now has 999 towards 1 and 3 and zero towards 4, so nothing can join it, though it
    // was in the first tree.
    EXPECT_EQ(state.InTree[2], 0);
}

// A weight drawn from the kinds the grid can hold: small (negative too), heavy, none, zero.
int32_t randomWeight(std::mt19937& random) {
    // Zero, 999, heavy and negative weights each come up one time in ten, and the other six in ten
    // are 1 to 99. Graphs thus fall apart into components often enough, and equal weights occur
    // too.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            return 0;
        case 1:
            return 999;
        case 2:
            return std::uniform_int_distribution<int32_t>(100, 2000)(random);
        case 3:
            return std::uniform_int_distribution<int32_t>(-1000, -1)(random);
        default:
            return std::uniform_int_distribution<int32_t>(1, 99)(random);
    }
}

using KruskalGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                           boost::property<boost::edge_weight_t, int64_t>>;

// What a correct growth must agree with: the vertices it reaches and the total weight. The edges
// are not kept, because ties allow several trees of the same weight.
struct Reference {
    std::vector<bool> joined;  // by vertex number, 1..n
    int64_t weight = 0;
};

// Kruskal over the entries that may join, restricted to the component of vertex 1.
Reference kruskalReference(const GraphState& state, int n) {
    // Boost numbers the vertices from 0 and the matrices from 1, hence the subtraction of 1 below.
    KruskalGraph g(n);
    for (int a = 1; a <= n; ++a) {
        // Reads the upper half alone, so the matrix has to be symmetric; the diagonal is left out.
        for (int b = a + 1; b <= n; ++b) {
            const int32_t e = state.WeightMatrix[a][b];
            // Must stay the same condition by which growTree lets an edge join, or the two results
            // could not be compared.
            if (e != 0 && e < graph::TreeBound) {
                boost::add_edge(a - 1, b - 1, int64_t{e}, g);
            }
        }
    }
    std::vector<int> component(n);
    boost::connected_components(g, component.data());
    std::vector<boost::graph_traits<KruskalGraph>::edge_descriptor> tree;
    // Yields a spanning forest over all components, including those vertex 1 cannot reach.
    boost::kruskal_minimum_spanning_tree(g, std::back_inserter(tree));

    Reference ref;
    ref.joined.assign(n + 1, false);
    for (int v = 1; v <= n; ++v) {
        ref.joined[v] = component[v - 1] == component[0];
    }
    const auto weights = boost::get(boost::edge_weight, g);
    for (const auto& edge : tree) {
        // Both ends of an edge lie in the same component, so looking at the source is enough to
        // drop the trees that do not hold vertex 1.
        if (component[boost::source(edge, g)] == component[0]) {
            ref.weight += weights[edge];
        }
    }
    return ref;
}

TEST(Growth, AgreesWithKruskalOnRandomSymmetricMatrices) {
    // The fixed seed makes a failing round come up again in the next run.
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        const int n = std::uniform_int_distribution<int>(1, MaxNodes)(random);
        GraphState state;
        state.NodeCount = n;
        for (int a = 1; a <= n; ++a) {
            // The diagonal gets random weights too, although it must never have an effect;
            // kruskalReference does not look at it.
            state.WeightMatrix[a][a] = randomWeight(random);
            for (int b = a + 1; b <= n; ++b) {
                state.WeightMatrix[a][b] = state.WeightMatrix[b][a] = randomWeight(random);
            }
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", n " << n);
        growTree(state);
        const Reference ref = kruskalReference(state, n);

        // The tree is judged by its properties: symmetric, made of existing edges between joined
        // vertices, with the right number of edges and the least total weight. Comparing edge by
        // edge would fail on ties that Kruskal settles differently.
        int64_t weight = 0;
        int edges = 0;
        int joined = 0;
        for (int a = 1; a <= n; ++a) {
            EXPECT_EQ(state.InTree[a] == 1, ref.joined[a]) << "vertex " << a;
            joined += ref.joined[a] ? 1 : 0;
            for (int b = a + 1; b <= n; ++b) {
                // Stops the test on a mismatch, since the checks below look at the upper half
                // alone.
                ASSERT_EQ(state.TreeMatrix[a][b], state.TreeMatrix[b][a]);
                // An edge of weight 0 never joins, so a nonzero entry is enough to tell a tree
                // edge.
                if (state.TreeMatrix[a][b] != 0) {
                    EXPECT_EQ(state.TreeMatrix[a][b], state.WeightMatrix[a][b]);
                    EXPECT_TRUE(ref.joined[a] && ref.joined[b]) << a << "-" << b;
                    weight += state.TreeMatrix[a][b];
                    ++edges;
                }
            }
            EXPECT_EQ(state.TreeMatrix[a][a], 0);
        }
        // A tree over k vertices has k - 1 edges. Vertex 1 counts as joined even alone, so a
        // single vertex gives 1 joined and 0 edges.
        EXPECT_EQ(edges, joined - 1);
        EXPECT_EQ(weight, ref.weight);
    }
}

}  // namespace
