// The Kruskal trace: its total is Boost.Graph's on random graphs; every accepted edge joins two
// separate components and every rejected one closes a cycle of earlier, no heavier edges; the
// order and the sentences of hand-worked graphs read exactly.
#include "teaching/kruskal_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::traceKruskal;
using teaching_test::graphWith;

// A plain component labelling of the accepted edges so far, independent of the trace's forest.
struct Labels {
    // One slot more than there are vertices, so that vertex v indexes its own label; slot 0
    // belongs to no vertex. Each vertex starts as a component of its own.
    explicit Labels(int n) : label(static_cast<size_t>(n) + 1) { std::iota(label.begin(), label.end(), 0); }
    // Gives the whole component of b the label of a. Both labels are copied first, because
    // std::replace takes its values by reference and would overwrite the one it searches for on
    // reaching b. With labels 1 2 3, join(1, 3) leaves 1 2 1.
    void join(int a, int b) {
        const int from = label[b];
        const int to = label[a];
        std::replace(label.begin(), label.end(), from, to);
    }
    // Returns the component of v, v included, in ascending order; the test compares it element by
    // element with the lists of the trace.
    std::vector<int> members(int v) const {
        std::vector<int> out;
        for (size_t u = 1; u < label.size(); ++u) {
            if (label[u] == label[v]) {
                out.push_back(static_cast<int>(u));
            }
        }
        return out;
    }
    std::vector<int> label;
};

TEST(KruskalTrace, RandomGraphsAgreeWithBoostAndEveryStepHasItsReason) {
    // The fixed seed repeats the same sequence of graphs on each run with the same library, so a
    // reported round can be found again.
    std::mt19937 rng(424242);
    std::uniform_int_distribution<int> count(0, 10);
    int rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto g = teaching::TeachingGraph::fromState(teaching_test::randomState(rng, count(rng)));
        const auto trace = traceKruskal(g);
        const auto oracle = teaching_test::boostForest(g);
        // Minimum forests of one graph share their total even when ties let them differ in edges,
        // so only totals are compared with Boost. The next line uses that a forest on n vertices
        // with c components has n − c edges.
        ASSERT_EQ(trace.total, oracle.total) << "round " << round;
        ASSERT_EQ(static_cast<int>(trace.treeEdges.size()), g.n - oracle.components);
        ASSERT_EQ(trace.steps.size(), trace.order.size());
        // Every joinable edge gets a step, also those looked at after the forest is complete.
        ASSERT_EQ(trace.order.size(), g.edgesOf(teaching::EdgeClass::Joinable).size());
        Labels labels(g.n);
        std::vector<Edge> accepted;
        for (size_t i = 0; i < trace.steps.size(); ++i) {
            const auto& step = trace.steps[i];
            ASSERT_EQ(step.edge, trace.order[i]);
            if (i > 0) {
                const Edge& p = trace.order[i - 1];
                // The strict comparison checks the tie-break by a and then b, and also rules out
                // an edge listed twice.
                ASSERT_TRUE(std::tuple(p.weight, p.a, p.b) <
                            std::tuple(step.edge.weight, step.edge.a, step.edge.b));
            }
            // Read before the join below, which would make the two labels equal. The member lists
            // are compared before it for the same reason.
            const bool separate = labels.label[step.edge.a] != labels.label[step.edge.b];
            ASSERT_EQ(step.accepted, separate);
            if (step.accepted) {
                ASSERT_EQ(step.joinsA, labels.members(step.edge.a));
                ASSERT_EQ(step.joinsB, labels.members(step.edge.b));
                labels.join(step.edge.a, step.edge.b);
                accepted.push_back(step.edge);
                continue;
            }
            ++rejected;
            // The cycle walks a ... b a over accepted edges, each no heavier than the rejected one.
            ASSERT_GE(step.cycle.size(), 4u);
            ASSERT_EQ(step.cycle.front(), step.edge.a);
            ASSERT_EQ(step.cycle.back(), step.edge.a);
            ASSERT_EQ(step.cycle[step.cycle.size() - 2], step.edge.b);
            // A closed walk of k entries has k − 1 edges, and the last one is the rejected edge
            // itself. The cycle 3–1–2–5–3 has five entries and three accepted edges.
            ASSERT_EQ(step.cycleEdges.size(), step.cycle.size() - 2);
            for (size_t k = 0; k < step.cycleEdges.size(); ++k) {
                const Edge& c = step.cycleEdges[k];
                ASSERT_NE(std::find(accepted.begin(), accepted.end(), c), accepted.end());
                ASSERT_LE(c.weight, step.edge.weight);
                // The walk may cross an edge from its larger vertex to its smaller one, so the
                // ends are compared without regard to direction.
                ASSERT_EQ(std::minmax(step.cycle[k], step.cycle[k + 1]), std::minmax(c.a, c.b));
            }
        }
        ASSERT_EQ(trace.treeEdges, accepted);
        // Counts steps from 1 and stays 0 when nothing was accepted: accepted, accepted, rejected
        // gives 2.
        size_t lastAccepted = 0;
        for (size_t i = 0; i < trace.steps.size(); ++i) {
            lastAccepted = trace.steps[i].accepted ? i + 1 : lastAccepted;
        }
        ASSERT_EQ(trace.completeAfter, lastAccepted);
    }
    // Keeps the cycle checks from passing idly: if the random graphs rarely had cycles, the code
    // after the continue would hardly run.
    EXPECT_GT(rejected, 1000);
}

