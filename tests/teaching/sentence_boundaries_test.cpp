// Sentences at their boundaries, as exact literal texts over graphs built for each one: the
// counts 1, 2, 5, 11 and 21 in the form each sentence puts them, a Prim step that makes one, two
// or three edges useless, Kruskal's tree that differs from the window's by two edges each way,
// and the what-if partner among several crossing edges of different weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"
#include "teaching/summary.h"
#include "teaching/what_if.h"
#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching_test::graphWith;

// Every pair of 1..n at `weight`, except the pairs given, which take their own weights.
std::vector<Edge> completeWith(int n, int32_t weight, const std::vector<Edge>& own) {
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            Edge e{a, b, weight};
            for (const Edge& o : own) {
                if (o.a == a && o.b == b) {
                    e.weight = o.weight;
                }
            }
            edges.push_back(e);
        }
    }
    return edges;
}

// A star at vertex 1 with leaves 2..n, the leaf v at weight v - 1.
std::vector<Edge> star(int n) {
    std::vector<Edge> edges;
    for (int v = 2; v <= n; ++v) {
        edges.push_back(Edge{1, v, v - 1});
    }
    return edges;
}

// A path 1–2–…–n of weights 1, 2, …, and every other pair at 9.
std::vector<Edge> pathInComplete(int n) {
    std::vector<Edge> own;
    for (int v = 1; v < n; ++v) {
        own.push_back(Edge{v, v + 1, v});
    }
    return completeWith(n, 9, own);
}

struct PrimRow {
    const char* name;
    int n;
    std::vector<Edge> edges;
    size_t step;  // 0-based
    const char* sentence;
};

TEST(SentenceBoundaries, PrimStepsCountTheirCandidatesAndNameEveryUselessEdge) {
    const PrimRow rows[] = {
        {"OneCandidate",
         2,
         {{1, 2, 4}},
         0,
         "Ребро 1–2 (вес 4) — единственное ребро, соединяющее дерево {1} с вершиной 2."},
        {"FiveCandidates", 6, star(6), 0,
         "Ребро 1–2 (вес 1) — самое лёгкое из 5 рёбер, соединяющих дерево {1} с вершинами {2, 3, 4, 5, "
         "6}."},
        // Tree {1, 2}: 1–3 … 1–10 and 2–3, 2–4, 2–5 cross; 1–3 is useless once 3 joins.
        {"ElevenCandidatesAndOneUseless", 10,
         [] {
             std::vector<Edge> edges{{1, 2, 1}, {2, 3, 2}, {2, 4, 3}, {2, 5, 4}};
             for (int v = 3; v <= 10; ++v) {
                 edges.push_back(Edge{1, v, 50});
             }
             return edges;
         }(),
         1,
         "Ребро 2–3 (вес 2) — самое лёгкое из 11 рёбер, соединяющих дерево {1, 2} с вершинами {3, 4, 5, "
         "6, 7, 8, 9, 10}. Ребро 1–3 (вес 50) больше не нужно: обе его вершины уже в дереве."},
        // Tree {1, 2, 3} in the complete graph on 10: 3 · 7 crossing edges.
        {"TwentyOneCandidatesAndTwoUseless", 10, completeWith(10, 90, {{1, 2, 1}, {2, 3, 2}, {3, 4, 3}}), 2,
         "Ребро 3–4 (вес 3) — самое лёгкое из 21 ребра, соединяющих дерево {1, 2, 3} с вершинами {4, 5, 6, "
         "7, 8, 9, 10}. Рёбра 1–4 (вес 90) и 2–4 (вес 90) больше не нужны: обе вершины каждого из них уже в "
         "дереве."},
        {"TwoUseless", 4, pathInComplete(4), 2,
         "Ребро 3–4 (вес 3) — самое лёгкое из 3 рёбер, соединяющих дерево {1, 2, 3} с вершиной 4. Рёбра 1–4 "
         "(вес "
         "9) и 2–4 (вес 9) больше не нужны: обе вершины каждого из них уже в дереве."},
        {"ThreeUseless", 5, pathInComplete(5), 3,
         "Ребро 4–5 (вес 4) — самое лёгкое из 4 рёбер, соединяющих дерево {1, 2, 3, 4} с вершиной 5. Рёбра "
         "1–5 "
         "(вес 9), 2–5 (вес 9) и 3–5 (вес 9) больше не нужны: обе вершины каждого из них уже в дереве."},
        {"SixCandidatesAndOneUseless", 5, pathInComplete(5), 1,
         "Ребро 2–3 (вес 2) — самое лёгкое из 6 рёбер, соединяющих дерево {1, 2} с вершинами {3, 4, 5}. "
         "Ребро 1–3 (вес 9) больше не нужно: обе его вершины уже в дереве."},
    };
    for (const PrimRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto trace = teaching::tracePrim(graphWith(row.n, row.edges));
        ASSERT_GT(trace.steps.size(), row.step);
        EXPECT_EQ(trace.steps[row.step].sentence, row.sentence);
    }
}

