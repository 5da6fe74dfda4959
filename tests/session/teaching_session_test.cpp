// The teaching session without a window: what a compute, a tried weight, a method, a start vertex,
// a step and a pick change, and which signals say so. Expected values are worked out by hand on
// small graphs.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <initializer_list>

#include "named_graphs.h"
#include "session/teaching_session.h"
#include "teaching/what_if.h"

namespace {

using session::Methods;
using session::TeachingSession;
using teaching::EdgeKey;

using twtest::graphOf;
using twtest::triangle;

// A path 1–2–3–4–5 of weight 1 each.
graph::GraphState path(int n) {
    // Starts with n vertices and no edges, then joins neighbours in both directions. With n = 0
    // the loop does nothing, which the noVertices row relies on.
    graph::GraphState state = graphOf(n, {});
    for (int v = 1; v < n; ++v) state.WeightMatrix[v][v + 1] = state.WeightMatrix[v + 1][v] = 1;
    return state;
}

TEST(TeachingSession, AComputeGivesTheRunAtItsStartAndSaysSoOnce) {
    TeachingSession s;
    EXPECT_FALSE(s.hasGraph());
    QSignalSpy run(&s, &TeachingSession::runChanged);
    // The new run stands at position 0, where the session already was, so this spy stays empty.
    QSignalSpy moved(&s, &TeachingSession::positionChanged);
    s.setComputed(triangle());
    EXPECT_TRUE(s.hasGraph());
    EXPECT_TRUE(s.hasRun());
    EXPECT_EQ(s.vertexCount(), 3);
    EXPECT_EQ(s.graph().edges.size(), 3u);
    EXPECT_EQ(s.prim().total, 3);
    EXPECT_EQ(s.summary().total, 3);
    EXPECT_EQ(s.position(), 0);
    EXPECT_EQ(s.last(), 3) << "start, two steps, end";
    EXPECT_EQ(run.count(), 1);
    EXPECT_EQ(moved.count(), 0);
    // The centres of the main window's 15 px vertices.
    ASSERT_EQ(s.mainPositions().size(), 4u);
    // Indexed by vertex number, hence four entries for three vertices.
    EXPECT_EQ(s.mainPositions()[2], QPointF(87, 47));
}

TEST(TeachingSession, TheLastPositionIsTheLongerOfTheShownRuns) {
    // Both takes the larger of 3 and 4. The rows share one session and must keep their order: Prim
    // is already shown, so its row changes nothing, and each later row switches from the one
    // before.
    const struct {
        const char* name;
        Methods methods;
        int last;
    } rows[] = {{"prim", Methods::Prim, 3}, {"kruskal", Methods::Kruskal, 4}, {"both", Methods::Both, 4}};
    TeachingSession s;
    s.setComputed(triangle());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Away from 0, so that a restart can be told from a position left alone.
        s.setPosition(2);
        QSignalSpy methods(&s, &TeachingSession::methodsChanged);
        s.setMethods(row.methods);
        EXPECT_EQ(s.last(), row.last);
        EXPECT_EQ(s.position(), row.methods == Methods::Prim ? 2 : 0) << "a new method starts again";
        EXPECT_EQ(methods.count(), row.methods == Methods::Prim ? 0 : 1);
    }
}

