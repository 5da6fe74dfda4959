// The summary: totals, components, the exact number of minimum trees and the one exchange,
// against brute-force enumeration for n up to 6, Boost.Graph's Kruskal up to 10, and counts known
// in closed form (Cayley's n^(n-2), cycles, classes that multiply).
#include "teaching/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "teaching/kruskal_trace.h"
#include "teaching/tree_count.h"
#include "teaching/window_growth.h"
#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::summarize;
using teaching_test::graphWith;

// Adds up in 64 bits, because weights here go down to the smallest 32-bit value: two such edges
// already sum to -4294967296, which an int32_t cannot hold. An empty list gives 0.
int64_t sumOf(const std::vector<Edge>& edges) {
    int64_t total = 0;
    for (const Edge& e : edges) {
        total += e.weight;
    }
    return total;
}

// A set of n - components joinable edges without a cycle is a spanning forest.
bool isSpanningForest(const teaching::TeachingGraph& g, const std::vector<Edge>& edges, int components) {
    // The size is checked first, and the callers pass the oracle's component count, not the
    // summary's own. With n = 5 and 2 components exactly 3 edges pass.
    if (static_cast<int>(edges.size()) != g.n - components) {
        return false;
    }
    // Each vertex starts with its own number as the label of its part; slot 0 is spare, since
    // vertices count from 1.
    std::vector<int> label(static_cast<size_t>(g.n) + 1);
    for (int v = 0; v <= g.n; ++v) {
        label[v] = v;
    }
    for (const Edge& e : edges) {
        // An edge must be light enough to join and must be one of the graph's own, so a forest
        // with an invented edge or a changed weight fails even when its size and total fit.
        if (e.weight >= 100 || std::find(g.edges.begin(), g.edges.end(), e) == g.edges.end()) {
            return false;
        }
        // Both labels are copied before the relabelling. std::replace takes the old and new values
        // by reference, and label[e.b] is itself overwritten during the run, so a reference to it
        // would stop matching the rest of its part. Equal labels mean the two ends are already
        // joined, and the edge would close a cycle.
        const int from = label[e.b];
        const int to = label[e.a];
        if (from == to) {
            return false;
        }
        std::replace(label.begin(), label.end(), from, to);
    }
    return true;
}

// The edges of `from` that `other` lacks, ascending by (a, b).
std::vector<Edge> without(const std::vector<Edge>& from, const std::vector<Edge>& other) {
    std::vector<Edge> out;
    for (const Edge& e : from) {
        if (std::find(other.begin(), other.end(), e) == other.end()) {
            out.push_back(e);
        }
    }
    // Sorting lets the result be compared element by element, so the summary's difference lists
    // have to be ascending by (a, b) as well as complete.
    return teaching_test::sorted(out);
}