TEST(SentenceBoundaries, EveryUselessEdgeOfAStepIsListedInScanOrder) {
    const auto trace = teaching::tracePrim(graphWith(5, pathInComplete(5)));
    ASSERT_EQ(trace.steps.size(), 4u);
    EXPECT_EQ(trace.steps[0].becameUseless, (std::vector<Edge>{}));
    EXPECT_EQ(trace.steps[1].becameUseless, (std::vector<Edge>{{1, 3, 9}}));
    EXPECT_EQ(trace.steps[2].becameUseless, (std::vector<Edge>{{1, 4, 9}, {2, 4, 9}}));
    EXPECT_EQ(trace.steps[3].becameUseless, (std::vector<Edge>{{1, 5, 9}, {2, 5, 9}, {3, 5, 9}}));
}

struct CountRow {
    const char* name;
    int n;
    std::vector<Edge> edges;
    const char* primDone;      // Prim's first closing sentence
    const char* kruskalOrder;  // the order sentence
    const char* kruskalClosing;
    const char* summaryFirst;  // the summary's first sentence
};

TEST(SentenceBoundaries, CountsOfEdgesTakeTheirFormInEverySentence) {
    const CountRow rows[] = {
        {"One",
         2,
         {{1, 2, 3}},
         "Готово: в дереве 1 ребро, его вес 3.",
         "Метод Краскала просматривает 1 ребро с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 1: 1 ребро, вес 3.",
         "Минимальный остов: 1 ребро, вес 3."},
        {"Two",
         3,
         {{1, 2, 1}, {2, 3, 2}},
         "Готово: в дереве 2 ребра, его вес 3.",
         "Метод Краскала просматривает 2 ребра с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 2: 2 ребра, вес 3.",
         "Минимальный остов: 2 ребра, вес 3."},
        {"Five", 6, star(6), "Готово: в дереве 5 рёбер, его вес 15.",
         "Метод Краскала просматривает 5 рёбер с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 5: 5 рёбер, вес 15.", "Минимальный остов: 5 рёбер, вес 15."},
        // 11 of the 15 pairs of six vertices: the star at 1 and the path 2–3–4–5–6 at 9.
        {"Eleven", 6,
         [] {
             std::vector<Edge> edges = star(6);
             for (int v = 2; v < 6; ++v) {
                 edges.push_back(Edge{v, v + 1, 9});
             }
             edges.push_back(Edge{2, 4, 9});
             edges.push_back(Edge{3, 5, 9});
             return edges;
         }(),
         "Готово: в дереве 5 рёбер, его вес 15.",
         "Метод Краскала просматривает 11 рёбер с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 5 из 11: 5 рёбер, вес 15; каждое следующее ребро замкнуло бы цикл.",
         "Минимальный остов: 5 рёбер, вес 15."},
        // The complete graph on 7 has 21 edges; the star at 1 is lighter than the rest.
        {"TwentyOne", 7, completeWith(7, 40, star(7)), "Готово: в дереве 6 рёбер, его вес 21.",
         "Метод Краскала просматривает 21 ребро с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 6 из 21: 6 рёбер, вес 21; каждое следующее ребро замкнуло бы цикл.",
         "Минимальный остов: 6 рёбер, вес 21."},
        {"Nine", 10, star(10), "Готово: в дереве 9 рёбер, его вес 45.",
         "Метод Краскала просматривает 9 рёбер с весом меньше 100 по возрастанию веса; при равном весе "
         "раньше идёт ребро с меньшим номером первой вершины, затем — второй.",
         "Остов готов после шага 9: 9 рёбер, вес 45.", "Минимальный остов: 9 рёбер, вес 45."},
    };
    for (const CountRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto g = graphWith(row.n, row.edges);
        const auto prim = teaching::tracePrim(g);
        ASSERT_FALSE(prim.closingSentences.empty());
        EXPECT_EQ(prim.closingSentences[0], row.primDone);
        const auto kruskal = teaching::traceKruskal(g);
        EXPECT_EQ(kruskal.orderSentence, row.kruskalOrder);
        EXPECT_EQ(kruskal.closingSentence, row.kruskalClosing);
        const auto summary = teaching::summarize(g);
        ASSERT_FALSE(summary.sentences.empty());
        EXPECT_EQ(summary.sentences[0], row.summaryFirst);
    }
}

