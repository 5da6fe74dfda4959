// The Prim trace: from vertex 1 its tree is the window's own (graph::growTree) on thousands of
// random graphs with ties, negatives and heavy entries; every step's cut, tie and rule hold; the
// sentences of hand-worked graphs read exactly.
#include "teaching/prim_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <tuple>

#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::TieRule;
using teaching::tracePrim;
using teaching_test::graphWith;

bool inSet(const std::vector<int>& set, int v) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

// The tree end and the outside end of a cut edge.
std::pair<int, int> oriented(const Edge& e, const std::vector<int>& tree) {
    return inSet(tree, e.a) ? std::pair{e.a, e.b} : std::pair{e.b, e.a};
}

// What every step must satisfy, checked against the graph itself rather than the trace's own
// bookkeeping: the candidates are exactly the joinable edges across the cut, and the chosen one
// is the least by (weight, tree end, outside end), which is the window's scan order.
void checkSteps(const teaching::TeachingGraph& g, const teaching::PrimTrace& trace) {
    int64_t total = 0;
    std::vector<int> tree{trace.start};
    for (const teaching::PrimStep& step : trace.steps) {
        std::sort(tree.begin(), tree.end());
        ASSERT_EQ(step.treeBefore, tree);
        size_t crossing = 0;
        for (const Edge& e : g.edges) {
            crossing += (e.weight < 100 && inSet(tree, e.a) != inSet(tree, e.b)) ? 1 : 0;
        }
        ASSERT_EQ(step.candidates.size(), crossing);
        for (const Edge& c : step.candidates) {
            ASSERT_LT(c.weight, 100);
            ASSERT_NE(inSet(tree, c.a), inSet(tree, c.b));
            const auto [ct, co] = oriented(c, tree);
            const auto [bt, bo] = oriented(step.chosen, tree);
            ASSERT_TRUE(std::tuple(step.chosen.weight, bt, bo) <= std::tuple(c.weight, ct, co));
        }
        // The candidates in scan order: tree end, then outside end, ascending.
        for (size_t i = 1; i < step.candidates.size(); ++i) {
            ASSERT_TRUE(oriented(step.candidates[i - 1], tree) < oriented(step.candidates[i], tree));
        }
        // The ties are the other candidates of the chosen weight, in scan order; the rule says which
        // part of the scan order decided: a tied edge from another tree vertex, or only the outside
        // vertex at the same tree vertex.
        std::vector<Edge> ties;
        bool otherTreeVertex = false;
        for (const Edge& c : step.candidates) {
            if (c.weight == step.chosen.weight && !(c == step.chosen)) {
                ties.push_back(c);
                otherTreeVertex =
                    otherTreeVertex || oriented(c, tree).first != oriented(step.chosen, tree).first;
            }
        }
        ASSERT_EQ(step.tiedWith, ties);
        const TieRule rule = ties.empty()
                                 ? TieRule::None
                                 : (otherTreeVertex ? TieRule::FirstTreeVertex : TieRule::FirstOutsideVertex);
        ASSERT_EQ(step.rule, rule);
        ASSERT_EQ(step.joined, oriented(step.chosen, tree).second);
        total += step.chosen.weight;
        ASSERT_EQ(step.totalAfter, total);
        // Useless now: every joinable edge between the joined vertex and the tree before it, besides
        // the chosen one (their order is checked on hand-built graphs).
        std::vector<Edge> useless;
        for (const Edge& e : g.edges) {
            const int other = e.a == step.joined ? e.b : (e.b == step.joined ? e.a : 0);
            if (e.weight < 100 && other != 0 && inSet(tree, other) && !(e == step.chosen)) {
                useless.push_back(e);
            }
        }
        tree.push_back(step.joined);
        ASSERT_EQ(teaching_test::sorted(step.becameUseless), teaching_test::sorted(useless));
    }
    ASSERT_EQ(trace.total, total);
}

