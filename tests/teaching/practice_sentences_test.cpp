// The practice sentences at the plural boundaries 1, 2, 5, 11 and 21: the noun and the verb
// agree with the number.
#include "teaching/practice_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace s = teaching::sentences;
using teaching::Edge;

// Builds a list whose length is the only thing that matters to the caller: each edge has the ends
// 1–2, and the weights run from 0 to count - 1. For 21 that is 0 to 20, so the list is ascending
// and every weight stays below 100.
std::vector<Edge> edges(int count) {
    std::vector<Edge> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Edge{1, 2, i});
    }
    return out;
}

// The first three texts are whole sentences and are compared in full. The last two are only
// openings, because what follows them lists edges or vertices and does not depend on the plural
// form.
struct PluralRow {
    int n;
    const char* built;        // the closing sentence with n edges
    const char* progress;     // the running score with n edges taken
    const char* primNotDone;  // n edges still leave the tree
    const char* remaining;    // the opening of Kruskal's first hint with n edges left
    const char* lightest;     // the head of a right pick among n candidates
};

// 11 ends in 1 yet takes the form of 5, while 21 takes the noun of 1, so neither "n == 1" nor the
// last digit alone picks the form. After «из» the noun changes differently: «из 2 рёбер» but «из
// 21 ребра». Only 1 gives «единственное».
const PluralRow Rows[] = {
    {1, "Остов построен: 1 ребро, вес 7. Ошибок: 1, подсказок: 1.",
     "Взято 1 ребро из 21, вес 7. Ошибок: 1, подсказок: 1.",
     "Неверно: дерево ещё не готово — из дерева {1} к вершине 2 ведёт 1 ребро с весом меньше 100.",
     "Подсказка: ещё не взято 1 ребро с весом меньше 100",
     "Верно. Ребро 1–2 (вес 3) — единственное ребро, соединяющее"},
    {2, "Остов построен: 2 ребра, вес 7. Ошибок: 2, подсказок: 2.",
     "Взято 2 ребра из 21, вес 7. Ошибок: 2, подсказок: 2.",
     "Неверно: дерево ещё не готово — из дерева {1} к вершине 2 ведут 2 ребра с весом меньше 100.",
     "Подсказка: ещё не взяты 2 ребра с весом меньше 100",
     "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 2 рёбер,"},
    {5, "Остов построен: 5 рёбер, вес 7. Ошибок: 5, подсказок: 5.",
     "Взято 5 рёбер из 21, вес 7. Ошибок: 5, подсказок: 5.",
     "Неверно: дерево ещё не готово — из дерева {1} к вершине 2 ведут 5 рёбер с весом меньше 100.",
     "Подсказка: ещё не взято 5 рёбер с весом меньше 100",
     "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 5 рёбер,"},
    {11, "Остов построен: 11 рёбер, вес 7. Ошибок: 11, подсказок: 11.",
     "Взято 11 рёбер из 21, вес 7. Ошибок: 11, подсказок: 11.",
     "Неверно: дерево ещё не готово — из дерева {1} к вершине 2 ведут 11 рёбер с весом меньше 100.",
     "Подсказка: ещё не взято 11 рёбер с весом меньше 100",
     "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 11 рёбер,"},
    {21, "Остов построен: 21 ребро, вес 7. Ошибок: 21, подсказок: 21.",
     "Взято 21 ребро из 21, вес 7. Ошибок: 21, подсказок: 21.",
     "Неверно: дерево ещё не готово — из дерева {1} к вершине 2 ведёт 21 ребро с весом меньше 100.",
     "Подсказка: ещё не взято 21 ребро с весом меньше 100",
     "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 21 ребра,"},
};

TEST(PracticeSentences, AgreeWithTheNumberAtEveryBoundary) {
    for (const PluralRow& row : Rows) {
        // Adds n to each failure message, since the compared texts alone do not say which row was
        // running.
        SCOPED_TRACE(row.n);
        // The row's n serves as edges, mistakes and hints at once; the weight stays 7 in every
        // row.
        EXPECT_EQ(s::built(s::Built::Spanning, row.n, 7, row.n, row.n), row.built);
        EXPECT_EQ(s::progress(row.n, 21, 7, row.n, row.n), row.progress);
        EXPECT_EQ(s::primNotDone({1}, {2}, static_cast<size_t>(row.n)), row.primNotDone);
        // rfind with position 0 can match only at the very start, so 0u means "begins with" and a
        // mismatch gives npos.
        EXPECT_EQ(s::hintRemaining(edges(row.n)).rfind(row.remaining, 0), 0u)
            << s::hintRemaining(edges(row.n));
        const std::string right = s::primRight(Edge{1, 2, 3}, {1}, 2, static_cast<size_t>(row.n), {});
        EXPECT_EQ(right.rfind(row.lightest, 0), 0u) << right;
    }
}

// Here the verb is the point: 1 and 21 take «соединяет», 11 takes «соединяют».
TEST(PracticeSentences, KruskalNotDoneAndTheCutHintAgreeToo) {
    const std::vector<std::vector<int>> parts{{1, 2}, {3}};
    EXPECT_EQ(s::kruskalNotDone(parts, 1),
              "Неверно: дерево ещё не готово — 1 ребро с весом меньше 100 соединяет разные компоненты: {1, "
              "2} и {3}.");
    EXPECT_EQ(
        s::kruskalNotDone(parts, 21),
        "Неверно: дерево ещё не готово — 21 ребро с весом меньше 100 соединяет разные компоненты: {1, 2} и "
        "{3}.");
    EXPECT_EQ(
        s::kruskalNotDone(parts, 11),
        "Неверно: дерево ещё не готово — 11 рёбер с весом меньше 100 соединяют разные компоненты: {1, 2} и "
        "{3}.");
    // The expected weight is written with the minus sign «−», not the ASCII hyphen; typing a
    // hyphen here would make the comparison fail.
    EXPECT_EQ(s::hintCut({1}, {2}, {Edge{1, 2, -4}}),
              "Подсказка: дерево {1} с вершиной 2 соединяет 1 ребро: 1–2 (вес −4).");
}

}  // namespace