// Holds one summary against one oracle. A failing ASSERT leaves just this function, so the
// caller's loop goes on to its next round; the round number in the messages tells which graph
// failed.
void checkAgainst(const teaching::TeachingGraph& g, const teaching_test::ForestFacts& oracle, int round,
                  bool exactCount) {
    const graph::GraphState state = teaching_test::stateWith(g.n, g.edges);
    const teaching::Summary s = summarize(g);
    ASSERT_EQ(s.forestTotal, oracle.total) << "round " << round;
    // Two totals are kept apart: forestTotal covers all components, while total is the weight of
    // the tree grown from vertex 1 by the program's own algorithm. They differ as soon as another
    // component has edges whose weights do not cancel out.
    ASSERT_EQ(s.total, sumOf(teaching_test::windowTree(state))) << "round " << round;
    ASSERT_EQ(static_cast<int>(s.components.size()), oracle.components);
    ASSERT_TRUE(isSpanningForest(g, s.forest, oracle.components));
    ASSERT_EQ(sumOf(s.forest), oracle.total);
    // Kruskal's forest is a minimum one too, and the differences are the plain set differences.
    ASSERT_TRUE(isSpanningForest(g, s.kruskalForest, oracle.components));
    ASSERT_EQ(sumOf(s.kruskalForest), oracle.total);
    ASSERT_EQ(s.windowOnly, without(s.forest, s.kruskalForest)) << "round " << round;
    ASSERT_EQ(s.kruskalOnly, without(s.kruskalForest, s.forest)) << "round " << round;
    // The implication runs one way. A single minimum forest leaves the window and Kruskal no room
    // to differ, but they may also agree by chance when several exist, as in the triangle 1-2 (1),
    // 1-3 (3), 2-3 (3).
    ASSERT_TRUE(s.unique ? s.windowOnly.empty() : true);
    // Boost's oracle leaves minimumCount at 0, so counts are compared just when the facts come
    // from brute force.
    if (exactCount) {
        ASSERT_EQ(s.minimumTreeCount, oracle.minimumCount) << "round " << round;
        ASSERT_EQ(s.unique, oracle.minimumCount == 1u) << "round " << round;
    }
    // The exchange and the alternative forest must both be there exactly when the minimum is not
    // unique. These two checks also make it valid to read s.swap below after testing s.alternative
    // alone.
    ASSERT_EQ(s.swap.has_value(), !s.unique);
    ASSERT_EQ(s.alternative.has_value(), !s.unique);
    if (s.alternative) {
        ASSERT_TRUE(isSpanningForest(g, *s.alternative, oracle.components));
        ASSERT_EQ(sumOf(*s.alternative), oracle.total);
        // An exchange keeps the total, so both edges weigh the same. The edge going out belongs to
        // the forest and not to the alternative, and the edge coming in the other way round.
        ASSERT_EQ(s.swap->out.weight, s.swap->in.weight);
        ASSERT_NE(std::find(s.forest.begin(), s.forest.end(), s.swap->out), s.forest.end());
        ASSERT_EQ(std::find(s.forest.begin(), s.forest.end(), s.swap->in), s.forest.end());
        ASSERT_NE(std::find(s.alternative->begin(), s.alternative->end(), s.swap->in), s.alternative->end());
        ASSERT_EQ(std::find(s.alternative->begin(), s.alternative->end(), s.swap->out), s.alternative->end());
    }
    int64_t parts = 0;
    size_t vertices = 0;
    for (const auto& c : s.components) {
        parts += c.total;
        vertices += c.vertices.size();
    }
    ASSERT_EQ(parts, s.forestTotal);
    // The choice of a minimum tree in one component does not affect the others, so the counts
    // multiply: 3 trees in one and 2 in another make 6 forests. With no components the product
    // stays 1, matching the one empty forest.
    uint64_t product = 1;
    for (const auto& c : s.components) {
        product *= c.minimumTreeCount;
    }
    ASSERT_EQ(product, s.minimumTreeCount);
    // The sizes must add up to n, so a vertex without any joinable edge still has to be listed in
    // a component.
    ASSERT_EQ(vertices, static_cast<size_t>(g.n));
}

// Six vertices have at most 15 pairs, so the oracle walks at most 32768 subsets per graph. The
// count starts at 0 to take in the empty graph.
TEST(Summary, SmallRandomGraphsAgreeWithBruteForceEnumeration) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> count(0, 6);
    int notUnique = 0;
    uint64_t largest = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto g = teaching::TeachingGraph::fromState(teaching_test::randomState(rng, count(rng)));
        const auto oracle = teaching_test::bruteForceForest(g);
        checkAgainst(g, oracle, round, true);
        notUnique += oracle.minimumCount > 1 ? 1 : 0;
        largest = std::max(largest, oracle.minimumCount);
    }
    // Guards against a run that proves little: enough graphs must have ties, and one must have
    // more than 20 minimum forests. Four vertices allow at most 16 spanning trees, so that one has
    // five or six. The limits are floors because the standard leaves the output of
    // uniform_int_distribution to each library.
    EXPECT_GT(notUnique, 500);
    EXPECT_GT(largest, 20u);
}

// Ten vertices can have 45 edges, too many for the 32-bit subset mask of the brute force. Boost
// supplies the total and the components instead, and the number of minimum trees is not compared.
TEST(Summary, LargerRandomGraphsAgreeWithBoost) {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> count(7, 10);
    for (int round = 0; round < 2000; ++round) {
        const auto g = teaching::TeachingGraph::fromState(teaching_test::randomState(rng, count(rng)));
        const auto oracle = teaching_test::boostForest(g);
        checkAgainst(g, oracle, round, false);
        // Uniqueness is still checked, by the cycle rule applied to Boost's own tree instead of by
        // counting.
        ASSERT_EQ(summarize(g).unique, teaching_test::uniqueByCycles(g, oracle.tree)) << "round " << round;
    }
}

// Lists each pair once with a < b, in ascending order, which makes n(n-1)/2 edges: 45 for n = 10
// and none for n = 1.
std::vector<Edge> complete(int n, int32_t weight) {
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            edges.push_back(Edge{a, b, weight});
        }
    }
    return edges;
}

