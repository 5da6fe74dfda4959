// The graph as the teaching core reads it: the count clamped as every table walk clamps it, the
// upper half mirrored as the save step mirrors it, and the window's edge classes at their bounds.
#include "teaching/graph_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using teaching::Edge;
using teaching::EdgeClass;
using teaching::TeachingGraph;

TEST(GraphView, EdgeClassesAtTheirBounds) {
    struct Row {
        int32_t weight;
        bool drawn;
        EdgeClass cls;
    };
    const Row rows[] = {
        {std::numeric_limits<int32_t>::min(), true, EdgeClass::Joinable},
        {-1, true, EdgeClass::Joinable},
        {0, false, EdgeClass::Joinable},
        {1, true, EdgeClass::Joinable},
        {99, true, EdgeClass::Joinable},
        {100, true, EdgeClass::TooHeavy},
        {899, true, EdgeClass::TooHeavy},
        {900, false, EdgeClass::TooHeavy},
        {999, false, EdgeClass::TooHeavy},
        {std::numeric_limits<int32_t>::max(), false, EdgeClass::TooHeavy},
    };
    for (const Row& row : rows) {
        graph::Matrix m{};
        m[1][2] = m[2][1] = row.weight;
        const TeachingGraph g = TeachingGraph::fromMatrix(2, m);
        ASSERT_EQ(g.edges.size(), row.drawn ? 1u : 0u) << row.weight;
        if (row.drawn) {
            EXPECT_EQ(g.edges[0], (Edge{1, 2, row.weight}));
            EXPECT_EQ(g.classOf(g.edges[0]), row.cls) << row.weight;
        }
    }
}

TEST(GraphView, UpperHalfWinsAndTheDiagonalIsNoEdge) {
    graph::Matrix m{};
    m[1][3] = 7;
    m[3][1] = 999;  // the lower half is what the save step overwrites
    m[2][1] = 4;    // lower half only: no edge
    m[2][2] = -5;
    const TeachingGraph g = TeachingGraph::fromMatrix(3, m);
    EXPECT_EQ(g.edges, (std::vector<Edge>{{1, 3, 7}}));
    EXPECT_EQ(g.weights[3][1], 7);
    EXPECT_EQ(g.weights[2][1], 0);
}

TEST(GraphView, CountIsClampedAndOnlyVerticesOneToNAreRead) {
    graph::GraphState state;
    for (int a = 1; a <= graph::MaxNodes; ++a) {
        for (int b = 1; b <= graph::MaxNodes; ++b) {
            state.WeightMatrix[a][b] = a == b ? 0 : 5;
        }
    }
    state.NodeCount = 12;
    EXPECT_EQ(TeachingGraph::fromState(state).n, 10);
    EXPECT_EQ(TeachingGraph::fromState(state).edges.size(), 45u);
    state.NodeCount = -3;
    EXPECT_EQ(TeachingGraph::fromState(state).n, 0);
    EXPECT_TRUE(TeachingGraph::fromState(state).edges.empty());
    state.NodeCount = 3;
    const TeachingGraph three = TeachingGraph::fromState(state);
    EXPECT_EQ(three.edges, (std::vector<Edge>{{1, 2, 5}, {1, 3, 5}, {2, 3, 5}}));
    EXPECT_EQ(three.weights[1][4], 0);
    EXPECT_EQ(three.edgesOf(EdgeClass::TooHeavy).size(), 0u);
}

}  // namespace