TEST(TeachingSession, PositionsAreClampedAndOnlyRealMovesAreTold) {
    TeachingSession s;
    s.setComputed(triangle());
    QSignalSpy moved(&s, &TeachingSession::positionChanged);
    // Each row continues from where the one before stopped: 0, 1, 3, 3, 2, 0, 3. setPosition(99)
    // ends at 3, the last position of the triangle's Prim run, and is told as one move.
    const struct {
        const char* name;
        void (*act)(TeachingSession&);
        int position;
        int told;
    } rows[] = {
        {"backAtTheStart", [](TeachingSession& t) { t.back(); }, 0, 0},
        {"step", [](TeachingSession& t) { t.step(); }, 1, 1},
        {"farPastTheEnd", [](TeachingSession& t) { t.setPosition(99); }, 3, 1},
        {"stepAtTheEnd", [](TeachingSession& t) { t.step(); }, 3, 0},
        {"back", [](TeachingSession& t) { t.back(); }, 2, 1},
        {"belowTheStart", [](TeachingSession& t) { t.setPosition(-5); }, 0, 1},
        {"toEnd", [](TeachingSession& t) { t.toEnd(); }, 3, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        moved.clear();
        row.act(s);
        EXPECT_EQ(s.position(), row.position);
        EXPECT_EQ(moved.count(), row.told);
        // The signal carries the clamped position, not the one asked for; with no signal there is
        // no first entry to read.
        if (row.told) {
            EXPECT_EQ(moved.front().front().toInt(), row.position);
        }
    }
    EXPECT_TRUE(s.atEnd());
}

// The start vertex survives a new compute while the graph still has it, and goes back to 1 when
// the graph is smaller.
TEST(TeachingSession, TheStartVertexIsKeptWhileInRangeAndOtherwiseBackTo1) {
    // A start that falls off goes to 1 rather than to the nearest vertex: start 4 with 3 vertices
    // left gives 1, not 3.
    const struct {
        const char* name;
        int before, start, after, expected;
    } rows[] = {
        {"smallerGraph", 5, 4, 3, 1},   {"stillInRange", 5, 3, 4, 3}, {"sameSize", 5, 5, 5, 5},
        {"theLastOneGoes", 5, 5, 4, 1}, {"noVertices", 4, 2, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TeachingSession s;
        s.setComputed(path(row.before));
        s.setStart(row.start);
        ASSERT_EQ(s.start(), row.start);
        ASSERT_EQ(s.prim().start, row.start);
        // Made after setStart, so only the second compute can be counted.
        QSignalSpy start(&s, &TeachingSession::startChanged);
        s.setComputed(path(row.after));
        EXPECT_EQ(s.start(), row.expected);
        EXPECT_EQ(start.count(), row.expected == row.start ? 0 : 1);
        // An empty graph has no run whose start could be compared.
        if (row.after > 0) {
            EXPECT_EQ(s.prim().start, row.expected);
        }
    }
}

TEST(TeachingSession, AStartOutsideTheGraphIsClampedAndRestartsTheRun) {
    TeachingSession s;
    s.setComputed(triangle());
    s.setPosition(2);
    // An explicit start is clamped to the nearest vertex, unlike one lost to a smaller graph: 7
    // becomes 3 and -1 becomes 1.
    s.setStart(7);
    EXPECT_EQ(s.start(), 3);
    EXPECT_EQ(s.prim().start, 3);
    EXPECT_EQ(s.position(), 0);
    s.setStart(-1);
    EXPECT_EQ(s.start(), 1);
}

TEST(TeachingSession, APickedEdgeGetsTheCoresWhatIfAndAPairWithoutEdgeSaysSo) {
    TeachingSession s;
    s.setComputed(graphOf(3, {{1, 2, 1}, {2, 3, 2}}));
    QSignalSpy whatIf(&s, &TeachingSession::whatIfChanged);
    QSignalSpy picked(&s, &TeachingSession::selectionChanged);
    s.select(EdgeKey{2, 3});
    ASSERT_TRUE(s.whatIf().has_value());
    EXPECT_TRUE(s.whatIf()->drawn);
    EXPECT_EQ(s.whatIf()->weight, 2);
    EXPECT_EQ(s.whatIf()->sentence, teaching::whatIf(s.graph(), {2, 3, 2}).sentence);
    EXPECT_EQ(whatIf.count(), 1);
    EXPECT_EQ(picked.count(), 1);

    s.select(EdgeKey{1, 3});
    // A pair without an edge still yields a what-if; drawn tells the two cases apart.
    ASSERT_TRUE(s.whatIf().has_value());
    EXPECT_FALSE(s.whatIf()->drawn);
    EXPECT_EQ(
        s.whatIf()->sentence,
        "Между вершинами 1 и 3 ребра нет. Задайте вес, чтобы посмотреть, что будет, если оно появится.");

    // Stepping does not touch the what-if.
    whatIf.clear();
    s.toEnd();
    s.toStart();
    EXPECT_EQ(whatIf.count(), 0);
    // Clearing the pick removes the what-if and is told like any other change of it.
    s.select(std::nullopt);
    EXPECT_FALSE(s.whatIf().has_value());
    EXPECT_EQ(whatIf.count(), 1);
}

TEST(TeachingSession, ATriedWeightRebuildsTheRunAtItsEndAndResetBringsBackTheCompute) {
    TeachingSession s;
    s.setComputed(triangle());
    s.tryWeight(1);
    EXPECT_EQ(s.weights()[1][3], 3) << "nothing is tried without a pick";
    s.select(EdgeKey{1, 3});
    QSignalSpy run(&s, &TeachingSession::runChanged);
    s.tryWeight(1);
    EXPECT_EQ(run.count(), 1);
    EXPECT_EQ(s.weights()[1][3], 1);
    EXPECT_EQ(s.weights()[3][1], 1);
    EXPECT_EQ(s.graph().weights[1][3], 1);
    // 1–3 now costs as little as 1–2, so it replaces 2–3 and the total falls from 3 to 2.
    EXPECT_EQ(s.summary().total, 2) << "1–2 (1) and 1–3 (1)";
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(s.changedEdges(), (std::vector<EdgeKey>{{1, 3}}));
    EXPECT_EQ(s.whatIf()->weight, 1);

    // Changes are measured against the computed weights, not the last tried one: back at 3 the
    // list is empty, and at 0 the missing edge is listed.
    s.tryWeight(3);
    EXPECT_TRUE(s.changedEdges().empty()) << "the compute's own weight again";
    s.tryWeight(0);
    EXPECT_EQ(s.graph().edges.size(), 2u) << "0 takes the edge away";
    EXPECT_FALSE(s.whatIf()->drawn);
    EXPECT_EQ(s.changedEdges().size(), 1u);

    // Leaves the end first, so that atEnd() below shows the reset moving there.
    s.setPosition(0);
    s.resetWeights();
    EXPECT_EQ(s.graph().edges.size(), 3u);
    EXPECT_TRUE(s.changedEdges().empty());
    EXPECT_EQ(s.summary().total, 3);
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(s.selected(), (EdgeKey{1, 3})) << "the pick stays";

    s.setComputed(triangle());
    EXPECT_FALSE(s.selected().has_value()) << "a new compute drops the pick";
}

TEST(TeachingSession, ACountOfZeroHasAGraphButNoRun) {
    TeachingSession s;
    // Gives the session an earlier run, which must be gone once the empty graph arrives.
    s.setComputed(triangle());
    s.setComputed(graphOf(0, {}));
    EXPECT_TRUE(s.hasGraph());
    EXPECT_FALSE(s.hasRun());
    EXPECT_TRUE(s.refusal().empty());
    EXPECT_EQ(s.graph().n, 0);
    EXPECT_EQ(s.last(), 0);
    // With last() at 0 there is nowhere to go.
    s.step();
    EXPECT_EQ(s.position(), 0);
    EXPECT_TRUE(s.summary().sentences.empty());
}

}  // namespace
