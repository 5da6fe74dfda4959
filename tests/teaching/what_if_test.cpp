// What-if per edge: every threshold is checked by growing the window's tree again with
// graph::growTree at the threshold and one past it (0 being no edge, "one past" skips it), on
// random graphs with many ties; the sentences of hand-worked graphs read exactly.
#include "teaching/what_if.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <stdexcept>

#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::whatIf;
using teaching::WhatIfKind;
using teaching_test::containsPair;
using teaching_test::graphWith;
using teaching_test::windowTreeWith;

// The lightest weight an edge can have. An edge that the growth passes over even at this weight
// cannot enter at any other.
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

// The neighbouring weights that are edges at all.
int32_t above(int32_t x) {
    // Steps over 0, which would remove the edge: above(-1) is 1, above(3) is 4. The thresholds
    // passed in are at most 99, so the addition cannot overflow.
    return x + 1 == 0 ? 1 : x + 1;
}
// The mirror image: below(1) is -1, and so is below(0). The argument must be greater than Lowest,
// or the subtraction would overflow.
int32_t below(int32_t x) {
    return x - 1 == 0 ? -1 : x - 1;
}

// Counts the vertices the tree from vertex 1 reaches once the pair has the given weight; NoEdge
// asks what is reached without the edge.
size_t reachedCount(const graph::GraphState& state, int a, int b, int32_t weight) {
    graph::GraphState changed = state;
    changed.WeightMatrix[a][b] = changed.WeightMatrix[b][a] = weight;
    std::vector<int> reached;
    teaching_test::windowTree(changed, &reached);
    return reached.size();
}

// Tests one answer against the program itself: the edge gets a trial weight, the whole tree is
// grown again, and `in` says whether the edge is part of it. Each kind is probed on both sides of
// its threshold where it has two sides, so a threshold wrong by one fails.
void checkByRegrowing(const graph::GraphState& state, const teaching::WhatIf& w, int round) {
    const int a = w.edge.a;
    const int b = w.edge.b;
    const auto in = [&](int32_t x) { return containsPair(windowTreeWith(state, a, b, x), a, b); };
    SCOPED_TRACE("round " + std::to_string(round) + " edge " + std::to_string(a) + "-" + std::to_string(b) +
                 " threshold " + std::to_string(w.threshold));
    switch (w.kind) {
        // The threshold is inclusive: the edge is in the tree at that weight and out at the next
        // one. It cannot be below the present weight, at which the edge is in the tree already.
        case WhatIfKind::TreeEdgeStaysUpTo: {
            ASSERT_TRUE(w.partner);
            ASSERT_LE(w.threshold, 99);
            ASSERT_NE(w.threshold, 0);
            ASSERT_GE(w.threshold, w.edge.weight);
            ASSERT_TRUE(in(w.threshold));
            ASSERT_TRUE(in(Lowest));
            ASSERT_FALSE(in(above(w.threshold)));
            // Beyond the threshold the edge must stay out, so it is tried at 99 too. When the
            // threshold is 99 itself the edge is rightly in, and the second condition lets that
            // pass.
            ASSERT_FALSE(in(99) && w.threshold < 99);
            const auto at = windowTreeWith(state, a, b, w.threshold);
            const auto past = windowTreeWith(state, a, b, above(w.threshold));
            // The partner is the edge that takes over: absent at the threshold, present one step
            // past it.
            ASSERT_FALSE(containsPair(at, w.partner->a, w.partner->b));
            ASSERT_TRUE(containsPair(past, w.partner->a, w.partner->b));
            break;
        }
        // Nothing can replace a bridge, hence no partner. It holds up to 99, the heaviest joinable
        // weight, and drops out at 100. Without it the tree reaches fewer vertices, which sets it
        // apart from an edge that merely wins every comparison.
        case WhatIfKind::BridgeStaysAlways:
            ASSERT_EQ(w.threshold, 99);
            ASSERT_FALSE(w.partner);
            ASSERT_TRUE(in(99));
            ASSERT_TRUE(in(Lowest));
            ASSERT_FALSE(in(100));
            ASSERT_LT(reachedCount(state, a, b, graph::NoEdge), reachedCount(state, a, b, w.edge.weight));
            break;
        // Here the threshold is exclusive: the edge enters below it and stays out at it.
        case WhatIfKind::EntersBelow:
            ASSERT_LE(w.threshold, 100);
            // 1 never appears, because below 1 and below 0 are the same weights once 0 is skipped,
            // and the answer is given as 0.
            ASSERT_NE(w.threshold, 1);
            ASSERT_FALSE(containsPair(windowTreeWith(state, a, b, w.edge.weight), a, b));
            ASSERT_TRUE(in(below(w.threshold)));
            ASSERT_TRUE(in(Lowest));
            // Weight 0 would delete the edge and prove nothing about ties, so for threshold 0 the
            // first weight that must lose is 1.
            ASSERT_FALSE(in(w.threshold == 0 ? 1 : w.threshold));
            if (w.partner) {
                const auto entered = windowTreeWith(state, a, b, below(w.threshold));
                const auto kept = windowTreeWith(state, a, b, w.threshold == 0 ? 1 : w.threshold);
                ASSERT_FALSE(containsPair(entered, w.partner->a, w.partner->b));
                ASSERT_TRUE(containsPair(kept, w.partner->a, w.partner->b));
            } else {
                // Without a partner the edge pushes nothing out but brings in new vertices, so any
                // joinable weight will do: the limit is 100, and at 99 the tree must reach more
                // vertices than now.
                ASSERT_EQ(w.threshold, 100);
                ASSERT_GT(reachedCount(state, a, b, 99), reachedCount(state, a, b, w.edge.weight));
            }
            break;
        case WhatIfKind::NeverEnters:
            ASSERT_EQ(w.threshold, Lowest);
            // Samples both ends of the joinable range and both sides of 0. Lowest is the strongest
            // trial, as no weight could make the edge more attractive.
            for (int32_t x : {Lowest, Lowest + 1, -1, 1, 50, 99}) {
                ASSERT_FALSE(in(x)) << x;
            }
            break;
    }
}

