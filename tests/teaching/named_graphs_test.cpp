// A table of small named graphs with every answer of the teaching core worked out by hand:
// the window's tree and its total, the forest, the components, the unreachable vertices, the
// number of minimum trees, and the what-if of every edge with its partner and its sentence.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "teaching/analysis.h"
#include "teaching/russian.h"
#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::WhatIfKind;

// Serves as the threshold of an edge that never enters: no int32_t weight lies below the smallest
// one. The NegativeWeights row also uses it as a real edge weight.
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

struct Expected {
    WhatIfKind kind;
    // Inclusive for TreeEdgeStaysUpTo, exclusive for EntersBelow. In TriangleWithATie both are 3:
    // 1–3 stays at 3 and leaves at 4, while 2–3 enters at 2 but not at 3. Bridges carry 99, the
    // last weight below the bound of 100.
    int32_t threshold;
    // The edge that would replace this one or be replaced by it, with its current weight. Empty
    // when nothing is swapped: for a bridge, for an edge that never enters, and for one that only
    // brings in an unreached vertex, as 1–2 does in AllEdges150.
    std::optional<Edge> partner;
    std::string sentence;
};

// The rows fill this aggregate by position, so a field added or moved here shifts their values,
// and neighbours of like type can trade places without a compile error.
struct NamedGraph {
    const char* name;
    int n;
    std::vector<Edge> edges;
    std::vector<Edge> tree;  // the window's tree, ascending by (a, b)
    // Needs 64 bits: the tree of NegativeWeights sums to −5 − 7 − 2147483648 = −2147483660, below
    // the range of int32_t.
    int64_t total;
    // Differs from total when joinable edges lie out of reach of vertex 1:
    // DisconnectedWithATriangleApart has 2 for the tree and 2 + 1 + 1 = 4 for the forest.
    int64_t forestTotal;
    // Only edges below 100 connect, so AllEdges150 has three components although every pair of its
    // vertices shares an edge.
    size_t components;
    std::vector<int> unreached;
    // Counts minimum forests of the whole graph, not only trees at vertex 1: the separate triangle
    // of equal weights can leave out any one of its three edges, which gives 3. Without joinable
    // edges the empty forest counts as 1.
    uint64_t minimumTrees;
    std::vector<Expected> whatIfs;  // per drawn edge, ascending by (a, b)
};

// gtest finds this overload through the namespace of NamedGraph and prints the name for the
// parameter instead of the object's bytes.
void PrintTo(const NamedGraph& row, std::ostream* out) {
    *out << row.name;
}

// Lists the pairs with a < b in ascending order, as the rows need them; n = 10 gives 45 edges, and
// n below 2 gives none.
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
    // Nine edges of weight 5 make both totals 45. With equal weights every spanning tree is
    // minimal, and a complete graph on n vertices has n^(n−2) of them, here 10^8. The empty tree
    // and what-if lists are filled below.
    NamedGraph row{"CompleteTenAllEqual", 10, completeEqual(10, 5), {}, 45, 45, 1, {}, 100000000, {}};
    // Without 1–b, vertex b joins last, by the edge from the smallest tree vertex: 2–3 for b = 2,
    // 2–b otherwise. An edge a–b below 5 takes b in at once, instead of 1–b.
    const auto name = [](int a, int b) { return std::to_string(a) + "–" + std::to_string(b) + " (вес 5)"; };
    // Adds one what-if per edge in the order of the edges, because the test pairs expected and
    // actual answers by index.
    for (const Edge& e : row.edges) {
        if (e.a == 1) {
            row.tree.push_back(e);
            // For b = 2 the general form 2–b would join vertex 2 to itself, so the next smallest
            // tree vertex, 3, takes its place.
            const Edge partner = e.b == 2 ? Edge{2, 3, 5} : Edge{2, e.b, 5};
            row.whatIfs.push_back({WhatIfKind::TreeEdgeStaysUpTo, 5, partner,
                                   "Ребро " + name(1, e.b) +
                                       " остаётся в дереве при весе до 5 включительно; при большем весе его "
                                       "заменит ребро " +
                                       name(partner.a, partner.b) + "."});
        } else {
            // With 4–7 lowered to 4, the scan takes 1–2, 1–3 and 1–4, and then 4–7 beats 1–7 and
            // brings in vertex 7. At 5 the tie still goes to 1–7.
            row.whatIfs.push_back({WhatIfKind::EntersBelow, 5, Edge{1, e.b, 5},
                                   "Ребро " + name(e.a, e.b) +
                                       " войдёт в дерево при весе меньше 5 и заменит ребро " + name(1, e.b) +
                                       "."});
        }
    }
    return row;
}

