// The practice session on hand-worked graphs: every kind of verdict with its exact sentence and
// marks, the hints in two levels, undo and restart, the score and the closing sentences.
#include "teaching/practice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::PracticeMethod;
using teaching::PracticeSession;
using teaching::VerdictKind;
using teaching_test::graphWith;

// Five vertices, worked by hand. Prim from 1 takes 1–2 (3), 2–4 (2), then 1–3 or 2–3 (both 4),
// then 4–5 (5): weight 14. Kruskal's order of the joinable edges: 2–4, 1–2, 1–3, 2–3, 4–5, 3–5.
// 3–4 is 0, 2–5 is 950, 1–5 is "-": no edges; 1–4 (150) is drawn but never joins.
// With `extra`, vertices 6 and 7 join by 6–7 (1), and 5–6 (200) never joins them to the rest.
teaching::TeachingGraph fiveVertices(bool extra = false) {
    // 3–5 (6) stands before 4–5 (5) both in this list and in row order, so an expected list with
    // 4–5 first can only come from sorting by weight.
    std::vector<Edge> edges{{1, 2, 3}, {1, 3, 4},   {2, 3, 4}, {2, 4, 2},  {3, 5, 6},
                            {4, 5, 5}, {1, 4, 150}, {3, 4, 0}, {2, 5, 950}};
    // The joinable edges now fall into two parts, {1, 2, 3, 4, 5} and {6, 7}: Prim from 1 ends
    // with 4 edges and Kruskal with 5, and neither reaches a spanning tree.
    if (extra) {
        edges.push_back({6, 7, 1});
        edges.push_back({5, 6, 200});
    }
    // The vertex count has to grow together with the edges, because the two extra ones name
    // vertices 6 and 7.
    return graphWith(extra ? 7 : 5, edges);
}

// Picks {a, b}; {0, 0} answers «Дерево готово»; {-1, -1} asks for a hint.
using Action = std::pair<int, int>;
// Vertices are numbered from 1, so neither marker can be mistaken for a pick of real vertices. An
// impossible pick such as {1, 11} is not a marker and still reaches pick().
constexpr Action Done{0, 0};
constexpr Action AskHint{-1, -1};

// Lets a case describe a whole session as a list of pairs. The markers are tested before pick(),
// which would otherwise receive 0 or -1 as vertices. A hint has no verdict, so a default one is
// returned; AskHint therefore belongs in the moves before the tested one, where results are
// dropped.
teaching::Verdict act(PracticeSession& s, Action a) {
    if (a == Done) {
        return s.treeDone();
    }
    if (a == AskHint) {
        s.hint();
        return {};
    }
    return s.pick(a.first, a.second);
}