// Asks about each drawn edge of 1500 random graphs, including those too heavy to join. The answers
// must come in the order of g.edges. Graphs start at two vertices, since fewer have no edge to ask
// about.
TEST(WhatIf, EveryThresholdHoldsWhenTheTreeIsGrownAgain) {
    std::mt19937 rng(31337);
    std::uniform_int_distribution<int> count(2, 10);
    std::map<WhatIfKind, int> kinds;
    int normalisedAtZero = 0;
    for (int round = 0; round < 1500; ++round) {
        const graph::GraphState state = teaching_test::randomState(rng, count(rng));
        const auto g = teaching::TeachingGraph::fromState(state);
        const auto all = teaching::whatIfAll(g);
        ASSERT_EQ(all.size(), g.edges.size());
        for (size_t i = 0; i < all.size(); ++i) {
            ASSERT_EQ(all[i].edge, g.edges[i]);
            checkByRegrowing(state, all[i], round);
            ++kinds[all[i].kind];
            // Counts thresholds next to the gap at 0, so the run shows that the skipping of 0 was
            // put to use.
            normalisedAtZero += (all[i].threshold == 0 || all[i].threshold == -1) ? 1 : 0;
        }
    }
    // Every kind, with and without a partner, really occurred.
    EXPECT_GT(kinds[WhatIfKind::TreeEdgeStaysUpTo], 500);
    EXPECT_GT(kinds[WhatIfKind::BridgeStaysAlways], 500);
    EXPECT_GT(kinds[WhatIfKind::EntersBelow], 500);
    EXPECT_GT(kinds[WhatIfKind::NeverEnters], 30);
    EXPECT_GT(normalisedAtZero, 10);
}