// Each row runs as a test of its own, so a failing graph does not hide the results of the others.
class NamedGraphs : public testing::TestWithParam<NamedGraph> {};

TEST_P(NamedGraphs, EveryAnswerAsWorkedOut) {
    const NamedGraph& row = GetParam();
    const graph::GraphState state = teaching_test::stateWith(row.n, row.edges);
    const teaching::Analysis a = teaching::analyse(state);
    // Sorted first because the rows list their trees ascending by (a, b). The tree from windowTree
    // on the next check is compared as it comes, so it must already be in that order.
    EXPECT_EQ(teaching_test::describe(teaching_test::sorted(a.prim.treeEdges)),
              teaching_test::describe(row.tree));
    EXPECT_EQ(teaching_test::describe(teaching_test::windowTree(state)), teaching_test::describe(row.tree));
    EXPECT_EQ(a.prim.total, row.total);
    // The trace and the summary each carry the total, the forest total and the unreached vertices;
    // both copies are held to the same expected value.
    EXPECT_EQ(a.summary.total, row.total);
    EXPECT_EQ(a.kruskal.total, row.forestTotal);
    EXPECT_EQ(a.summary.forestTotal, row.forestTotal);
    EXPECT_EQ(a.summary.components.size(), row.components);
    EXPECT_EQ(a.prim.unreached, row.unreached);
    EXPECT_EQ(a.summary.unreachedFromOne, row.unreached);
    EXPECT_EQ(a.summary.minimumTreeCount, row.minimumTrees);
    // A graph with no joinable edges counts as unique too, since its only minimum forest is the
    // empty one.
    EXPECT_EQ(a.summary.unique, row.minimumTrees == 1u);
    // Stops the test on a different size, because the loop indexes the actual answers by the
    // length of the expected list.
    ASSERT_EQ(a.whatIfs.size(), row.whatIfs.size());
    for (size_t i = 0; i < row.whatIfs.size(); ++i) {
        EXPECT_EQ(a.whatIfs[i].kind, row.whatIfs[i].kind) << teaching::edgeName(a.whatIfs[i].edge);
        EXPECT_EQ(a.whatIfs[i].threshold, row.whatIfs[i].threshold) << teaching::edgeName(a.whatIfs[i].edge);
        EXPECT_EQ(a.whatIfs[i].partner, row.whatIfs[i].partner) << teaching::edgeName(a.whatIfs[i].edge);
        // The sentence names its own edge, so it needs no extra message and also shows when an
        // answer stands at the wrong position.
        EXPECT_EQ(a.whatIfs[i].sentence, row.whatIfs[i].sentence);
    }
}