TEST(PrimTrace, FromVertexOneEqualsTheWindowsGrowthOnRandomGraphs) {
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> count(0, 10);
    int tiedSteps = 0;
    for (int round = 0; round < 5000; ++round) {
        const graph::GraphState state = teaching_test::randomState(rng, count(rng));
        const teaching::TeachingGraph g = teaching::TeachingGraph::fromState(state);
        std::vector<int> reached;
        const std::vector<Edge> expected = teaching_test::windowTree(state, &reached);
        const teaching::PrimTrace trace = tracePrim(g);
        ASSERT_EQ(teaching_test::describe(teaching_test::sorted(trace.treeEdges)),
                  teaching_test::describe(expected))
            << "round " << round;
        if (g.n > 0) {
            ASSERT_EQ(trace.reached, reached) << "round " << round;
            ASSERT_EQ(trace.reached.size() + trace.unreached.size(), static_cast<size_t>(g.n));
        }
        checkSteps(g, trace);
        for (const auto& step : trace.steps) {
            tiedSteps += step.rule != TieRule::None ? 1 : 0;
        }
    }
    EXPECT_GT(tiedSteps, 1000);  // the pool of weights really did make ties common
}

TEST(PrimTrace, OtherStartsKeepTheScanRule) {
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        const teaching::TeachingGraph g =
            teaching::TeachingGraph::fromState(teaching_test::randomState(rng, 8));
        const teaching::PrimTrace trace = tracePrim(g, 1 + round % 8);
        checkSteps(g, trace);
    }
}

TEST(PrimTrace, ExampleCutSentence) {
    // Tree {1, 2} after 1-2; across the cut: 1-3 (5), 1-5 (7), 2-4 (3), 2-5 (8).
    const auto g = graphWith(5, {{1, 2, 1}, {1, 3, 5}, {1, 5, 7}, {2, 4, 3}, {2, 5, 8}});
    const auto trace = tracePrim(g);
    ASSERT_GE(trace.steps.size(), 2u);
    EXPECT_EQ(
        trace.steps[0].sentence,
        "Ребро 1–2 (вес 1) — самое лёгкое из 3 рёбер, соединяющих дерево {1} с вершинами {2, 3, 4, 5}.");
    EXPECT_EQ(
        trace.steps[1].sentence,
        "Ребро 2–4 (вес 3) — самое лёгкое из 4 рёбер, соединяющих дерево {1, 2} с вершинами {3, 4, 5}.");
    EXPECT_EQ(trace.steps[1].candidates.size(), 4u);
    EXPECT_EQ(trace.total, 1 + 3 + 5 + 7);
}

TEST(PrimTrace, TriangleOfEqualWeightsNamesBothTieRules) {
    const auto trace = tracePrim(graphWith(3, {{1, 2, 5}, {1, 3, 5}, {2, 3, 5}}));
    ASSERT_EQ(trace.steps.size(), 2u);
    const auto& first = trace.steps[0];
    EXPECT_EQ(first.chosen, (Edge{1, 2, 5}));
    EXPECT_EQ(first.rule, TieRule::FirstOutsideVertex);
    EXPECT_EQ(
        first.sentence,
        "Ребро 1–2 (вес 5) — одно из самых лёгких среди 2 рёбер, соединяющих дерево {1} с вершинами {2, 3}: "
        "такой же вес у ребра 1–3. Из равных программа берёт ребро к вершине с меньшим номером — к вершине "
        "2.");
    const auto& second = trace.steps[1];
    EXPECT_EQ(second.chosen, (Edge{1, 3, 5}));
    EXPECT_EQ(second.tiedWith, (std::vector<Edge>{{2, 3, 5}}));
    EXPECT_EQ(second.rule, TieRule::FirstTreeVertex);
    EXPECT_EQ(second.becameUseless, (std::vector<Edge>{{2, 3, 5}}));
    EXPECT_EQ(
        second.sentence,
        "Ребро 1–3 (вес 5) — одно из самых лёгких среди 2 рёбер, соединяющих дерево {1, 2} с вершиной 3: "
        "такой же вес у ребра 2–3. Из равных программа берёт ребро от вершины дерева с меньшим номером — от "
        "вершины 1. Ребро 2–3 (вес 5) больше не нужно: обе его вершины уже в дереве.");
}