struct TreeCountRow {
    const char* name;
    int n;
    std::vector<Edge> edges;
    uint64_t count;  // worked out by hand
    const char* sentence;
};

TEST(SentenceBoundaries, TheNumberOfMinimumTreesTakesItsForm) {
    const TreeCountRow rows[] = {
        {"One", 3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}}, 1, "Минимальный остов единственный."},
        {"TwoInATriangle",
         3,
         {{1, 2, 1}, {1, 3, 3}, {2, 3, 3}},
         2,
         "Существует 2 минимальных остова с весом 4."},
        {"FiveInACycle",
         5,
         {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {1, 5, 4}},
         5,
         "Существует 5 минимальных остовов с весом 16."},
        // Three paths between 1 and 2 of lengths 1, 2 and 3: 1·2 + 2·3 + 3·1 trees.
        {"ElevenInATheta",
         5,
         {{1, 2, 7}, {1, 3, 7}, {2, 3, 7}, {1, 4, 7}, {4, 5, 7}, {2, 5, 7}},
         11,
         "Существует 11 минимальных остовов с весом 28."},
        // A triangle and a cycle of seven sharing vertex 3: 3 · 7 trees.
        {"TwentyOneInTwoCycles",
         9,
         {{1, 2, 2},
          {2, 3, 2},
          {1, 3, 2},
          {3, 4, 5},
          {4, 5, 5},
          {5, 6, 5},
          {6, 7, 5},
          {7, 8, 5},
          {8, 9, 5},
          {3, 9, 5}},
         21,
         "Существует 21 минимальный остов с весом 34."},
    };
    for (const TreeCountRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = teaching::summarize(graphWith(row.n, row.edges));
        EXPECT_EQ(s.minimumTreeCount, row.count);
        EXPECT_EQ(s.unique, row.count == 1u);
        const std::string wanted = row.sentence;
        bool found = false;
        for (const std::string& sentence : s.sentences) {
            found = found || sentence == wanted;
        }
        EXPECT_TRUE(found) << wanted;
    }
}

TEST(SentenceBoundaries, KruskalNamesTwoEdgesEachWayWhereItsTreeDiffers) {
    // The window: 1–4, 3–4 (1), then 3–5 and 3–6 (tree vertex 3 first among the weights 3), and
    // 2–6 (2). Kruskal: 3–4, 1–4, 2–6, then 2–4 and 2–5 (vertex 2 first) complete it. The weight-3
    // class over the parts {1, 3, 4}, {2, 6}, {5}: three links between the first two, one each to
    // {5}: 3 + 3 + 1 minimum trees.
    const auto s = teaching::summarize(graphWith(
        6, {{1, 4, 2}, {2, 4, 3}, {2, 5, 3}, {2, 6, 2}, {3, 4, 1}, {3, 5, 3}, {3, 6, 3}, {4, 6, 3}}));
    EXPECT_EQ(s.windowOnly, (std::vector<Edge>{{3, 5, 3}, {3, 6, 3}}));
    EXPECT_EQ(s.kruskalOnly, (std::vector<Edge>{{2, 4, 3}, {2, 5, 3}}));
    EXPECT_EQ(s.kruskalForest, (std::vector<Edge>{{3, 4, 1}, {1, 4, 2}, {2, 6, 2}, {2, 4, 3}, {2, 5, 3}}));
    EXPECT_EQ(s.sentences,
              (std::vector<std::string>{
                  "Минимальный остов: 5 рёбер, вес 11.",
                  "Метод Краскала строит другой минимальный остов того же веса: в нём нет рёбер 3–5 и 3–6, "
                  "зато есть рёбра 2–4 и 2–5.",
                  "Существует 7 минимальных остовов с весом 11.",
                  "Другой минимальный остов получится, если заменить ребро 3–6 (вес 3) на ребро 2–4 (вес 3).",
              }));
}

