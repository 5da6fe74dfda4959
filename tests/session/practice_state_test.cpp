// The practice state of a teaching session: it starts on the session's graph with the shown
// method, tells every action, starts again when the method, the start or a weight changes, and a
// new compute ends it.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "session/teaching_session.h"

namespace {

using session::Methods;
using session::TeachingSession;
using teaching::PracticeMethod;
using teaching::VerdictKind;

// 1–2 (1), 2–3 (2), 1–3 (3): both methods take 1–2, then 2–3.
graph::GraphState triangle() {
    // Vertices are numbered from 1, so row and column 0 are not filled in. Each weight is written
    // in both directions to keep the matrix symmetric.
    graph::GraphState state;
    state.NodeCount = 3;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) state.WeightMatrix[i][j] = graph::NoEdge;
    state.WeightMatrix[1][2] = state.WeightMatrix[2][1] = 1;
    state.WeightMatrix[2][3] = state.WeightMatrix[3][2] = 2;
    state.WeightMatrix[1][3] = state.WeightMatrix[3][1] = 3;
    return state;
}

TEST(PracticeState, BeginsOnlyWithAGraphAndPractisesTheShownMethod) {
    TeachingSession s;
    s.practice()->begin();
    EXPECT_FALSE(s.practice()->active());
    s.setComputed(triangle());
    // Created after the compute, so the count covers begin() alone.
    QSignalSpy active(s.practice(), &session::PracticeState::activeChanged);
    s.practice()->begin();
    ASSERT_TRUE(s.practice()->active());
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(s.practice()->method(), PracticeMethod::Prim);
    s.setMethods(Methods::Kruskal);
    EXPECT_EQ(s.practice()->method(), PracticeMethod::Kruskal);
    // With both methods shown, practice follows Prim.
    s.setMethods(Methods::Both);
    EXPECT_EQ(s.practice()->method(), PracticeMethod::Prim);
}

TEST(PracticeState, ActionsAreToldAndKeepTheVerdictAndTheHint) {
    TeachingSession s;
    s.setComputed(triangle());
    s.practice()->begin();
    QSignalSpy changed(s.practice(), &session::PracticeState::changed);
    // From vertex 1 the edges 1–2 (1) and 1–3 (3) both leave the tree, so picking 1–3 is judged
    // wrong because of the lighter one.
    s.practice()->pick(1, 3);
    ASSERT_TRUE(s.practice()->verdict().has_value());
    EXPECT_EQ(s.practice()->verdict()->kind, VerdictKind::LighterCrosses);
    s.practice()->hint();
    ASSERT_TRUE(s.practice()->shownHint().has_value());
    EXPECT_EQ(s.practice()->shownHint()->level, 1);
    // The ends may be given in either order: 2, 1 is the edge 1–2.
    s.practice()->pick(2, 1);
    EXPECT_TRUE(s.practice()->verdict()->right);
    EXPECT_FALSE(s.practice()->shownHint().has_value());  // a hint belongs to its step
    s.practice()->undo();
    EXPECT_FALSE(s.practice()->verdict().has_value());
    EXPECT_TRUE(s.practice()->practice().tree().empty());
    // Two picks, a hint and an undo, one signal each; the wrong pick counts too.
    EXPECT_EQ(changed.count(), 4);
    // Undo empties the tree but not the record of attempts; restart clears that as well.
    EXPECT_TRUE(s.practice()->hasAttempts());
    s.practice()->restart();
    EXPECT_FALSE(s.practice()->hasAttempts());
    EXPECT_EQ(changed.count(), 5);
}

TEST(PracticeState, ANewStartOrWeightStartsAgainAndANewComputeEnds) {
    TeachingSession s;
    s.setComputed(triangle());
    s.practice()->begin();
    s.practice()->pick(1, 2);
    s.setMethods(Methods::Both);  // still Prim from 1: the pick stays
    EXPECT_EQ(s.practice()->practice().tree().size(), 1u);
    s.setStart(3);
    EXPECT_EQ(s.practice()->practice().start(), 3);
    EXPECT_TRUE(s.practice()->practice().tree().empty());
    // tryWeight works on the session's selected edge, so a pick in the practice alone would not
    // give it a target.
    s.select(teaching::EdgeKey{1, 3});
    s.practice()->pick(1, 3);
    s.tryWeight(7);
    EXPECT_TRUE(s.practice()->practice().tree().empty());
    EXPECT_EQ(s.practice()->practice().graph().weights[1][3], 7);
    QSignalSpy active(s.practice(), &session::PracticeState::activeChanged);
    // The graph is the same one as at the start, yet the compute still ends the practice and
    // leaves its protocol empty.
    s.setComputed(triangle());
    EXPECT_FALSE(s.practice()->active());
    ASSERT_EQ(active.count(), 1);
    EXPECT_FALSE(active.at(0).at(0).toBool());
    EXPECT_TRUE(s.practice()->protocol().empty());
}

}  // namespace