TEST(TreeCount, CompleteGraphsOfEqualWeightsHaveCayleysCount) {
    // Indexed by n, with entry 0 never read. When all weights are equal every spanning tree is a
    // minimum one, so the count is n^(n-2): 4 vertices give 4^2 = 16 and 10 give 10^8.
    uint64_t cayley[] = {1, 1, 1, 3, 16, 125, 1296, 16807, 262144, 4782969, 100000000};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(teaching::countMinimumForests(n, complete(n, 7)), cayley[n]) << n;
    }
    // The count must not depend on the weight itself. Nine edges of the smallest value total far
    // below the 32-bit range, so this also runs the summary on sums that need 64 bits.
    EXPECT_EQ(summarize(graphWith(10, complete(10, std::numeric_limits<int32_t>::min()))).minimumTreeCount,
              100000000u);
}

TEST(TreeCount, ClassesAndComponentsMultiply) {
    struct Row {
        const char* name;
        int n;
        std::vector<Edge> edges;
        uint64_t expected;  // worked out by hand
    };
    // The five-cycle has 5 trees, one for each edge that can be left out. In LighterClassFirst the
    // triangle of weight 1 offers 3 trees, then vertex 4 hangs on by either of two edges of weight
    // 2, giving 3 * 2 = 6; edge 1-4 (9) never gets a turn. An edge of 150 cannot join, so its
    // triangle has one tree.
    const Row rows[] = {
        {"CycleOfFive", 5, {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {1, 5, 4}}, 5},
        // Two equal triangles joined by one lighter bridge: 3 * 3.
        {"TwoTrianglesAndABridge",
         6,
         {{1, 2, 5}, {2, 3, 5}, {1, 3, 5}, {4, 5, 5}, {5, 6, 5}, {4, 6, 5}, {3, 4, 1}},
         9},
        // The same triangles in two components: still 3 * 3.
        {"TwoTrianglesApart", 6, {{1, 2, 5}, {2, 3, 5}, {1, 3, 5}, {4, 5, 2}, {5, 6, 2}, {4, 6, 2}}, 9},
        // A square whose light diagonal is forced, then two of the four equal sides of a class
        // over the contracted triangle... 1-3 (1) first; then sides 1-2, 2-3, 3-4, 4-1 (5) over the
        // parts {1,3}, {2}, {4}: a multigraph with a double link to 2 and to 4: 2 * 2.
        {"SquareWithADiagonal", 4, {{1, 3, 1}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {1, 4, 5}}, 4},
        // Parallel classes: the lighter class decides, the heavier one only fills what is left.
        {"LighterClassFirst", 4, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {3, 4, 2}, {2, 4, 2}, {1, 4, 9}}, 6},
        {"HeavyEdgesDoNotCount", 3, {{1, 2, 5}, {2, 3, 5}, {1, 3, 150}}, 1},
        {"NoVertices", 0, {}, 1},
    };
    for (const Row& row : rows) {
        const auto g = graphWith(row.n, row.edges);
        EXPECT_EQ(summarize(g).minimumTreeCount, row.expected) << row.name;
        // The hand-worked number is itself checked by enumeration, for rows small enough to
        // enumerate.
        if (row.n <= 6) {
            EXPECT_EQ(teaching_test::bruteForceForest(g).minimumCount, row.expected) << row.name;
        }
    }
}

// Edge 1-2 goes in first, then 1-3 and 2-3 tie at 3 and the scan prefers tree vertex 1, so 1-3
// wins and the total is 4. Exchanging it for 2-3 gives the other of the two minimum trees.
TEST(Summary, SentencesOfAConnectedGraphWithATie) {
    const auto s = summarize(graphWith(3, {{1, 2, 1}, {1, 3, 3}, {2, 3, 3}}));
    EXPECT_EQ(s.forest, (std::vector<Edge>{{1, 2, 1}, {1, 3, 3}}));
    ASSERT_TRUE(s.swap);
    EXPECT_EQ(s.swap->out, (Edge{1, 3, 3}));
    EXPECT_EQ(s.swap->in, (Edge{2, 3, 3}));
    // The whole vector is compared, which fixes the number and order of the sentences besides
    // their wording.
    EXPECT_EQ(s.sentences,
              (std::vector<std::string>{
                  "Минимальный остов: 2 ребра, вес 4.",
                  "Метод Краскала строит тот же остов, что и программа.",
                  "Существует 2 минимальных остова с весом 4.",
                  "Другой минимальный остов получится, если заменить ребро 1–3 (вес 3) на ребро 2–3 (вес 3).",
              }));
}