struct PartnerRow {
    const char* name;
    int n;
    std::vector<Edge> edges;
    Edge asked;
    teaching::WhatIfKind kind;
    int32_t threshold;
    Edge partner;
    const char* sentence;
};

TEST(SentenceBoundaries, TheLightestCrossingEdgeIsTheOneThatReplaces) {
    using teaching::WhatIfKind;
    const PartnerRow rows[] = {
        // Vertex 2 joins by 1–2 (2); without it 2–4 (5) is lighter than 2–3 (6) and 2–5 (8). At 5 the
        // tie goes to 1–2 (tree vertex 1 first).
        {"TreeEdgeAmongThreeHeavier",
         5,
         {{1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 2, 2}, {2, 3, 6}, {2, 4, 5}, {2, 5, 8}},
         {1, 2, 0},
         WhatIfKind::TreeEdgeStaysUpTo,
         5,
         {2, 4, 5},
         "Ребро 1–2 (вес 2) остаётся в дереве при весе до 5 включительно; при большем весе его заменит "
         "ребро 2–4 (вес 5)."},
        // The same with the lightest one from the largest tree vertex: 2–5 (4) against 2–3 (6), 2–4 (7).
        // At 4 the tie goes to 1–2 again.
        {"LightestFromTheLastTreeVertex",
         5,
         {{1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 2, 2}, {2, 3, 6}, {2, 4, 7}, {2, 5, 4}},
         {1, 2, 0},
         WhatIfKind::TreeEdgeStaysUpTo,
         4,
         {2, 5, 4},
         "Ребро 1–2 (вес 2) остаётся в дереве при весе до 4 включительно; при большем весе его заменит "
         "ребро 2–5 (вес 4)."},
        // The tree path 1–2 (1), 2–3 (4), 3–4 (2) between the ends of 1–4: the heaviest, 2–3, goes.
        // At 4, 1–4 wins the tie with 2–3 (tree vertex 1 first), so it enters below 5.
        {"OutsideEdgeReplacesTheHeaviestOnItsPath",
         4,
         {{1, 2, 1}, {2, 3, 4}, {3, 4, 2}, {1, 4, 9}},
         {1, 4, 0},
         WhatIfKind::EntersBelow,
         5,
         {2, 3, 4},
         "Ребро 1–4 (вес 9) войдёт в дерево при весе меньше 5 и заменит ребро 2–3 (вес 4)."},
        // Two equally heavy edges on the path 1–2 (4), 2–3 (1), 3–4 (4): at 4, 1–4 wins its tie
        // with 3–4 (tree vertex 1 first) while 1–2 still wins at vertex 1, so 3–4 is the one that goes.
        {"OfTwoEquallyHeavyTheTieRuleDropsTheLater",
         4,
         {{1, 2, 4}, {2, 3, 1}, {3, 4, 4}, {1, 4, 9}},
         {1, 4, 0},
         WhatIfKind::EntersBelow,
         5,
         {3, 4, 4},
         "Ребро 1–4 (вес 9) войдёт в дерево при весе меньше 5 и заменит ребро 3–4 (вес 4)."},
        // The heaviest on the path 1–2 (6), 2–3 (1), 3–4 (3) is its first edge. At 6, 1–4 and 1–2
        // tie at vertex 1 and the smaller outside vertex, 2, wins: it enters below 6.
        {"HeaviestAtThePathsStart",
         4,
         {{1, 2, 6}, {2, 3, 1}, {3, 4, 3}, {1, 4, 50}},
         {1, 4, 0},
         WhatIfKind::EntersBelow,
         6,
         {1, 2, 6},
         "Ребро 1–4 (вес 50) войдёт в дерево при весе меньше 6 и заменит ребро 1–2 (вес 6)."},
    };
    for (const PartnerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto w = teaching::whatIf(graphWith(row.n, row.edges), row.asked);
        EXPECT_EQ(w.kind, row.kind);
        EXPECT_EQ(w.threshold, row.threshold);
        ASSERT_TRUE(w.partner.has_value());
        EXPECT_EQ(*w.partner, row.partner);
        EXPECT_EQ(w.sentence, row.sentence);
    }
}

}  // namespace
