// The practice session over seeded random graphs (ties, negatives, heavy edges, disconnected): a
// student who takes any right edge each time ends with a tree of the least total, every pick is
// judged as an oracle of plain loops over the matrix judges it, and a student who always takes
// the program's choice ends with the window's own tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "teaching/practice.h"
#include "teaching_helpers.h"

namespace {

using teaching::Edge;
using teaching::PracticeMethod;
using teaching::PracticeSession;
using teaching::VerdictKind;

// What the student has taken, as plain component labels; judges pairs straight from the matrix.
class Oracle {
public:
    Oracle(const graph::GraphState& state, PracticeMethod method, int start)
        : m_n(graph::walkedCount(state)), m_state(state), m_method(method), m_start(start), m_label(m_n + 1) {
        std::iota(m_label.begin(), m_label.end(), 0);
    }

    // The upper entry is the one the graph reads; a random state is symmetric anyway.
    int32_t entry(int a, int b) const { return m_state.WeightMatrix[std::min(a, b)][std::max(a, b)]; }
    static bool joins(int32_t w) { return w != 0 && w < 100; }

    bool crosses(int a, int b) const {
        if (m_method == PracticeMethod::Kruskal) {
            return m_label[a] != m_label[b];
        }
        return (m_label[a] == m_label[m_start]) != (m_label[b] == m_label[m_start]);
    }

    // The least weight of a joinable pair that the method may take now; false when none.
    bool lightest(int32_t& out) const {
        bool any = false;
        for (int a = 1; a <= m_n; ++a) {
            for (int b = a + 1; b <= m_n; ++b) {
                const int32_t w = entry(a, b);
                if (joins(w) && crosses(a, b) && (!any || w < out)) {
                    out = w;
                    any = true;
                }
            }
        }
        return any;
    }

    std::vector<Edge> right() const {
        std::vector<Edge> out;
        int32_t least = 0;
        if (!lightest(least)) {
            return out;
        }
        for (int a = 1; a <= m_n; ++a) {
            for (int b = a + 1; b <= m_n; ++b) {
                if (entry(a, b) == least && crosses(a, b)) {
                    out.push_back(Edge{a, b, least});
                }
            }
        }
        return out;
    }

    VerdictKind judge(int a, int b) const {
        const int32_t w = entry(a, b);
        if (a == b || w == 0 || w >= 900) {
            return VerdictKind::NoEdge;
        }
        if (w >= 100) {
            return VerdictKind::TooHeavy;
        }
        if (std::find(m_taken.begin(), m_taken.end(), Edge{std::min(a, b), std::max(a, b), w}) !=
            m_taken.end()) {
            return VerdictKind::AlreadyTaken;
        }
        int32_t least = 0;
        if (m_method == PracticeMethod::Kruskal) {
            if (m_label[a] == m_label[b]) {
                return VerdictKind::ClosesCycle;
            }
            lightest(least);
            return w > least ? VerdictKind::LighterJoins : VerdictKind::Right;
        }
        const bool inA = m_label[a] == m_label[m_start];
        const bool inB = m_label[b] == m_label[m_start];
        if (inA && inB) {
            return VerdictKind::BothInTree;
        }
        if (!inA && !inB) {
            return VerdictKind::NotTouching;
        }
        lightest(least);
        return w > least ? VerdictKind::LighterCrosses : VerdictKind::Right;
    }

    void take(const Edge& e) {
        m_taken.push_back(e);
        const int from = m_label[e.b];
        std::replace(m_label.begin(), m_label.end(), from, m_label[e.a]);
    }