TEST(KruskalTrace, RejectedEdgeNamesItsCycle) {
    const auto trace = traceKruskal(graphWith(5, {{1, 3, 1}, {1, 2, 2}, {2, 5, 3}, {3, 5, 9}, {4, 5, 12}}));
    ASSERT_EQ(trace.steps.size(), 5u);
    EXPECT_EQ(trace.steps[0].sentence, "Ребро 1–3 (вес 1) принято: оно соединяет компоненты {1} и {3}.");
    EXPECT_EQ(trace.steps[2].sentence,
              "Ребро 2–5 (вес 3) принято: оно соединяет компоненты {1, 2, 3} и {5}.");
    const auto& rejected = trace.steps[3];
    EXPECT_FALSE(rejected.accepted);
    // The walk starts at the smaller end 3, follows accepted edges to 5 and returns over the
    // rejected edge.
    EXPECT_EQ(rejected.cycle, (std::vector<int>{3, 1, 2, 5, 3}));
    EXPECT_EQ(rejected.cycleEdges, (std::vector<Edge>{{1, 3, 1}, {1, 2, 2}, {2, 5, 3}}));
    EXPECT_EQ(rejected.sentence, "Ребро 3–5 (вес 9) отброшено: оно замкнуло бы цикл 3–1–2–5–3.");
    // A rejected edge leaves the sum at 1 + 2 + 3 = 6; the accepted 4–5 then brings it to 18.
    EXPECT_EQ(rejected.totalAfter, 6);
    EXPECT_EQ(trace.steps[4].sentence,
              "Ребро 4–5 (вес 12) принято: оно соединяет компоненты {4} и {1, 2, 3, 5}.");
    EXPECT_EQ(trace.steps[4].totalAfter, 18);
    EXPECT_EQ(trace.total, 18);
    EXPECT_EQ(trace.completeAfter, 5u);
    EXPECT_EQ(trace.closingSentence, "Остов готов после шага 5: 4 ребра, вес 18.");
    EXPECT_EQ(trace.orderSentence,
              "Метод Краскала просматривает 5 рёбер с весом меньше 100 по возрастанию веса; при равном весе "
              "раньше идёт ребро с меньшим номером первой вершины, затем — второй.");
}

TEST(KruskalTrace, EqualWeightsGoBySmallerVertexThenLarger) {
    const auto trace =
        traceKruskal(graphWith(4, {{2, 3, 5}, {1, 4, 5}, {1, 3, 5}, {3, 4, -2}, {1, 2, 150}, {2, 4, 999}}));
    // The edges of weight 150 and 999 are missing because only weights below 100 are considered.
    EXPECT_EQ(trace.order, (std::vector<Edge>{{3, 4, -2}, {1, 3, 5}, {1, 4, 5}, {2, 3, 5}}));
    // By now 3–4 and 1–3 already connect 1 with 4. The total is −2 + 5 + 5 = 8.
    EXPECT_FALSE(trace.steps[2].accepted);
    EXPECT_EQ(trace.steps[2].cycle, (std::vector<int>{1, 3, 4, 1}));
    EXPECT_EQ(trace.total, 8);
}

TEST(KruskalTrace, SaysWhenTheTreeOrForestIsComplete) {
    // 1–2 and 1–3 complete the tree while 2–3 is still to come, so the sentence adds the number of
    // all steps and says what happens to the rest.
    const auto early = traceKruskal(graphWith(3, {{1, 2, 1}, {1, 3, 3}, {2, 3, 3}}));
    EXPECT_EQ(early.completeAfter, 2u);
    EXPECT_EQ(early.closingSentence,
              "Остов готов после шага 2 из 3: 2 ребра, вес 4; каждое следующее ребро замкнуло бы цикл.");
    // The edge 2–5 is too heavy to join, which leaves vertex 5 alone and makes the result a
    // forest.
    const auto forest = traceKruskal(graphWith(5, {{1, 2, 1}, {3, 4, 2}, {2, 5, 150}}));
    EXPECT_EQ(forest.closingSentence, "Остовный лес готов после шага 2: 2 ребра, вес 3.");
    // With no accepted edge there is no step to name, so the closing sentence is empty.
    EXPECT_TRUE(traceKruskal(graphWith(2, {})).closingSentence.empty());
}

TEST(KruskalTrace, NoJoinableEdges) {
    const auto trace = traceKruskal(graphWith(3, {{1, 2, 150}}));
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_EQ(trace.orderSentence, "Рёбер с весом меньше 100 нет: методу Краскала нечего брать.");
    // A single edge checks the singular form of the noun in the sentence.
    const auto one = traceKruskal(graphWith(2, {{1, 2, 7}}));
    EXPECT_EQ(one.orderSentence,
              "Метод Краскала просматривает 1 ребро с весом меньше 100 по возрастанию веса; при равном весе "
              "раньше идёт ребро с меньшим номером первой вершины, затем — второй.");
}

}  // namespace
