// The short texts of the teaching window and its handouts, letter by letter.
#include <gtest/gtest.h>

#include "teaching/captions.h"

namespace {

using namespace teaching::captions;

// Each row calls its caption function while the table is being built, so all the texts exist
// before the first comparison. In the stepName and protocolLine rows the second argument is the
// last position, not the number of steps: 0 of 4 is the start, 4 of 4 the result, and 2 of 4 reads
// as step 2 of 3. The kruskalEnd rows take edges, weight and vertices: 3 edges on 4 vertices make
// a tree, 2 edges on 5 a forest.
TEST(Captions, EveryTextAsTheStudentReadsIt) {
    const struct {
        const char* name;
        // Held as std::string so that EXPECT_EQ compares it with the literal by content; two char
        // pointers would be compared by address.
        std::string text;
        // Must match byte for byte: negative numbers carry the minus sign U+2212 and vertex pairs
        // an en dash, so a plain hyphen typed in either place fails the row. The hyphen in the
        // cellText row is the argument itself.
        const char* expected;
    } rows[] = {
        {"primHeading", primHeading(3), "Алгоритм Прима, начало в вершине 3"},
        {"kruskalHeading", kruskalHeading(), "Алгоритм Краскала"},
        {"primStartTitle", startTitle(primName(1)), "Прим от вершины 1 · начало"},
        {"kruskalStepTitle", stepTitle(kruskalName(), 2, 5, 7), "Краскал · шаг 2 из 5 · вес 7"},
        {"endTitle", endTitle(primName(10), -12), "Прим от вершины 10 · итог · вес −12"},
        {"alternativeTitle", alternativeTitle(4), "Другой минимальный остов · вес 4"},
        {"primStart", primStart(2),
         "В дереве пока одна вершина 2. Пунктиром показаны рёбра через разрез: они ведут из дерева к "
         "остальным вершинам."},
        {"alternative", alternative({{1, 4, 1}, {2, 3, 1}}),
         "Другой минимальный остов того же веса: ребро 2–3 вместо 1–4."},
        {"stepNameStart", stepName(0, 4), "Начало"},
        {"stepNameMiddle", stepName(2, 4), "Шаг 2 из 3"},
        {"stepNameEnd", stepName(4, 4), "Итог"},
        {"protocolStart", protocolLine(0, 4, "Первое."), "Первое."},
        {"protocolStep", protocolLine(3, 4, "Третье."), "Шаг 3. Третье."},
        {"protocolEnd", protocolLine(4, 4, "Конец."), "Итог. Конец."},
        {"paragraph", paragraph({"Одно.", "Два.", "Три."}), "Одно. Два. Три."},
        {"paragraphOfNone", paragraph({}), ""},
        {"runningTotal", runningTotal(-6442450943), "Сумма весов: −6442450943"},
        {"refusal", refusal("нет"), "Разбор не удался: нет"},
        {"whatIfTitle", whatIfTitle({2, 7}), "Что если: ребро 2–7"},
        {"noEdgeBetween", noEdgeBetween({1, 3}),
         "Между вершинами 1 и 3 ребра нет. Задайте вес, чтобы посмотреть, что будет, если оно появится."},
        {"kruskalEndTree", kruskalEnd(3, 9, 4), "Все рёбра просмотрены: в остове 3 ребра, его вес 9."},
        {"kruskalEndForest", kruskalEnd(2, 7, 5),
         "Все рёбра просмотрены: в остовном лесу 2 ребра, его вес 7."},
        {"kruskalEndNoEdge", kruskalEnd(0, 0, 4),
         "Ни одно ребро не взято: каждая вершина остаётся отдельной компонентой, вес 0."},
        {"kruskalEndOneVertex", kruskalEnd(0, 0, 1), "Граф из одной вершины: остов без рёбер, вес 0."},
        {"pictureCutOfTwo",
         pictureText({"Прим", false, {1, 3}, {{1, 3, -2}}, std::nullopt, true, {{1, 2, 4}, {2, 3, 5}}, {}}),
         "Прим. В дереве вершины 1 и 3, ребро 1–3 (вес −2). Через разрез идут рёбра 1–2 (вес 4) и 2–3 "
         "(вес 5)."},
        {"pictureForestOfThreeRejecting",
         pictureText({"Краскал",
                      true,
                      {},
                      {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}},
                      teaching::Edge{1, 4, 1},
                      false,
                      {},
                      {1, 2, 3, 4, 1}}),
         "Краскал. В лесу рёбра 1–2 (вес 1), 2–3 (вес 1) и 3–4 (вес 1). Отбрасываем ребро 1–4 (вес 1): оно "
         "замкнуло бы цикл 1–2–3–4–1."},
        {"cellText", cellText(3, 10, "-"), "3–10: -"},
        {"codeLine", codeLine(2, "для каждого ребра"), "Выполняется строка 2: для каждого ребра"},
    };
    // A mismatch does not end the loop, so one run reports every caption that differs.
    for (const auto& row : rows) {
        // All rows fail at the same source line; the trace adds the row's name to the message and
        // is dropped at the end of each pass.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.text, row.expected);
    }
}

}  // namespace