// The part of vertex 1 weighs 3 + 4 = 7, the other 2 + 1 + 1 = 4, together 11. Edges 5-6 and 6-7
// tie at 1, yet the forest is unique because both are needed: a tie matters just when one edge can
// stand in for the other.
TEST(Summary, SentencesOfADisconnectedGraph) {
    const auto s =
        summarize(graphWith(7, {{1, 2, 3}, {2, 3, 4}, {1, 3, 150}, {4, 5, 2}, {6, 7, 1}, {5, 6, 1}}));
    EXPECT_EQ(s.total, 7);
    EXPECT_EQ(s.forestTotal, 11);
    EXPECT_EQ(s.unreachedFromOne, (std::vector<int>{4, 5, 6, 7}));
    // Fatal, because the lines below index components[1].
    ASSERT_EQ(s.components.size(), 2u);
    EXPECT_EQ(s.components[1].vertices, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(s.components[1].total, 4);
    EXPECT_EQ(
        s.sentences,
        (std::vector<std::string>{
            "Граф несвязен: 2 компоненты — {1, 2, 3} и {4, 5, 6, 7}.",
            "Дерево, выращенное программой из вершины 1, охватывает вершины {1, 2, 3}, его вес 7.",
            "Вершины 4, 5, 6 и 7 недостижимы из вершины 1: рёбер с весом меньше 100 к ним нет.",
            "Компонента {1, 2, 3}: вес минимального остова 7.",
            "Компонента {4, 5, 6, 7}: вес минимального остова 4.",
            "Вес минимального остовного леса всех компонент: 11.",
            "Ребро 1–3 (вес 150) нарисовано, но в дерево не входит: в дерево берутся только рёбра с весом "
            "меньше 100.",
            "Метод Краскала строит остовный лес сразу во всех компонентах; в компоненте {1, 2, 3} его дерево "
            "то же, что у программы.",
            "Минимальный остовный лес единственный.",
        }));
}

// The counts 1, 3 and 1 multiply to 3, and the totals 1, 4 and 0 add up to 5. The lone vertex is a
// component with one tree, the empty one. The exchange brings in 4-5 for 3-4, since the forest
// holds 3-4 and 3-5.
TEST(Summary, ComponentsCountTheirOwnMinimumTrees) {
    // {1, 2}, a triangle of equal weights {3, 4, 5}, and vertex 6 alone.
    const auto s = summarize(graphWith(6, {{1, 2, 1}, {3, 4, 2}, {4, 5, 2}, {3, 5, 2}}));
    ASSERT_EQ(s.components.size(), 3u);
    EXPECT_EQ(s.components[0].minimumTreeCount, 1u);
    EXPECT_EQ(s.components[1].minimumTreeCount, 3u);
    EXPECT_EQ(s.components[2].vertices, (std::vector<int>{6}));
    EXPECT_EQ(s.minimumTreeCount, 3u);
    EXPECT_EQ(s.sentences,
              (std::vector<std::string>{
                  "Граф несвязен: 3 компоненты — {1, 2}, {3, 4, 5} и {6}.",
                  "Дерево, выращенное программой из вершины 1, охватывает вершины {1, 2}, его вес 1.",
                  "Вершины 3, 4, 5 и 6 недостижимы из вершины 1: рёбер с весом меньше 100 к ним нет.",
                  "Компонента {1, 2}: вес минимального остова 1.",
                  "Компонента {3, 4, 5}: вес минимального остова 4; у неё 3 минимальных остова.",
                  "Компонента {6}: одна вершина, вес 0.",
                  "Вес минимального остовного леса всех компонент: 5.",
                  "Метод Краскала строит остовный лес сразу во всех компонентах; в компоненте {1, 2} его "
                  "дерево то же, что у программы.",
                  "Существует 3 минимальных остовных леса с весом 5.",
                  "Другой минимальный остовный лес получится, если заменить ребро 3–4 (вес 2) на ребро 4–5 "
                  "(вес 2).",
              }));
}

TEST(Summary, SaysWhereKruskalsTreeDiffers) {
    // The window: 1-5, 1-3 (tree vertex 1 first), 3-4 (tree vertex 3 before 5), 2-4. Kruskal:
    // 1-5, 2-4, 1-3, then 2-5 (vertex 2 before 3) joins the two parts and 3-4 closes a cycle.
    const auto s = summarize(graphWith(5, {{1, 3, 3}, {1, 5, 2}, {2, 4, 2}, {2, 5, 3}, {3, 4, 3}}));
    // Both trees weigh 10 and differ in one edge of weight 3 each, so the difference comes from
    // the order in which ties are taken.
    EXPECT_EQ(s.windowOnly, (std::vector<Edge>{{3, 4, 3}}));
    EXPECT_EQ(s.kruskalOnly, (std::vector<Edge>{{2, 5, 3}}));
    // Sorted before comparing, so the test does not depend on the order in which the summary lists
    // Kruskal's edges.
    EXPECT_EQ(teaching_test::sorted(s.kruskalForest),
              (std::vector<Edge>{{1, 3, 3}, {1, 5, 2}, {2, 4, 2}, {2, 5, 3}}));
    // at() throws when there are too few sentences, so the test fails instead of reading past the
    // end.
    EXPECT_EQ(s.sentences.at(1),
              "Метод Краскала строит другой минимальный остов того же веса: в нём нет ребра 3–4, зато есть "
              "ребро 2–5.");
}

// Kruskal spans every component while the window grows vertex 1's alone: the two are compared
// within vertex 1's component, and no sentence claims that Kruskal builds the window's forest.
TEST(Summary, OnADisconnectedGraphKruskalIsComparedWithinTheComponentOfVertex1) {
    const struct {
        const char* name;
        int n;
        std::vector<Edge> edges;
        const char* expected;
    } rows[] = {
        {"heavyBridge",
         4,
         {{1, 2, 5}, {2, 3, 150}, {3, 4, 2}},
         "Метод Краскала строит остовный лес сразу во всех компонентах; в компоненте {1, 2} его дерево то "
         "же, "
         "что у программы."},
        {"vertex1Isolated",
         4,
         {{2, 3, 4}, {3, 4, 1}, {2, 4, 7}},
         "Метод Краскала строит остовный лес сразу во всех компонентах; у вершины 1 в нём, как и у "
         "программы, "
         "рёбер нет."},
        {"noEdgeAtAll",
         3,
         {},
         "Метод Краскала строит остовный лес сразу во всех компонентах; у вершины 1 в нём, "
         "как и у программы, рёбер нет."},
        // The component of vertex 1 as in SaysWhereKruskalsTreeDiffers, and a pair joined by 1.
        {"differentTreeInTheComponentOf1",
         7,
         {{1, 3, 3}, {1, 5, 2}, {2, 4, 2}, {2, 5, 3}, {3, 4, 3}, {6, 7, 1}, {5, 6, 400}},
         "Метод Краскала строит остовный лес сразу во всех компонентах; в компоненте {1, 2, 3, 4, 5} его "
         "дерево другое, того же веса: в нём нет ребра 3–4, зато есть ребро 2–5."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = summarize(graphWith(row.n, row.edges));
        // Confirms the premise of the row: the graph really falls apart.
        ASSERT_GT(s.components.size(), 1u);
        // The sentence is looked for at any position, because what precedes it varies with the
        // number of components and of heavy edges.
        EXPECT_NE(std::find(s.sentences.begin(), s.sentences.end(), std::string(row.expected)),
                  s.sentences.end())
            << testing::PrintToString(s.sentences);
        for (const std::string& sentence : s.sentences)
            EXPECT_EQ(sentence.find("строит тот же остовный лес"), std::string::npos) << sentence;
    }
}

TEST(Summary, VertexOneAloneIsNamedAsOneVertex) {
    // No joinable edge at vertex 1: its tree is the vertex alone.
    const auto s = summarize(graphWith(3, {{2, 3, 4}}));
    EXPECT_EQ(s.sentences.at(1),
              "Дерево, выращенное программой из вершины 1, охватывает только вершину 1, его вес 0.");
}

// The empty graph counts as unique although it has no tree to show, and it gets a single sentence.
// One vertex already has a spanning tree, the one without edges.
TEST(Summary, NoVerticesAndOneVertex) {
    const auto none = summarize(graphWith(0, {}));
    EXPECT_TRUE(none.components.empty());
    EXPECT_TRUE(none.unique);
    EXPECT_EQ(none.sentences, (std::vector<std::string>{"В графе нет вершин."}));
    const auto one = summarize(graphWith(1, {}));
    EXPECT_EQ(one.sentences, (std::vector<std::string>{"Граф из одной вершины: остов без рёбер, вес 0.",
                                                       "Минимальный остов единственный."}));
}

// Two implementations of the same growth must agree on ties as well as on weight, so edge sets are
// compared and not totals. The count starts at 1 so that start vertex 1 exists. Comparing the
// described strings makes a failure print both trees in readable form.
TEST(WindowGrowth, EqualsTheWindowsGrowthFromVertexOne) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> count(1, 10);
    for (int round = 0; round < 3000; ++round) {
        const graph::GraphState state = teaching_test::randomState(rng, count(rng));
        const auto g = teaching::TeachingGraph::fromState(state);
        const auto grown = teaching::growWindowTree(g.weights, g.n, 1);
        ASSERT_EQ(teaching_test::describe(teaching_test::sorted(grown.edges)),
                  teaching_test::describe(teaching_test::windowTree(state)))
            << "round " << round;
    }
}

}  // namespace
