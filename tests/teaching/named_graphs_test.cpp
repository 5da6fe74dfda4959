// A table of small named graphs with every answer of the teaching core worked out by hand:
// the window's tree and its total, the forest, the components, the unreachable vertices, the
// number of minimum trees, and the what-if of every edge.
#include <gtest/gtest.h>

#include <limits>

#include "teaching/analysis.h"
#include "teaching/russian.h"
#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::WhatIfKind;

constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

struct Expected {
    WhatIfKind kind;
    int32_t threshold;
};

struct NamedGraph {
    const char* name;
    int n;
    std::vector<Edge> edges;
    std::vector<Edge> tree;  // the window's tree, ascending by (a, b)
    int64_t total;
    int64_t forestTotal;
    size_t components;
    std::vector<int> unreached;
    uint64_t minimumTrees;
    std::vector<Expected> whatIfs;  // per drawn edge, ascending by (a, b)
};

void PrintTo(const NamedGraph& row, std::ostream* out) {
    *out << row.name;
}

std::vector<Edge> completeEqual(int n, int32_t w) {
    std::vector<Edge> out;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            out.push_back(Edge{a, b, w});
        }
    }
    return out;
}

// All weights equal: the scan always leaves vertex 1 first, so the tree is the star at 1; each of
// its edges stays up to the common weight, and every other edge enters just below it.
NamedGraph completeTen() {
    NamedGraph row{"CompleteTenAllEqual", 10, completeEqual(10, 5), {}, 45, 45, 1, {}, 100000000, {}};
    for (const Edge& e : row.edges) {
        if (e.a == 1) {
            row.tree.push_back(e);
            row.whatIfs.push_back({WhatIfKind::TreeEdgeStaysUpTo, 5});
        } else {
            row.whatIfs.push_back({WhatIfKind::EntersBelow, 5});
        }
    }
    return row;
}

class NamedGraphs : public testing::TestWithParam<NamedGraph> {};

TEST_P(NamedGraphs, EveryAnswerAsWorkedOut) {
    const NamedGraph& row = GetParam();
    const graph::GraphState state = teaching_test::stateWith(row.n, row.edges);
    const teaching::Analysis a = teaching::analyse(state);
    EXPECT_EQ(teaching_test::describe(teaching_test::sorted(a.prim.treeEdges)),
              teaching_test::describe(row.tree));
    EXPECT_EQ(teaching_test::describe(teaching_test::windowTree(state)), teaching_test::describe(row.tree));
    EXPECT_EQ(a.prim.total, row.total);
    EXPECT_EQ(a.summary.total, row.total);
    EXPECT_EQ(a.kruskal.total, row.forestTotal);
    EXPECT_EQ(a.summary.forestTotal, row.forestTotal);
    EXPECT_EQ(a.summary.components.size(), row.components);
    EXPECT_EQ(a.prim.unreached, row.unreached);
    EXPECT_EQ(a.summary.unreachedFromOne, row.unreached);
    EXPECT_EQ(a.summary.minimumTreeCount, row.minimumTrees);
    EXPECT_EQ(a.summary.unique, row.minimumTrees == 1);
    ASSERT_EQ(a.whatIfs.size(), row.whatIfs.size());
    for (size_t i = 0; i < row.whatIfs.size(); ++i) {
        EXPECT_EQ(a.whatIfs[i].kind, row.whatIfs[i].kind) << teaching::edgeName(a.whatIfs[i].edge);
        EXPECT_EQ(a.whatIfs[i].threshold, row.whatIfs[i].threshold) << teaching::edgeName(a.whatIfs[i].edge);
        EXPECT_FALSE(a.whatIfs[i].sentence.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamedGraphs,
    testing::Values(
        // At weight 3 the scan still prefers 1-2 (vertex 2 first) and then 1-3 (tree vertex 1 first).
        NamedGraph{"TriangleWithATie",
                   3,
                   {{1, 2, 1}, {1, 3, 3}, {2, 3, 3}},
                   {{1, 2, 1}, {1, 3, 3}},
                   4,
                   4,
                   1,
                   {},
                   2,
                   {{WhatIfKind::TreeEdgeStaysUpTo, 3},
                    {WhatIfKind::TreeEdgeStaysUpTo, 3},
                    {WhatIfKind::EntersBelow, 3}}},
        NamedGraph{"Path",
                   4,
                   {{1, 2, 4}, {2, 3, -2}, {3, 4, 9}},
                   {{1, 2, 4}, {2, 3, -2}, {3, 4, 9}},
                   11,
                   11,
                   1,
                   {},
                   1,
                   {{WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::BridgeStaysAlways, 99}}},
        NamedGraph{"StarAroundVertexThree",
                   5,
                   {{1, 3, 2}, {2, 3, 2}, {3, 4, 2}, {3, 5, 2}},
                   {{1, 3, 2}, {2, 3, 2}, {3, 4, 2}, {3, 5, 2}},
                   8,
                   8,
                   1,
                   {},
                   1,
                   {{WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::BridgeStaysAlways, 99}}},
        NamedGraph{"DisconnectedWithATriangleApart",
                   5,
                   {{1, 2, 2}, {3, 4, 1}, {3, 5, 1}, {4, 5, 1}},
                   {{1, 2, 2}},
                   2,
                   4,
                   2,
                   {3, 4, 5},
                   3,
                   {{WhatIfKind::BridgeStaysAlways, 99},
                    {WhatIfKind::NeverEnters, Lowest},
                    {WhatIfKind::NeverEnters, Lowest},
                    {WhatIfKind::NeverEnters, Lowest}}},
        NamedGraph{"AllEdges150",
                   3,
                   {{1, 2, 150}, {1, 3, 150}, {2, 3, 150}},
                   {},
                   0,
                   0,
                   3,
                   {2, 3},
                   1,
                   {{WhatIfKind::EntersBelow, 100},
                    {WhatIfKind::EntersBelow, 100},
                    {WhatIfKind::NeverEnters, Lowest}}},
        // Prim: 1-2 (-5), then 2-4 (-7), then 3-4 (the smallest weight). 1-2 stays up to 1, where it
        // still wins the tie with 1-3; 2-4 and 3-4 lose their ties at -1 to 2-3; 1-3 loses at -5,
        // 2-3 wins at -7 (vertex 3 before 4 from tree vertex 2).
        NamedGraph{"NegativeWeights",
                   4,
                   {{1, 2, -5}, {1, 3, 1}, {2, 3, -1}, {2, 4, -7}, {3, 4, Lowest}},
                   {{1, 2, -5}, {2, 4, -7}, {3, 4, Lowest}},
                   int64_t{-12} + Lowest,
                   int64_t{-12} + Lowest,
                   1,
                   {},
                   1,
                   {{WhatIfKind::TreeEdgeStaysUpTo, 1},
                    {WhatIfKind::EntersBelow, -5},
                    {WhatIfKind::EntersBelow, -6},
                    {WhatIfKind::TreeEdgeStaysUpTo, -2},
                    {WhatIfKind::TreeEdgeStaysUpTo, -2}}},
        NamedGraph{"SingleVertex", 1, {}, {}, 0, 0, 1, {}, 1, {}}, completeTen()),
    [](const testing::TestParamInfo<NamedGraph>& info) { return std::string(info.param.name); });

}  // namespace
