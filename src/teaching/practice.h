// A practice session: the student builds the tree edge by edge with Prim's or Kruskal's method and
// every choice is checked at once, with its reason, under the main window's edge rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/forest.h"
#include "teaching/graph_view.h"

namespace teaching {

enum class PracticeMethod { Prim, Kruskal };

enum class VerdictKind {
    Right,           // one of the lightest edges the method may take now
    Done,            // «Дерево готово» when nothing joinable is left
    NoEdge,          // "-", 0, 900 and more, or a vertex with itself
    TooHeavy,        // 100 to 899: drawn, never joined
    AlreadyTaken,    // the edge is in the tree already
    BothInTree,      // Prim: both ends in the tree
    NotTouching,     // Prim: neither end in the tree
    LighterCrosses,  // Prim: across the cut, but a lighter edge crosses it too
    ClosesCycle,     // Kruskal: both ends in one component
    LighterJoins,    // Kruskal: joins two components, but a lighter such edge remains
    NotDone,         // «Дерево готово» while a joinable edge is left
    NoSuchVertex,    // not an attempt: a vertex outside 1..n
    SessionOver,     // not an attempt: the tree is finished already
};
inline constexpr std::size_t VerdictKindCount = 13;

struct Verdict {
    VerdictKind kind = VerdictKind::Right;
    bool right = false;
    bool counted = true;  // an attempt that the protocol and the score count
    Edge edge;  // the pair picked, a < b, with its matrix entry; {0, 0, 0} for «Дерево готово»
    std::optional<Edge> programChoice;  // Right: the program's edge when it would take another one
    std::vector<Edge> marked;           // the cycle's other edges, or the lighter edge once named
    std::vector<int> cycle;             // BothInTree, ClosesCycle: the closed walk, first == last
    std::string sentence;
};

struct Hint {
    int level = 0;              // 1: the cut or the edges left; 2: a right edge; 0: none needed
    std::vector<Edge> marked;   // level 1: the cut (scan order) or the edges left (weight order)
    std::optional<Edge> named;  // level 2: the program's choice
    std::string sentence;
};

struct PracticeScore {
    int steps = 0;     // edges accepted
    int mistakes = 0;  // wrong attempts, «Дерево готово» too early among them
    int hints = 0;     // hint levels shown, at most two per step
    std::array<int, VerdictKindCount> byKind{};

    int count(VerdictKind kind) const { return byKind[static_cast<std::size_t>(kind)]; }
};

class PracticeSession {
public:
    // Prim grows from `start`; Kruskal ignores it. Throws std::invalid_argument for a start
    // outside 1..n when n > 0.
    PracticeSession(TeachingGraph graph, PracticeMethod method, int start = 1);

    // The student's choice of the pair {a, b}, in either order. Accepted when right.
    Verdict pick(int a, int b);
    // The answer «Дерево готово». Finishes the session when right.
    Verdict treeDone();
    // The next hint level of this step: the first call marks, the second names a right edge;
    // further calls repeat the second and are not counted again.
    Hint hint();
    // Takes back the last accepted answer: «Дерево готово», else the last edge. False when none.
    bool undo();
    void restart();

    const TeachingGraph& graph() const { return m_graph; }
    PracticeMethod method() const { return m_method; }
    int start() const { return m_start; }
    const std::vector<Edge>& tree() const { return m_tree; }  // in the order accepted
    int64_t total() const { return m_total; }
    bool finished() const { return m_finished; }
    bool inTree(int v) const;  // Prim: v is in the tree; Kruskal: v is an end of a taken edge
    // The components of the taken edges, each ascending, ordered by their smallest vertex.
    std::vector<std::vector<int>> parts() const;
    const PracticeScore& score() const { return m_score; }
    const std::vector<Verdict>& attempts() const { return m_attempts; }

    // Every edge that would be right now, ascending by (a, b); empty when the tree is done.
    std::vector<Edge> rightEdges() const;
    // The edge the program takes from the student's tree, by the window's tie order.
    std::optional<Edge> programChoice() const;
    // The number of edges the finished tree has, and the program's own tree, in its order.
    int goal() const { return static_cast<int>(m_programTree.size()); }
    const std::vector<Edge>& programTree() const { return m_programTree; }

    // "Взято 2 ребра из 4, …" while it runs; the closing sentences once it is finished.
    std::vector<std::string> scoreSentences() const;
    // One line per attempt, then the score sentences.
    std::vector<std::string> protocol() const;

private:
    struct Candidates {
        std::vector<Edge> edges;  // Prim: the cut in scan order; Kruskal: joining edges in order
        int32_t lightest = 0;
    };

    Candidates candidates() const;
    std::vector<int> treeVertices() const;
    Verdict judge(int a, int b);
    Verdict judgePrim(const Edge& e, bool nameLighter);
    Verdict judgeKruskal(const Edge& e, bool nameLighter);
    void accept(const Edge& e);
    void rebuild();
    bool taken(const Edge& e) const;
    void record(const Verdict& v);

    TeachingGraph m_graph;
    PracticeMethod m_method;
    int m_start;
    std::vector<Edge> m_order;        // joinable edges by weight, then a, then b
    std::vector<Edge> m_programTree;  // Prim from m_start by the window's growth; Kruskal's own
    std::vector<Edge> m_tree;
    Forest m_forest;
    std::array<bool, graph::MaxNodes + 1> m_inTree{};
    int64_t m_total = 0;
    bool m_finished = false;
    int m_wrongInStep = 0;
    int m_hintLevel = 0;
    PracticeScore m_score;
    std::vector<Verdict> m_attempts;
};

}  // namespace teaching