TEST(PrimTrace, TiesAtOneTreeVertexAreDecidedByTheOutsideVertex) {
    // Tree {1, 2}: 2-3 and 2-4 weigh 4 and leave the same tree vertex; 1-5 is heavier.
    const auto trace = tracePrim(graphWith(5, {{1, 2, 1}, {2, 3, 4}, {2, 4, 4}, {1, 5, 9}, {3, 4, 2}}));
    ASSERT_GE(trace.steps.size(), 2u);
    EXPECT_EQ(trace.steps[1].chosen, (Edge{2, 3, 4}));
    EXPECT_EQ(trace.steps[1].rule, TieRule::FirstOutsideVertex);
    EXPECT_EQ(trace.steps[2].chosen, (Edge{3, 4, 2}));
    EXPECT_EQ(trace.steps[2].becameUseless, (std::vector<Edge>{{2, 4, 4}}));
}

TEST(PrimTrace, ClosingSentencesOfADisconnectedGraph) {
    // 6 and 7 are tied to each other only, 5 only by a heavy edge.
    const auto g = graphWith(7, {{1, 2, 3}, {2, 3, -4}, {3, 4, 2}, {4, 5, 150}, {6, 7, 1}});
    const auto trace = tracePrim(g);
    EXPECT_EQ(trace.reached, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(trace.unreached, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(trace.total, 1);
    EXPECT_EQ(
        trace.closingSentences,
        (std::vector<std::string>{
            "Готово: в дереве 3 ребра, его вес 1.",
            "Вершины 5, 6 и 7 недостижимы из вершины 1: рёбер с весом меньше 100 к ним нет.",
            "Ребро 4–5 (вес 150) нарисовано, но в дерево не входит: в дерево берутся только рёбра с весом "
            "меньше 100."}));
    const auto two = tracePrim(graphWith(7, {{1, 2, 3}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {6, 7, 1}}));
    EXPECT_EQ(two.closingSentences.at(1),
              "Вершины 6 и 7 недостижимы из вершины 1: рёбер с весом меньше 100 к ним нет.");
    const auto one = tracePrim(graphWith(3, {{1, 2, 3}}));
    EXPECT_EQ(one.closingSentences,
              (std::vector<std::string>{
                  "Готово: в дереве 1 ребро, его вес 3.",
                  "Вершина 3 недостижима из вершины 1: рёбер с весом меньше 100 к ней нет."}));
}

TEST(PrimTrace, StartOutsideTheGraphIsRefusedAndEmptyGraphsAreQuiet) {
    const auto g = graphWith(3, {{1, 2, 3}});
    EXPECT_THROW(tracePrim(g, 0), std::invalid_argument);
    EXPECT_THROW(tracePrim(g, 4), std::invalid_argument);
    const auto none = tracePrim(graphWith(0, {}));
    EXPECT_TRUE(none.steps.empty());
    EXPECT_TRUE(none.reached.empty());
    EXPECT_EQ(none.closingSentences, (std::vector<std::string>{"В графе нет вершин."}));
    const auto single = tracePrim(graphWith(1, {}));
    EXPECT_EQ(single.reached, (std::vector<int>{1}));
    EXPECT_EQ(single.closingSentences,
              (std::vector<std::string>{"Граф из одной вершины: дерево без рёбер, вес 0."}));
    const auto alone = tracePrim(graphWith(3, {{2, 3, 1}, {1, 3, 120}}), 1);
    EXPECT_EQ(alone.closingSentences.at(0),
              "Из вершины 1 не выходит ни одного ребра с весом меньше 100: дерево — одна вершина 1, вес 0.");
}

TEST(PrimTrace, FromAnotherStart) {
    // The path 1-2-3-4 from 3: 3-2 (1) before 3-4 (2), then 1-2 (5).
    const auto trace = tracePrim(graphWith(4, {{1, 2, 5}, {2, 3, 1}, {3, 4, 2}}), 3);
    EXPECT_EQ(trace.treeEdges, (std::vector<Edge>{{2, 3, 1}, {3, 4, 2}, {1, 2, 5}}));
    EXPECT_EQ(trace.steps[0].sentence,
              "Ребро 2–3 (вес 1) — самое лёгкое из 2 рёбер, соединяющих дерево {3} с вершинами {1, 2, 4}.");
    EXPECT_EQ(trace.steps[2].sentence,
              "Ребро 1–2 (вес 5) — единственное ребро, соединяющее дерево {2, 3, 4} с вершиной 1.");
}

}  // namespace