// The last argument turns each row's name into part of the test's name, so a name must be unique
// and hold only letters and digits. In the bridge rows the vertices listed are those cut off from
// vertex 1, not the smaller side: without 1–3 the star loses 2, 3, 4 and 5. An edge whose two ends
// are both out of reach of vertex 1 never enters, whatever its weight; in AllEdges150 that is 2–3,
// while 1–2 and 1–3 each have an end at vertex 1 and enter below 100.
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
                   {{WhatIfKind::TreeEdgeStaysUpTo, 3, Edge{2, 3, 3},
                     "Ребро 1–2 (вес 1) остаётся в дереве при весе до 3 включительно; при большем весе его "
                     "заменит ребро 2–3 (вес 3)."},
                    {WhatIfKind::TreeEdgeStaysUpTo, 3, Edge{2, 3, 3},
                     "Ребро 1–3 (вес 3) остаётся в дереве при весе до 3 включительно; при большем весе его "
                     "заменит ребро 2–3 (вес 3)."},
                    {WhatIfKind::EntersBelow, 3, Edge{1, 3, 3},
                     "Ребро 2–3 (вес 3) войдёт в дерево при весе меньше 3 и заменит ребро 1–3 (вес 3)."}}},
        NamedGraph{"Path",
                   4,
                   {{1, 2, 4}, {2, 3, -2}, {3, 4, 9}},
                   {{1, 2, 4}, {2, 3, -2}, {3, 4, 9}},
                   11,
                   11,
                   1,
                   {},
                   1,
                   {{WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
                     "Ребро 1–2 (вес 4) — мост: без него вершины 2, 3 и 4 не достичь, поэтому оно остаётся в "
                     "дереве при любом весе меньше 100."},
                    {WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
                     "Ребро 2–3 (вес −2) — мост: без него вершины 3 и 4 не достичь, поэтому оно остаётся в "
                     "дереве при любом весе меньше 100."},
                    {WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
                     "Ребро 3–4 (вес 9) — мост: без него вершину 4 не достичь, поэтому оно остаётся в дереве "
                     "при любом весе меньше 100."}}},
        NamedGraph{
            "StarAroundVertexThree",
            5,
            {{1, 3, 2}, {2, 3, 2}, {3, 4, 2}, {3, 5, 2}},
            {{1, 3, 2}, {2, 3, 2}, {3, 4, 2}, {3, 5, 2}},
            8,
            8,
            1,
            {},
            1,
            {{WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
              "Ребро 1–3 (вес 2) — мост: без него вершины 2, 3, 4 и 5 не достичь, поэтому оно остаётся "
              "в дереве при любом весе меньше 100."},
             {WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
              "Ребро 2–3 (вес 2) — мост: без него вершину 2 не достичь, поэтому оно остаётся в дереве "
              "при любом весе меньше 100."},
             {WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
              "Ребро 3–4 (вес 2) — мост: без него вершину 4 не достичь, поэтому оно остаётся в дереве "
              "при любом весе меньше 100."},
             {WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
              "Ребро 3–5 (вес 2) — мост: без него вершину 5 не достичь, поэтому оно остаётся в дереве "
              "при любом весе меньше 100."}}},
        NamedGraph{"DisconnectedWithATriangleApart",
                   5,
                   {{1, 2, 2}, {3, 4, 1}, {3, 5, 1}, {4, 5, 1}},
                   {{1, 2, 2}},
                   2,
                   4,
                   2,
                   {3, 4, 5},
                   3,
                   {{WhatIfKind::BridgeStaysAlways, 99, std::nullopt,
                     "Ребро 1–2 (вес 2) — мост: без него вершину 2 не достичь, поэтому оно остаётся в дереве "
                     "при любом весе меньше 100."},
                    {WhatIfKind::NeverEnters, Lowest, std::nullopt,
                     "Ребро 3–4 (вес 1) не войдёт в дерево ни при каком весе: вершины 3 и 4 недостижимы из "
                     "вершины 1."},
                    {WhatIfKind::NeverEnters, Lowest, std::nullopt,
                     "Ребро 3–5 (вес 1) не войдёт в дерево ни при каком весе: вершины 3 и 5 недостижимы из "
                     "вершины 1."},
                    {WhatIfKind::NeverEnters, Lowest, std::nullopt,
                     "Ребро 4–5 (вес 1) не войдёт в дерево ни при каком весе: вершины 4 и 5 недостижимы из "
                     "вершины 1."}}},
        NamedGraph{
            "AllEdges150",
            3,
            {{1, 2, 150}, {1, 3, 150}, {2, 3, 150}},
            {},
            0,
            0,
            3,
            {2, 3},
            1,
            {{WhatIfKind::EntersBelow, 100, std::nullopt,
              "Ребро 1–2 (вес 150) войдёт в дерево при любом весе меньше 100 и присоединит вершину 2."},
             {WhatIfKind::EntersBelow, 100, std::nullopt,
              "Ребро 1–3 (вес 150) войдёт в дерево при любом весе меньше 100 и присоединит вершину 3."},
             {WhatIfKind::NeverEnters, Lowest, std::nullopt,
              "Ребро 2–3 (вес 150) не войдёт в дерево ни при каком весе: вершины 2 и 3 недостижимы из "
              "вершины 1."}}},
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
                   {{WhatIfKind::TreeEdgeStaysUpTo, 1, Edge{1, 3, 1},
                     "Ребро 1–2 (вес −5) остаётся в дереве при весе до 1 включительно; при большем весе его "
                     "заменит ребро 1–3 (вес 1)."},
                    {WhatIfKind::EntersBelow, -5, Edge{1, 2, -5},
                     "Ребро 1–3 (вес 1) войдёт в дерево при весе меньше −5 и заменит ребро 1–2 (вес −5)."},
                    {WhatIfKind::EntersBelow, -6, Edge{2, 4, -7},
                     "Ребро 2–3 (вес −1) войдёт в дерево при весе меньше −6 и заменит ребро 2–4 (вес −7)."},
                    {WhatIfKind::TreeEdgeStaysUpTo, -2, Edge{2, 3, -1},
                     "Ребро 2–4 (вес −7) остаётся в дереве при весе до −2 включительно; при большем весе его "
                     "заменит ребро 2–3 (вес −1)."},
                    {WhatIfKind::TreeEdgeStaysUpTo, -2, Edge{2, 3, -1},
                     "Ребро 3–4 (вес −2147483648) остаётся в дереве при весе до −2 включительно; при большем "
                     "весе его заменит ребро 2–3 (вес −1)."}}},
        NamedGraph{"SingleVertex", 1, {}, {}, 0, 0, 1, {}, 1, {}}, completeTen()),
    [](const testing::TestParamInfo<NamedGraph>& info) { return std::string(info.param.name); });

}  // namespace