// The cases are filled by position, so a new or moved field means changing every one of them. The
// moves in `before` are not checked: some are wrong on purpose, such as {4, 5} from the tree {1},
// to bring the session to its second mistake in a step.
struct VerdictCase {
    const char* name;
    PracticeMethod method;
    // Matters to the Prim cases, where it is the first tree vertex; every Kruskal case passes 1.
    int start;
    bool extra;
    std::vector<Action> before;
    Action action;
    VerdictKind kind;
    // Compared as a vector, so the order counts: a cycle lists its path from one end of the
    // refused edge to the other, and a set of candidates goes by ascending weight or by vertex
    // numbers, as the case shows.
    std::vector<Edge> marked;
    const char* sentence;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VerdictCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty because each case builds its own session in the test body; the base class supplies
// GetParam().
class Verdicts : public testing::TestWithParam<VerdictCase> {};

// Checks the verdict itself and also what it does to the session's books: the mistake count and
// the list of attempts.
TEST_P(Verdicts, ReadAsWorkedOut) {
    const VerdictCase& c = GetParam();
    PracticeSession s(fiveVertices(c.extra), c.method, c.start);
    for (Action a : c.before) {
        act(s, a);
    }
    // Both counters are read after the setup moves, which may themselves add mistakes and
    // attempts, so the checks below measure the tested action alone.
    const int mistakesBefore = s.score().mistakes;
    const std::size_t attemptsBefore = s.attempts().size();
    const teaching::Verdict v = act(s, c.action);
    EXPECT_EQ(v.kind, c.kind);
    EXPECT_EQ(v.sentence, c.sentence);
    EXPECT_EQ(v.marked, c.marked);
    // The flag is derived from the expected kind instead of being stored in each case: an accepted
    // edge and an accepted «Дерево готово» are the two right answers.
    const bool right = c.kind == VerdictKind::Right || c.kind == VerdictKind::Done;
    // A vertex number outside the graph and any answer after the end are not held against the
    // student: they get a sentence but leave no trace in the score or the attempts.
    const bool counted = c.kind != VerdictKind::NoSuchVertex && c.kind != VerdictKind::SessionOver;
    EXPECT_EQ(v.right, right);
    // The condition reads as (right || !counted) ? 0 : 1. A pick of 3–4 gives NoEdge, which is
    // counted and not right, so the count grows by 1; a pick of 1–11 gives NoSuchVertex, so it
    // stays.
    EXPECT_EQ(s.score().mistakes, mistakesBefore + (right || !counted ? 0 : 1));
    // Right answers are logged as well as mistakes, so an accepted edge adds one attempt and no
    // mistake.
    EXPECT_EQ(s.attempts().size(), attemptsBefore + (counted ? 1 : 0));
}

const PracticeMethod Prim = PracticeMethod::Prim;
const PracticeMethod Kruskal = PracticeMethod::Kruskal;
// The order is part of the data: from vertex 1, taking 2–4 before 1–2 would be refused as not
// touching the tree. At the tie of weight 4 it takes 1–3, the program's choice, so the closing
// comparison finds the same tree.
const std::vector<Action> PrimTree{{1, 2}, {2, 4}, {1, 3}, {4, 5}};
// Usable only with `extra`, since 6–7 exists only there. The weights go 1, 2, 3, 4, 5, so each
// pick is the lightest one left that joins two parts.
const std::vector<Action> KruskalForest{{6, 7}, {2, 4}, {1, 2}, {1, 3}, {4, 5}};

// Several cases differ only in their setup, to pin when a lighter edge is named. From the tree
// {1}, picking 1–3 (4) first leaves 1–2 unnamed; after the mistake 4–5 the same pick names it.
// With 4–5 and then the accepted 1–2, the next mistake is again a first one, so nothing is named.
// A hint in the current step is enough to have it named at once. The lambda at the end turns each
// case's name into its test name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Practice, Verdicts,
    testing::Values(
        VerdictCase{"PrimLightest",
                    Prim,
                    1,
                    false,
                    {},
                    {1, 2},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 2 рёбер, соединяющих дерево {1} с вершинами "
                    "{2, 3, 4, 5}."},
        VerdictCase{"PrimTieAsTheProgram",
                    Prim,
                    1,
                    false,
                    {{1, 2}, {2, 4}},
                    {1, 3},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 1–3 (вес 4) — одно из самых лёгких среди 3 рёбер, соединяющих дерево "
                    "{1, 2, 4} с вершинами {3, 5}: такой же вес у ребра 2–3."},
        VerdictCase{"PrimTieFromALargerTreeVertex",
                    Prim,
                    1,
                    false,
                    {{1, 2}, {2, 4}},
                    {3, 2},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 2–3 (вес 4) — одно из самых лёгких среди 3 рёбер, соединяющих дерево "
                    "{1, 2, 4} с вершинами {3, 5}: такой же вес у ребра 1–3. Программа взяла бы ребро 1–3 "
                    "(вес 4): при равных весах она берёт ребро от вершины дерева с меньшим номером — от "
                    "вершины 1."},
        VerdictCase{"PrimTieToALargerOutsideVertex",
                    Prim,
                    3,
                    false,
                    {},
                    {2, 3},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 2–3 (вес 4) — одно из самых лёгких среди 3 рёбер, соединяющих дерево {3} с "
                    "вершинами {1, 2, 4, 5}: такой же вес у ребра 1–3. Программа взяла бы ребро 1–3 (вес 4): "
                    "при равных весах она берёт из рёбер от одной вершины дерева то, что ведёт к вершине с "
                    "меньшим номером, — к вершине 1."},
        VerdictCase{"PrimOnlyEdge",
                    Prim,
                    6,
                    true,
                    {},
                    {7, 6},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 6–7 (вес 1) — единственное ребро, соединяющее дерево {6} с вершинами "
                    "{1, 2, 3, 4, 5, 7}."},
        VerdictCase{"PrimBothEndsInTheTree",
                    Prim,
                    1,
                    false,
                    {{1, 2}, {2, 4}, {1, 3}},
                    {2, 3},
                    VerdictKind::BothInTree,
                    {{1, 2, 3}, {1, 3, 4}},
                    "Неверно: обе вершины ребра 2–3 (вес 4) уже в дереве {1, 2, 3, 4}: оно замкнуло бы цикл "
                    "2–1–3–2."},
        VerdictCase{"PrimAlreadyTaken",
                    Prim,
                    1,
                    false,
                    {{1, 2}},
                    {2, 1},
                    VerdictKind::AlreadyTaken,
                    {},
                    "Неверно: ребро 1–2 (вес 3) уже взято."},
        VerdictCase{"PrimNotTouching",
                    Prim,
                    1,
                    false,
                    {},
                    {4, 5},
                    VerdictKind::NotTouching,
                    {},
                    "Неверно: ребро 4–5 (вес 5) не касается дерева {1}: ни вершина 4, ни вершина 5 ещё не в "
                    "дереве. Метод Прима берёт ребро, соединяющее дерево с вершиной вне его."},
        VerdictCase{"PrimLighterUnnamedAtFirst",
                    Prim,
                    1,
                    false,
                    {},
                    {1, 3},
                    VerdictKind::LighterCrosses,
                    {},
                    "Неверно: ребро 1–3 (вес 4) соединяет дерево с вершиной 3, но из дерева выходит более "
                    "лёгкое ребро."},
        VerdictCase{"PrimLighterNamedAtTheSecondMistake",
                    Prim,
                    1,
                    false,
                    {{4, 5}},
                    {1, 3},
                    VerdictKind::LighterCrosses,
                    {{1, 2, 3}},
                    "Неверно: ребро 1–3 (вес 4) соединяет дерево с вершиной 3, но из дерева выходит более "
                    "лёгкое ребро 1–2 (вес 3)."},
        VerdictCase{"PrimLighterNamedAfterAHint",
                    Prim,
                    1,
                    false,
                    {{1, 2}, AskHint},
                    {2, 3},
                    VerdictKind::LighterCrosses,
                    {{2, 4, 2}},
                    "Неверно: ребро 2–3 (вес 4) соединяет дерево с вершиной 3, но из дерева выходит более "
                    "лёгкое ребро 2–4 (вес 2)."},
        VerdictCase{"PrimMistakesOfAnEarlierStepDoNotName",
                    Prim,
                    1,
                    false,
                    {{4, 5}, {1, 2}},
                    {1, 3},
                    VerdictKind::LighterCrosses,
                    {},
                    "Неверно: ребро 1–3 (вес 4) соединяет дерево с вершиной 3, но из дерева выходит более "
                    "лёгкое ребро."},
        VerdictCase{"ZeroIsNoEdge",
                    Prim,
                    1,
                    false,
                    {},
                    {4, 3},
                    VerdictKind::NoEdge,
                    {},
                    "Неверно: между вершинами 3 и 4 нет ребра: в матрице 0."},
        VerdictCase{"DashIsNoEdge",
                    Prim,
                    1,
                    false,
                    {},
                    {1, 5},
                    VerdictKind::NoEdge,
                    {},
                    "Неверно: между вершинами 1 и 5 нет ребра: в матрице «-»."},
        VerdictCase{"NineHundredAndMoreIsNoEdge",
                    Kruskal,
                    1,
                    false,
                    {},
                    {2, 5},
                    VerdictKind::NoEdge,
                    {},
                    "Неверно: между вершинами 2 и 5 нет ребра: в матрице 950, а число 900 и больше означает, "
                    "что ребра нет."},
        VerdictCase{"AVertexWithItself",
                    Kruskal,
                    1,
                    false,
                    {},
                    {3, 3},
                    VerdictKind::NoEdge,
                    {},
                    "Неверно: вершина 3 не соединяется ребром сама с собой."},
        VerdictCase{"TooHeavyNeverJoins",
                    Prim,
                    1,
                    false,
                    {},
                    {1, 4},
                    VerdictKind::TooHeavy,
                    {},
                    "Неверно: ребро 1–4 (вес 150) нарисовано, но в дерево не входит: в дерево берутся только "
                    "рёбра с весом меньше 100."},
        VerdictCase{"NoSuchVertexIsNoAttempt",
                    Prim,
                    1,
                    false,
                    {},
                    {1, 11},
                    VerdictKind::NoSuchVertex,
                    {},
                    "В графе нет вершины 11: вершины пронумерованы от 1 до 5."},
        VerdictCase{
            "PrimDoneTooEarly",
            Prim,
            1,
            false,
            {{1, 2}},
            Done,
            VerdictKind::NotDone,
            {{1, 3, 4}, {2, 3, 4}, {2, 4, 2}},
            "Неверно: дерево ещё не готово — из дерева {1, 2} к вершинам {3, 4} ведут 3 ребра с весом "
            "меньше 100."},
        VerdictCase{"PrimDone",
                    Prim,
                    1,
                    false,
                    PrimTree,
                    Done,
                    VerdictKind::Done,
                    {},
                    "Верно: из дерева {1, 2, 3, 4, 5} не выходит ни одного ребра с весом меньше 100 — остов "
                    "готов."},
        VerdictCase{"PrimDoneWithUnreachedVertices",
                    Prim,
                    1,
                    true,
                    PrimTree,
                    Done,
                    VerdictKind::Done,
                    {},
                    "Верно: из дерева {1, 2, 3, 4, 5} не выходит ни одного ребра с весом меньше 100 — дерево "
                    "готово. Вершины 6 и 7 недостижимы из вершины 1: рёбер с весом меньше 100 к ним нет."},
        VerdictCase{"PrimAfterTheEnd",
                    Prim,
                    1,
                    false,
                    {{1, 2}, {2, 4}, {1, 3}, {4, 5}, Done},
                    {3, 5},
                    VerdictKind::SessionOver,
                    {},
                    "Дерево уже построено: начните заново или посмотрите решение."},
        VerdictCase{"KruskalLightest",
                    Kruskal,
                    1,
                    false,
                    {},
                    {4, 2},
                    VerdictKind::Right,
                    {},
                    "Верно. Ребро 2–4 (вес 2) — самое лёгкое из 6 рёбер, соединяющих разные компоненты. Оно "
                    "соединяет компоненты {2} и {4}."},
        VerdictCase{
            "KruskalTieWithASmallerFirstVertex",
            Kruskal,
            1,
            false,
            {{2, 4}, {1, 2}},
            {2, 3},
            VerdictKind::Right,
            {},
            "Верно. Ребро 2–3 (вес 4) — одно из самых лёгких среди 4 рёбер, соединяющих разные "
            "компоненты: такой же вес у ребра 1–3. Оно соединяет компоненты {1, 2, 4} и {3}. Программа "
            "взяла бы ребро 1–3 (вес 4): при равных весах она берёт ребро с меньшим номером первой "
            "вершины."},
        VerdictCase{"KruskalLighterUnnamedAtFirst",
                    Kruskal,
                    1,
                    false,
                    {},
                    {1, 2},
                    VerdictKind::LighterJoins,
                    {},
                    "Неверно: ребро 1–2 (вес 3) соединяет компоненты {1} и {2}, но осталось более лёгкое "
                    "ребро, соединяющее разные компоненты."},
        VerdictCase{"KruskalLighterNamedAtTheSecondMistake",
                    Kruskal,
                    1,
                    false,
                    {{3, 5}},
                    {1, 2},
                    VerdictKind::LighterJoins,
                    {{2, 4, 2}},
                    "Неверно: ребро 1–2 (вес 3) соединяет компоненты {1} и {2}, но осталось более лёгкое "
                    "ребро 2–4 (вес 2), соединяющее разные компоненты."},
        VerdictCase{"KruskalLighterNamedAfterAHint",
                    Kruskal,
                    1,
                    false,
                    {{2, 4}, AskHint},
                    {4, 5},
                    VerdictKind::LighterJoins,
                    {{1, 2, 3}},
                    "Неверно: ребро 4–5 (вес 5) соединяет компоненты {2, 4} и {5}, но осталось более лёгкое "
                    "ребро 1–2 (вес 3), соединяющее разные компоненты."},
        VerdictCase{"KruskalClosesACycle",
                    Kruskal,
                    1,
                    false,
                    {{2, 4}, {1, 2}, {1, 3}},
                    {2, 3},
                    VerdictKind::ClosesCycle,
                    {{1, 2, 3}, {1, 3, 4}},
                    "Неверно: ребро 2–3 (вес 4) замкнуло бы цикл 2–1–3–2: обе его вершины уже в компоненте "
                    "{1, 2, 3, 4}."},
        VerdictCase{"KruskalAlreadyTaken",
                    Kruskal,
                    1,
                    false,
                    {{2, 4}},
                    {4, 2},
                    VerdictKind::AlreadyTaken,
                    {},
                    "Неверно: ребро 2–4 (вес 2) уже взято."},
        VerdictCase{"KruskalTooHeavyBetweenParts",
                    Kruskal,
                    1,
                    true,
                    {},
                    {5, 6},
                    VerdictKind::TooHeavy,
                    {},
                    "Неверно: ребро 5–6 (вес 200) нарисовано, но в дерево не входит: в дерево берутся только "
                    "рёбра с весом меньше 100."},
        VerdictCase{"KruskalDoneTooEarly",
                    Kruskal,
                    1,
                    false,
                    {{2, 4}},
                    Done,
                    VerdictKind::NotDone,
                    {{1, 2, 3}, {1, 3, 4}, {2, 3, 4}, {4, 5, 5}, {3, 5, 6}},
                    "Неверно: дерево ещё не готово — 5 рёбер с весом меньше 100 соединяют разные компоненты: "
                    "{1}, {2, 4}, {3} и {5}."},
        VerdictCase{"KruskalDoneAsAForest",
                    Kruskal,
                    1,
                    true,
                    KruskalForest,
                    Done,
                    VerdictKind::Done,
                    {},
                    "Верно: рёбер с весом меньше 100, соединяющих разные компоненты, не осталось — остовный "
                    "лес готов: граф несвязен, его компоненты {1, 2, 3, 4, 5} и {6, 7}."}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// The tie in the five-vertex graph is between 1–3 and 2–3, which differ in the first vertex. This
// triangle ties 1–2 with 1–3, so only the second vertex can decide.
TEST(Practice, KruskalTieWithTheSameFirstVertexNamesTheSecond) {
    PracticeSession s(graphWith(3, {{1, 2, 1}, {1, 3, 1}, {2, 3, 5}}), PracticeMethod::Kruskal);
    const teaching::Verdict v = s.pick(1, 3);
    // All 3 edges count as candidates, the one of weight 5 included, because before the first pick
    // every vertex is a component of its own.
    EXPECT_EQ(v.sentence,
              "Верно. Ребро 1–3 (вес 1) — одно из самых лёгких среди 3 рёбер, соединяющих разные компоненты: "
              "такой же вес у ребра 1–2. Оно соединяет компоненты {1} и {3}. Программа взяла бы ребро 1–2 "
              "(вес 1): при равных весах она берёт при одной первой вершине ребро с меньшим номером второй.");
    // ASSERT and not EXPECT: the next line dereferences the optional, which is undefined behaviour
    // when it is empty.
    ASSERT_TRUE(v.programChoice.has_value());
    EXPECT_EQ(*v.programChoice, (Edge{1, 2, 1}));
    // The session goes on from the student's tree: 1–2 now joins {1, 3} and {2}.
    EXPECT_EQ(s.rightEdges(), (std::vector<Edge>{{1, 2, 1}}));
}

// Follows the hint level through a step: it rises from 1 to 2, stays there without further cost,
// and falls back to 1 once an edge is accepted. The second half does the same for Kruskal's
// wording and for a session with nothing left to take.
TEST(Practice, HintsComeInTwoLevelsPerStep) {
    PracticeSession prim(fiveVertices(), PracticeMethod::Prim);
    const teaching::Hint first = prim.hint();
    EXPECT_EQ(first.level, 1);
    // 1–4 also leaves vertex 1, but its weight 150 keeps it out of the marks: a hint offers only
    // edges that may join.
    EXPECT_EQ(first.marked, (std::vector<Edge>{{1, 2, 3}, {1, 3, 4}}));
    EXPECT_EQ(first.sentence,
              "Подсказка: дерево {1} с вершинами {2, 3, 4, 5} соединяют 2 ребра: 1–2 (вес 3) и 1–3 (вес 4). "
              "Нужно самое лёгкое из них.");
    const teaching::Hint second = prim.hint();
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.named, (Edge{1, 2, 3}));
    EXPECT_EQ(second.sentence, "Подсказка: возьмите ребро 1–2 (вес 3).");
    // A third request in the same step is not charged: the score stays at 2 hints, one for each
    // level reached.
    prim.hint();
    EXPECT_EQ(prim.score().hints, 2);
    // Two accepted picks bring the tree to {1, 2, 4}, where the lightest edges 1–3 and 2–3 tie at
    // weight 4.
    prim.pick(1, 2);
    prim.pick(2, 4);
    // hint() changes the session, so this call spends level 1 and the call on the next line gets
    // level 2. Storing one result and checking it twice would test something else.
    EXPECT_EQ(prim.hint().level, 1);
    // The program's choice is the edge named, and the other edge of the tie is mentioned as
    // equally right.
    EXPECT_EQ(prim.hint().sentence, "Подсказка: возьмите ребро 1–3 (вес 4). Так же верно ребро 2–3.");
    // Two hints in the first step and two in this one; the third request of the first step is not
    // among them.
    EXPECT_EQ(prim.score().hints, 4);

    PracticeSession kruskal(fiveVertices(), PracticeMethod::Kruskal);
    kruskal.pick(2, 4);
    const teaching::Hint left = kruskal.hint();
    // Kruskal marks the edges not yet taken by ascending weight; 1–3 and 2–3, both of weight 4, go
    // by the smaller first vertex. The taken 2–4 and the heavy 1–4 are absent.
    EXPECT_EQ(left.marked, (std::vector<Edge>{{1, 2, 3}, {1, 3, 4}, {2, 3, 4}, {4, 5, 5}, {3, 5, 6}}));
    EXPECT_EQ(
        left.sentence,
        "Подсказка: ещё не взято 5 рёбер с весом меньше 100, по возрастанию веса: 1–2 (вес 3), 1–3 "
        "(вес 4), 2–3 (вес 4), 4–5 (вес 5) и 3–5 (вес 6). Нужно первое из них, которое соединяет разные "
        "компоненты.");
    // After these picks all five vertices form one component. 2–3 and 3–5 are still untaken, but
    // either would close a cycle, so no edge is left to suggest.
    for (Action a : std::vector<Action>{{1, 2}, {1, 3}, {4, 5}}) {
        kruskal.pick(a.first, a.second);
    }
    // Running out of edges does not end the session by itself: the student still has to answer
    // «Дерево готово», and this hint says so.
    EXPECT_EQ(kruskal.hint().sentence,
              "Подсказка: рёбер, которые можно взять, не осталось — ответьте «Дерево готово».");
    kruskal.treeDone();
    // After the end a hint has level 0 and names no edge.
    const teaching::Hint over = kruskal.hint();
    EXPECT_EQ(over.level, 0);
    EXPECT_EQ(over.sentence, "Подсказка не нужна: дерево уже построено.");
    // The first Kruskal hint and the one about having no edges left are charged; the one asked for
    // after the end is not.
    EXPECT_EQ(kruskal.score().hints, 2);
}

// One mistake, a tie taken against the program's choice and the final answer, so that the protocol
// holds each sort of sentence in the order it was given.
TEST(Practice, AWholeSessionEndsWithTheScoreAndTheComparison) {
    PracticeSession s(fiveVertices(), PracticeMethod::Prim);
    // Wrong on purpose: 1–2 (3) is lighter than 1–3 (4). It is the first mistake of the step, so
    // the protocol below does not name the lighter edge.
    s.pick(1, 3);
    s.pick(1, 2);
    s.pick(2, 4);
    // While the session is open there is one line, the running score: 2 edges of 4, weight 3 + 2 =
    // 5. The comparison with the program's tree comes only after the end.
    EXPECT_EQ(s.scoreSentences(),
              (std::vector<std::string>{"Взято 2 ребра из 4, вес 5. Ошибок: 1, подсказок: 0."}));
    // As right as 1–3 at weight 4, but not the program's choice; this is what makes the final tree
    // differ from the program's.
    s.pick(2, 3);
    s.pick(4, 5);
    s.treeDone();
    EXPECT_TRUE(s.finished());
    // 3 + 2 + 4 + 5, the same total as with 1–3 in place of 2–3.
    EXPECT_EQ(s.total(), 14);
    // Steps are accepted edges: five picks were made, but the refused 1–3 does not count, and
    // neither does the final answer.
    EXPECT_EQ(s.score().steps, 4);
    EXPECT_EQ(s.score().count(VerdictKind::LighterCrosses), 1);
    // The protocol holds the sentences of the six attempts, mistakes included, and then the two
    // closing ones. The whole vector is compared, so a lost, added or reordered line fails.
    EXPECT_EQ(
        s.protocol(),
        (std::vector<std::string>{
            "Неверно: ребро 1–3 (вес 4) соединяет дерево с вершиной 3, но из дерева выходит более лёгкое "
            "ребро.",
            "Верно. Ребро 1–2 (вес 3) — самое лёгкое из 2 рёбер, соединяющих дерево {1} с вершинами "
            "{2, 3, 4, 5}.",
            "Верно. Ребро 2–4 (вес 2) — самое лёгкое из 3 рёбер, соединяющих дерево {1, 2} с вершинами "
            "{3, 4, 5}.",
            "Верно. Ребро 2–3 (вес 4) — одно из самых лёгких среди 3 рёбер, соединяющих дерево {1, 2, 4} "
            "с вершинами {3, 5}: такой же вес у ребра 1–3. Программа взяла бы ребро 1–3 (вес 4): при "
            "равных весах она берёт ребро от вершины дерева с меньшим номером — от вершины 1.",
            "Верно. Ребро 4–5 (вес 5) — самое лёгкое из 2 рёбер, соединяющих дерево {1, 2, 3, 4} с "
            "вершиной 5.",
            "Верно: из дерева {1, 2, 3, 4, 5} не выходит ни одного ребра с весом меньше 100 — остов "
            "готов.",
            "Остов построен: 4 ребра, вес 14. Ошибок: 1, подсказок: 0.",
            "Это другой минимальный остов того же веса: в нём нет ребра 1–3 из решения программы, зато "
            "есть ребро 2–3.",
        }));
}

// The closing words depend on what was built: a tree over all vertices, Prim's tree over a part of
// the graph, or Kruskal's forest. Each also has its own wording for the comparison with the
// program.
TEST(Practice, ClosingSentencesPerKindOfTree) {
    struct Row {
        const char* name;
        PracticeMethod method;
        bool extra;
        std::vector<Action> picks;
        std::vector<std::string> closing;
    };
    // The forest row takes 2–3 where the program takes 1–3, so it covers the "different but equal"
    // sentence: 1 + 2 + 3 + 4 + 5 = 15 either way. The two Prim rows use the same picks and differ
    // only in whether vertices 6 and 7 exist.
    const std::vector<Row> rows{
        {"PrimTheProgramsTree",
         PracticeMethod::Prim,
         false,
         PrimTree,
         {"Остов построен: 4 ребра, вес 14. Ошибок: 0, подсказок: 0.",
          "Это тот же остов, что строит программа."}},
        {"PrimPartOfTheGraph",
         PracticeMethod::Prim,
         true,
         PrimTree,
         {"Дерево построено: 4 ребра, вес 14. Ошибок: 0, подсказок: 0.",
          "Это то же дерево, что строит программа."}},
        {"KruskalForest",
         PracticeMethod::Kruskal,
         true,
         {{6, 7}, {2, 4}, {1, 2}, {2, 3}, {4, 5}},
         {"Остовный лес построен: 5 рёбер, вес 15. Ошибок: 0, подсказок: 0.",
          "Это другой минимальный остовный лес того же веса: в нём нет ребра 1–3 из решения программы, зато "
          "есть ребро 2–3."}},
    };
    for (const Row& row : rows) {
        PracticeSession s(fiveVertices(row.extra), row.method);
        for (Action a : row.picks) {
            // A refused pick would also raise the mistake count in the closing sentence, so the
            // test stops here, at the cause. ASSERT leaves the whole test, so later rows are not
            // run.
            ASSERT_TRUE(s.pick(a.first, a.second).right) << row.name;
        }
        ASSERT_TRUE(s.treeDone().right) << row.name;
        EXPECT_EQ(s.scoreSentences(), row.closing) << row.name;
    }
}

// The two smallest ways to have nothing to take: a single vertex, and a graph whose only edge is
// too heavy. In both «Дерево готово» is right as the very first answer.
TEST(Practice, OneVertexAndNoEdgesAreDoneAtOnce) {
    PracticeSession one(graphWith(1, {}), PracticeMethod::Prim);
    // The goal is the number of edges to take, and a lone vertex needs none.
    EXPECT_EQ(one.goal(), 0);
    EXPECT_EQ(one.treeDone().sentence,
              "Верно: из дерева {1} не выходит ни одного ребра с весом меньше 100 — остов готов.");
    EXPECT_EQ(one.scoreSentences()[0], "Остов построен: 0 рёбер, вес 0. Ошибок: 0, подсказок: 0.");

    // 1–2 weighs 300, so it is drawn but never joins, and each of the three vertices stays a
    // component of its own in the forest.
    PracticeSession apart(graphWith(3, {{1, 2, 300}}), PracticeMethod::Kruskal);
    EXPECT_EQ(apart.treeDone().sentence,
              "Верно: рёбер с весом меньше 100, соединяющих разные компоненты, не осталось — остовный лес "
              "готов: граф несвязен, его компоненты {1}, {2} и {3}.");
}

// Undo works on accepted answers, the final one included, and passes over mistakes; restart clears
// the tree, the attempts and the score.
TEST(Practice, UndoTakesBackTheLastAcceptedAnswerAndRestartForgetsAll) {
    PracticeSession s(fiveVertices(), PracticeMethod::Prim);
    // With nothing accepted yet there is nothing to take back, and undo reports it by returning
    // false.
    EXPECT_FALSE(s.undo());
    s.pick(1, 2);
    s.pick(2, 4);
    // There is no edge 1–5, so this is a mistake made after the accepted 2–4. The undo that
    // follows has to step over it and remove 2–4.
    s.pick(1, 5);
    ASSERT_TRUE(s.undo());
    EXPECT_EQ(s.tree(), (std::vector<Edge>{{1, 2, 3}}));
    EXPECT_EQ(s.total(), 3);
    EXPECT_FALSE(s.inTree(4));
    EXPECT_EQ(s.score().mistakes, 1);  // a mistake stays a mistake
    // Vertex 4 left the tree together with 2–4, so 4–5 no longer touches it. Had the undo removed
    // only the edge and kept the vertex, the verdict would be a different one.
    EXPECT_EQ(s.pick(4, 5).kind, VerdictKind::NotTouching);
    EXPECT_TRUE(s.pick(2, 4).right);
    for (Action a : std::vector<Action>{{1, 3}, {4, 5}}) {
        s.pick(a.first, a.second);
    }
    ASSERT_TRUE(s.treeDone().right);
    // The last accepted answer is now «Дерево готово», so the first undo only reopens the session
    // and all 4 edges stay. It takes a second undo to remove 4–5.
    ASSERT_TRUE(s.undo());
    EXPECT_FALSE(s.finished());
    EXPECT_EQ(s.tree().size(), 4u);
    ASSERT_TRUE(s.undo());
    // With 4–5 gone, both 4–5 (5) and 3–5 (6) lead to vertex 5, and only the lighter is right.
    EXPECT_EQ(s.rightEdges(), (std::vector<Edge>{{4, 5, 5}}));

    // Makes the hint count non-zero before the restart; without it the check for 0 hints below
    // would pass even if restart left the count alone.
    s.hint();
    s.restart();
    EXPECT_TRUE(s.tree().empty());
    EXPECT_TRUE(s.attempts().empty());
    EXPECT_EQ(s.score().mistakes, 0);
    EXPECT_EQ(s.score().hints, 0);
    // Prim's tree holds its start vertex even with no edges taken, so after a restart vertex 1 is
    // in it and vertex 2, joined earlier, is not.
    EXPECT_TRUE(s.inTree(1));
    EXPECT_FALSE(s.inTree(2));
}

// Parts are listed by their smallest vertex, not in the order they were joined: 6–7 is taken
// first, yet {6, 7} comes last. Untouched vertices appear as parts of one.
TEST(Practice, PartsAreTheComponentsOfTheTakenEdges) {
    PracticeSession s(fiveVertices(true), PracticeMethod::Kruskal);
    s.pick(6, 7);
    s.pick(2, 4);
    EXPECT_EQ(s.parts(), (std::vector<std::vector<int>>{{1}, {2, 4}, {3}, {5}, {6, 7}}));
    // For Kruskal a vertex is in the tree once a taken edge touches it, so the lone vertex 1 is
    // not, unlike the start vertex of a Prim session.
    EXPECT_TRUE(s.inTree(4));
    EXPECT_FALSE(s.inTree(1));
}

TEST(Practice, AStartOutsideTheGraphIsRefused) {
    // The two values lie just outside the range 1 to 5 on either side, so an off-by-one in the
    // check shows up here.
    EXPECT_THROW(PracticeSession(fiveVertices(), PracticeMethod::Prim, 6), std::invalid_argument);
    EXPECT_THROW(PracticeSession(fiveVertices(), PracticeMethod::Prim, 0), std::invalid_argument);
    // An empty graph has no vertex that could be a start, yet it must still open as a session, so
    // the start 1 is accepted there.
    EXPECT_NO_THROW(PracticeSession(graphWith(0, {}), PracticeMethod::Prim, 1));
}

}  // namespace