struct SentenceRow {
    const char* name;
    int n;
    std::vector<Edge> edges;
    // Names the pair to ask about. Its weight is left at 0 and its ends may be swapped, as in {3,
    // 1, 0}; the answer has to carry the graph's own edge.
    Edge asked;
    WhatIfKind kind;
    int32_t threshold;  // worked out by hand from the window's scan
    std::string sentence;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SentenceRow. Failures then show the row's name and not its raw bytes.
void PrintTo(const SentenceRow& row, std::ostream* out) {
    *out << row.name;
}

class WhatIfSentences : public testing::TestWithParam<SentenceRow> {};

TEST_P(WhatIfSentences, ReadAsWorkedOut) {
    const SentenceRow& row = GetParam();
    const auto w = whatIf(graphWith(row.n, row.edges), row.asked);
    EXPECT_EQ(w.kind, row.kind);
    EXPECT_EQ(w.threshold, row.threshold);
    EXPECT_EQ(w.sentence, row.sentence);
}

// The tree is 1-2, then 1-3, which beats 2-3 at equal weight because tree vertex 1 is scanned
// first.
const std::vector<Edge> tieTriangle{{1, 2, 1}, {1, 3, 3}, {2, 3, 3}};
// All three weights are equal and cannot go lower, so scan order alone decides: 1-2, then 1-3.
// Raising 1-2 by one makes 1-3 go first, and then 2-3 is lighter than 1-2 and replaces it.
const std::vector<Edge> lowestTriangle{{1, 2, Lowest}, {1, 3, Lowest}, {2, 3, Lowest}};

// Each row becomes a test of its own, named by the lambda at the end, so row names must be unique
// and made of letters and digits. In EntersBelowZero, 2-3 at weight 1 ties with 1-3 and loses,
// while at -1 it wins after 1-2; the weights that let it in are the negative ones. The sentences
// use an en dash between vertices and a true minus sign before numbers, and the comparison is
// exact.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, WhatIfSentences,
    testing::Values(
        // At 3 all three tie and the scan still takes 1-2 first; at 4 it takes 1-3, then 2-3.
        SentenceRow{
            "TreeEdgeKeptThroughTheTie",
            3,
            tieTriangle,
            {1, 2, 0},
            WhatIfKind::TreeEdgeStaysUpTo,
            3,
            "Ребро 1–2 (вес 1) остаётся в дереве при весе до 3 включительно; при большем весе его заменит "
            "ребро 2–3 (вес 3)."},
        SentenceRow{
            "TreeEdgeAtItsTie",
            3,
            tieTriangle,
            {3, 1, 0},
            WhatIfKind::TreeEdgeStaysUpTo,
            3,
            "Ребро 1–3 (вес 3) остаётся в дереве при весе до 3 включительно; при большем весе его заменит "
            "ребро 2–3 (вес 3)."},
        // At 3 the tie goes to 1-3 (tree vertex 1 first), so 2-3 must be lighter.
        SentenceRow{"OutsideEdgeLosesTheTie",
                    3,
                    tieTriangle,
                    {2, 3, 0},
                    WhatIfKind::EntersBelow,
                    3,
                    "Ребро 2–3 (вес 3) войдёт в дерево при весе меньше 3 и заменит ребро 1–3 (вес 3)."},
        SentenceRow{
            "BridgeOfAPath",
            3,
            {{1, 2, 5}, {2, 3, 7}},
            {1, 2, 0},
            WhatIfKind::BridgeStaysAlways,
            99,
            "Ребро 1–2 (вес 5) — мост: без него вершины 2 и 3 не достичь, поэтому оно остаётся в дереве "
            "при любом весе меньше 100."},
        SentenceRow{
            "LastBridgeOfAPath",
            3,
            {{1, 2, 5}, {2, 3, 7}},
            {2, 3, 0},
            WhatIfKind::BridgeStaysAlways,
            99,
            "Ребро 2–3 (вес 7) — мост: без него вершину 3 не достичь, поэтому оно остаётся в дереве при "
            "любом весе меньше 100."},
        SentenceRow{
            "HeavyEdgeIntoUnreachedVertices",
            4,
            {{1, 2, 5}, {2, 3, 150}, {3, 4, 2}},
            {2, 3, 0},
            WhatIfKind::EntersBelow,
            100,
            "Ребро 2–3 (вес 150) войдёт в дерево при любом весе меньше 100 и присоединит вершины 3 и 4."},
        // At 7 the tie between 1-3 and 2-3 goes to tree vertex 1, so 1-3 enters up to 7.
        SentenceRow{"HeavyEdgeInsideTheTree",
                    3,
                    {{1, 2, 5}, {2, 3, 7}, {1, 3, 899}},
                    {1, 3, 0},
                    WhatIfKind::EntersBelow,
                    8,
                    "Ребро 1–3 (вес 899) войдёт в дерево при весе меньше 8 и заменит ребро 2–3 (вес 7)."},
        SentenceRow{
            "EdgeBetweenUnreachedVertices",
            4,
            {{1, 2, 5}, {2, 3, 150}, {3, 4, 2}},
            {3, 4, 0},
            WhatIfKind::NeverEnters,
            Lowest,
            "Ребро 3–4 (вес 2) не войдёт в дерево ни при каком весе: вершины 3 и 4 недостижимы из вершины "
            "1."},
        SentenceRow{
            "SmallestWeightStillLosesTheTie",
            3,
            lowestTriangle,
            {2, 3, 0},
            WhatIfKind::NeverEnters,
            Lowest,
            "Ребро 2–3 (вес −2147483648) не войдёт в дерево ни при каком весе: даже при весе −2147483648 "
            "программа выберет ребро 1–3 (вес −2147483648)."},
        SentenceRow{"TreeEdgeAtTheSmallestWeight",
                    3,
                    lowestTriangle,
                    {1, 2, 0},
                    WhatIfKind::TreeEdgeStaysUpTo,
                    Lowest,
                    "Ребро 1–2 (вес −2147483648) остаётся в дереве при весе до −2147483648 включительно; при "
                    "большем весе его заменит ребро 2–3 (вес −2147483648)."},
        // Kept below 1 but not at 1 (the tie goes to 1-3); 0 is no edge, so the last weight is -1.
        SentenceRow{"KeptUpToMinusOne",
                    3,
                    {{1, 2, -3}, {2, 3, -1}, {1, 3, 1}},
                    {2, 3, 0},
                    WhatIfKind::TreeEdgeStaysUpTo,
                    -1,
                    "Ребро 2–3 (вес −1) остаётся в дереве при весе до −1 включительно; при большем весе его "
                    "заменит ребро 1–3 (вес 1)."},
        // Enters below 1, which are the same weights as below 0.
        SentenceRow{"EntersBelowZero",
                    3,
                    {{1, 2, 1}, {1, 3, 1}, {2, 3, 5}},
                    {2, 3, 0},
                    WhatIfKind::EntersBelow,
                    0,
                    "Ребро 2–3 (вес 5) войдёт в дерево при весе меньше 0 и заменит ребро 1–3 (вес 1)."}),
    [](const testing::TestParamInfo<SentenceRow>& info) { return std::string(info.param.name); });

// Weight 999 means no edge and vertex 4 does not exist, so both questions throw. Asking for 2-1
// yields 1-2 with weight 5, the ends in order and the weight taken from the graph. Graphs without
// edges give an empty list and no exception.
TEST(WhatIf, AsksOnlyForDrawnEdges) {
    const auto g = graphWith(3, {{1, 2, 5}, {2, 3, 999}});
    EXPECT_THROW(whatIf(g, Edge{2, 3, 0}), std::invalid_argument);
    EXPECT_THROW(whatIf(g, Edge{1, 4, 0}), std::invalid_argument);
    EXPECT_EQ(whatIf(g, Edge{2, 1, 0}).edge, (Edge{1, 2, 5}));
    EXPECT_TRUE(teaching::whatIfAll(graphWith(1, {})).empty());
    EXPECT_TRUE(teaching::whatIfAll(graphWith(0, {})).empty());
}

}  // namespace