    // The vertices joined to the start by joinable edges at all.
    std::vector<int> reachable() const {
        std::vector<int> seen{m_start};
        for (size_t i = 0; i < seen.size(); ++i) {
            for (int v = 1; v <= m_n; ++v) {
                if (joins(entry(seen[i], v)) && v != seen[i] &&
                    std::find(seen.begin(), seen.end(), v) == seen.end()) {
                    seen.push_back(v);
                }
            }
        }
        return seen;
    }

private:
    int m_n;
    graph::GraphState m_state;
    PracticeMethod m_method;
    int m_start;
    std::vector<int> m_label;
    std::vector<Edge> m_taken;
};

// The least total over the joinable edges among `keep` (all vertices when empty).
int64_t leastTotal(const graph::GraphState& state, const std::vector<int>& keep) {
    const int n = graph::walkedCount(state);
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const bool kept = keep.empty() || (std::find(keep.begin(), keep.end(), a) != keep.end() &&
                                               std::find(keep.begin(), keep.end(), b) != keep.end());
            if (kept && Oracle::joins(state.WeightMatrix[a][b])) {
                edges.push_back(Edge{a, b, state.WeightMatrix[a][b]});
            }
        }
    }
    const auto g = teaching_test::graphWith(n, edges);
    return n <= 6 ? teaching_test::bruteForceForest(g).total : teaching_test::boostForest(g).total;
}

TEST(PracticeProperty, AnyRightEdgeEachTimeGivesTheLeastTotalAndEveryPickIsJudgedAsTheOracleSays) {
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> count(0, 10);
    int wrongJudged = 0;
    int tiesOffTheProgram = 0;
    for (int round = 0; round < 1500; ++round) {
        const graph::GraphState state = teaching_test::randomState(rng, count(rng));
        const int n = graph::walkedCount(state);
        const auto method = round % 2 == 0 ? PracticeMethod::Prim : PracticeMethod::Kruskal;
        const int start = n == 0 ? 1 : std::uniform_int_distribution<int>(1, n)(rng);
        PracticeSession session(teaching::TeachingGraph::fromState(state), method, start);
        Oracle oracle(state, method, start);
        std::uniform_int_distribution<int> vertex(1, std::max(n, 1));
        for (;;) {
            // A few random pairs first: each is judged as the oracle judges it.
            for (int k = 0; k < 3 && n > 0; ++k) {
                const int a = vertex(rng);
                const int b = vertex(rng);
                const VerdictKind expected = oracle.judge(a, b);
                if (expected == VerdictKind::Right) {
                    continue;
                }
                ASSERT_EQ(session.pick(a, b).kind, expected)
                    << "round " << round << " pick " << a << "-" << b;
                ++wrongJudged;
            }
            const std::vector<Edge> right = oracle.right();
            ASSERT_EQ(session.rightEdges(), right) << "round " << round;
            if (right.empty()) {
                break;
            }
            const Edge e = right[std::uniform_int_distribution<size_t>(0, right.size() - 1)(rng)];
            const teaching::Verdict v = rng() % 2 ? session.pick(e.a, e.b) : session.pick(e.b, e.a);
            ASSERT_EQ(v.kind, VerdictKind::Right) << "round " << round;
            tiesOffTheProgram += v.programChoice.has_value() ? 1 : 0;
            oracle.take(e);
        }
        ASSERT_EQ(session.treeDone().kind, VerdictKind::Done) << "round " << round;
        const std::vector<int> keep =
            method == PracticeMethod::Prim && n > 0 ? oracle.reachable() : std::vector<int>{};
        ASSERT_EQ(session.total(), leastTotal(state, keep)) << "round " << round;
        ASSERT_EQ(static_cast<int>(session.tree().size()), session.goal()) << "round " << round;
    }
    // The run met wrong picks and ties off the program's choice, not only the easy path.
    EXPECT_GT(wrongJudged, 1000);
    EXPECT_GT(tiesOffTheProgram, 100);
}

TEST(PracticeProperty, TakingTheProgramsChoiceEachTimeGrowsTheWindowsTree) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> count(1, 10);
    for (int round = 0; round < 1000; ++round) {
        const graph::GraphState state = teaching_test::randomState(rng, count(rng));
        PracticeSession session(teaching::TeachingGraph::fromState(state), PracticeMethod::Prim, 1);
        while (const auto choice = session.programChoice()) {
            ASSERT_TRUE(session.pick(choice->a, choice->b).right);
        }
        ASSERT_EQ(teaching_test::sorted(session.tree()), teaching_test::windowTree(state))
            << "round " << round << ": " << teaching_test::describe(session.tree());
        ASSERT_TRUE(session.treeDone().right);
        const std::string same = session.scoreSentences().back();
        ASSERT_TRUE(same == "Это тот же остов, что строит программа." ||
                    same == "Это то же дерево, что строит программа.")
            << "round " << round << ": " << same;
    }
}

}  // namespace
