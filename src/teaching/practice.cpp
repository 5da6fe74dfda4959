/*
 * Judges a student's edge choices against Prim's or Kruskal's method and keeps the score. The
 * constructor fixes the sorted joinable edges and the program's own tree; after that, m_tree is
 * the source from which the forest, the tree flags and the total follow. A pick goes through
 * judge, which explains it against the tree as it stands, then accept if it is right, then record.
 * candidates supplies the edges that may be taken now to the verdicts, the hints and the
 * end-of-tree check alike.
 */
#include "teaching/practice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "teaching/practice_sentences.h"
#include "teaching/window_growth.h"

namespace teaching {

namespace {

bool joinable(int32_t w) {
    return w != 0 && w < graph::TreeBound;
}

bool byWeightThenEnds(const Edge& x, const Edge& y) {
    return x.weight != y.weight ? x.weight < y.weight : (x.a != y.a ? x.a < y.a : x.b < y.b);
}

bool byEnds(const Edge& x, const Edge& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}

// order must already be ascending by weight, as the greedy choice rests on it. In a graph with
// several components the result is a forest with fewer than n - 1 edges.
std::vector<Edge> kruskalTree(int n, const std::vector<Edge>& order) {
    Forest forest(n);
    std::vector<Edge> out;
    for (const Edge& e : order) {
        if (!forest.connected(e.a, e.b)) {
            forest.add(e);
            out.push_back(e);
        }
    }
    return out;
}

// The edges of `from` that `other` lacks, ascending by (a, b).
std::vector<Edge> missingFrom(std::vector<Edge> from, const std::vector<Edge>& other) {
    std::erase_if(from,
                  [&](const Edge& e) { return std::find(other.begin(), other.end(), e) != other.end(); });
    std::sort(from.begin(), from.end(), byEnds);
    return from;
}

}  // namespace

// m_forest can read m_graph.n because m_graph is declared, and so initialised, before it; the
// parameter graph has been moved from by then. The start is checked for Kruskal as well, while an
// empty graph accepts any start.
PracticeSession::PracticeSession(TeachingGraph graph, PracticeMethod method, int start)
    : m_graph(std::move(graph)), m_method(method), m_start(start), m_forest(m_graph.n) {
    if (m_graph.n > 0 && (start < 1 || start > m_graph.n)) {
        throw std::invalid_argument("start vertex outside 1..n");
    }
    m_order = m_graph.edgesOf(EdgeClass::Joinable);
    std::sort(m_order.begin(), m_order.end(), byWeightThenEnds);
    if (m_method == PracticeMethod::Prim) {
        if (m_graph.n > 0) {
            m_programTree = growWindowTree(m_graph.weights, m_graph.n, start).edges;
        }
    } else {
        m_programTree = kruskalTree(m_graph.n, m_order);
    }
    rebuild();
}

// Recomputes everything derived from m_tree by replaying its edges, because the forest cannot drop
// one. The score and the attempts are left alone, while the wrong picks and the hint level of the
// current step start again from zero.
void PracticeSession::rebuild() {
    m_forest = Forest(m_graph.n);
    m_inTree.fill(false);
    m_total = 0;
    if (m_method == PracticeMethod::Prim && m_graph.n > 0) {
        m_inTree[m_start] = true;
    }
    for (const Edge& e : m_tree) {
        m_forest.add(e);
        m_inTree[e.a] = m_inTree[e.b] = true;
        m_total += e.weight;
    }
    m_wrongInStep = 0;
    m_hintLevel = 0;
}

bool PracticeSession::inTree(int v) const {
    return v >= 1 && v <= m_graph.n && m_inTree[v];
}

bool PracticeSession::taken(const Edge& e) const {
    return std::find(m_tree.begin(), m_tree.end(), e) != m_tree.end();
}

std::vector<int> PracticeSession::treeVertices() const {
    std::vector<int> out;
    for (int v = 1; v <= m_graph.n; ++v) {
        if (m_inTree[v]) {
            out.push_back(v);
        }
    }
    return out;
}

std::vector<std::vector<int>> PracticeSession::parts() const {
    std::vector<std::vector<int>> out;
    std::array<bool, graph::MaxNodes + 1> seen{};
    for (int v = 1; v <= m_graph.n; ++v) {
        if (!seen[v]) {
            out.push_back(m_forest.component(v));
            for (int u : out.back()) {
                seen[u] = true;
            }
        }
    }
    return out;
}

PracticeSession::Candidates PracticeSession::candidates() const {
    Candidates c;
    if (m_method == PracticeMethod::Prim) {
        // The window's scan: tree vertices by number, then outside vertices by number.
        for (int a = 1; a <= m_graph.n; ++a) {
            // The row is skipped when a is outside the tree. The scan order decides ties, as
            // programChoice takes the first lightest edge: with tree {3, 4} and edges 3–5 and 1–4
            // of equal weight, 3–5 comes first.
            for (int b = 1; m_inTree[a] && b <= m_graph.n; ++b) {
                const int32_t w = m_graph.weights[a][b];
                if (!m_inTree[b] && joinable(w)) {
                    c.edges.push_back(a < b ? Edge{a, b, w} : Edge{b, a, w});
                }
            }
        }
    } else {
        for (const Edge& e : m_order) {
            if (!m_forest.connected(e.a, e.b)) {
                c.edges.push_back(e);
            }
        }
    }
    // min_element on an empty list would return end, which must not be dereferenced. lightest then
    // stays 0, so it means something only when edges is not empty.
    if (!c.edges.empty()) {
        c.lightest = std::min_element(c.edges.begin(), c.edges.end(), [](const Edge& x, const Edge& y) {
                         return x.weight < y.weight;
                     })->weight;
    }
    return c;
}

std::optional<Edge> PracticeSession::programChoice() const {
    const Candidates c = candidates();
    for (const Edge& e : c.edges) {
        if (e.weight == c.lightest) {
            return e;
        }
    }
    return std::nullopt;
}

std::vector<Edge> PracticeSession::rightEdges() const {
    if (m_finished) {
        return {};
    }
    const Candidates c = candidates();
    std::vector<Edge> out;
    for (const Edge& e : c.edges) {
        if (e.weight == c.lightest) {
            out.push_back(e);
        }
    }
    std::sort(out.begin(), out.end(), byEnds);
    return out;
}

// judge must run before accept, so that its sentence and sets describe the tree without the new
// edge. A wrong pick that counts changes only the score, the step's wrong count and the attempt
// list.
Verdict PracticeSession::pick(int a, int b) {
    Verdict v = judge(a, b);
    if (v.right) {
        accept(v.edge);
    }
    record(v);
    return v;
}

// The order of the checks matters: the range test guards the matrix access, the weight is filled
// in before taken compares it, and taken comes before the method's own test, which would otherwise
// report such an edge as closing a cycle.
Verdict PracticeSession::judge(int a, int b) {
    Verdict v;
    v.edge = a < b ? Edge{a, b, 0} : Edge{b, a, 0};
    const int n = m_graph.n;
    if (m_finished) {
        v.kind = VerdictKind::SessionOver;
        v.counted = false;
        v.sentence = sentences::sessionOver();
        return v;
    }
    if (a < 1 || a > n || b < 1 || b > n) {
        v.kind = VerdictKind::NoSuchVertex;
        v.counted = false;
        v.sentence = sentences::noSuchVertex(a < 1 || a > n ? a : b, n);
        return v;
    }
    if (a == b) {
        v.kind = VerdictKind::NoEdge;
        v.sentence = sentences::loop(a);
        return v;
    }
    v.edge.weight = m_graph.weights[v.edge.a][v.edge.b];
    if (!graph::isEdge(v.edge.weight)) {
        v.kind = VerdictKind::NoEdge;
        v.sentence = sentences::noEdge(a, b, v.edge.weight);
        return v;
    }
    if (v.edge.weight >= graph::TreeBound) {
        v.kind = VerdictKind::TooHeavy;
        v.sentence = sentences::tooHeavy(v.edge);
        return v;
    }
    if (taken(v.edge)) {
        v.kind = VerdictKind::AlreadyTaken;
        v.sentence = sentences::alreadyTaken(v.edge);
        return v;
    }
    // The lighter edge is named at the second wrong pick of a step, or once a hint was asked.
    const bool nameLighter = m_wrongInStep >= 1 || m_hintLevel >= 1;
    return m_method == PracticeMethod::Prim ? judgePrim(v.edge, nameLighter)
                                            : judgeKruskal(v.edge, nameLighter);
}

Verdict PracticeSession::judgePrim(const Edge& e, bool nameLighter) {
    Verdict v;
    v.edge = e;
    const std::vector<int> tree = treeVertices();
    if (m_inTree[e.a] && m_inTree[e.b]) {
        v.kind = VerdictKind::BothInTree;
        v.cycle = m_forest.path(e.a, e.b);
        v.cycle.push_back(e.a);
        v.marked = m_forest.pathEdges(e.a, e.b);
        v.sentence = sentences::bothInTree(e, tree, v.cycle);
        return v;
    }
    if (!m_inTree[e.a] && !m_inTree[e.b]) {
        v.kind = VerdictKind::NotTouching;
        v.sentence = sentences::notTouching(e, tree);
        return v;
    }
    const int outside = m_inTree[e.a] ? e.b : e.a;
    const Candidates c = candidates();
    // e crosses the cut and is joinable, so it is a candidate itself: programChoice has a value,
    // and e.weight cannot be below c.lightest. Past the next test the two are equal.
    const Edge program = *programChoice();
    if (e.weight > c.lightest) {
        v.kind = VerdictKind::LighterCrosses;
        if (nameLighter) {
            v.marked.push_back(program);
        }
        v.sentence =
            sentences::lighterCrosses(e, outside, nameLighter ? std::optional(program) : std::nullopt);
        return v;
    }
    v.kind = VerdictKind::Right;
    v.right = true;
    std::vector<Edge> tied;
    for (const Edge& x : c.edges) {
        if (x.weight == e.weight && !(x == e)) {
            tied.push_back(x);
        }
    }
    v.sentence = sentences::primRight(e, tree, m_graph.n, c.edges.size(), tied);
    if (!(program == e)) {
        v.programChoice = program;
        // Finds which tie rule decided. With tree {1, 2} and equal weights, a pick of 2–3 while
        // 1–4 exists differs in the tree vertex (1 before 2); a pick of 1–4 while 1–3 exists
        // shares vertex 1 and differs in the outside one (3 before 4).
        const int programTree = m_inTree[program.a] ? program.a : program.b;
        const int programOutside = programTree == program.a ? program.b : program.a;
        const int studentTree = outside == e.a ? e.b : e.a;
        const auto reason = programTree != studentTree ? sentences::TieReason::SmallerTreeVertex
                                                       : sentences::TieReason::SmallerOutsideVertex;
        v.sentence += sentences::programWouldTake(program, reason, programTree, programOutside);
    }
    return v;
}

Verdict PracticeSession::judgeKruskal(const Edge& e, bool nameLighter) {
    Verdict v;
    v.edge = e;
    if (m_forest.connected(e.a, e.b)) {
        v.kind = VerdictKind::ClosesCycle;
        v.cycle = m_forest.path(e.a, e.b);
        v.cycle.push_back(e.a);
        v.marked = m_forest.pathEdges(e.a, e.b);
        v.sentence = sentences::closesCycle(e, v.cycle, m_forest.component(e.a));
        return v;
    }
    const std::vector<int> partA = m_forest.component(e.a);
    const std::vector<int> partB = m_forest.component(e.b);
    const Candidates c = candidates();
    // m_order is ascending by weight and candidates keeps that order, so the first edge is a
    // lightest one and the program's choice. The list holds at least e.
    const Edge program = c.edges.front();
    if (e.weight > c.lightest) {
        v.kind = VerdictKind::LighterJoins;
        if (nameLighter) {
            v.marked.push_back(program);
        }
        v.sentence =
            sentences::lighterJoins(e, partA, partB, nameLighter ? std::optional(program) : std::nullopt);
        return v;
    }
    v.kind = VerdictKind::Right;
    v.right = true;
    std::vector<Edge> tied;
    for (const Edge& x : c.edges) {
        if (x.weight == e.weight && !(x == e)) {
            tied.push_back(x);
        }
    }
    std::sort(tied.begin(), tied.end(), byEnds);
    v.sentence = sentences::kruskalRight(e, partA, partB, c.edges.size(), tied);
    if (!(program == e)) {
        v.programChoice = program;
        // Among equal weights the front edge comes first by (a, b), so a different first vertex
        // must be a smaller one; otherwise the second vertex decided.
        const auto reason = program.a != e.a ? sentences::TieReason::SmallerFirstVertex
                                             : sentences::TieReason::SmallerSecondVertex;
        v.sentence += sentences::programWouldTake(program, reason, 0, 0);
    }
    return v;
}

// Makes the same changes as one round of the loop in rebuild; the two must stay in step, or undo
// would give a different state from the one first reached.
void PracticeSession::accept(const Edge& e) {
    m_tree.push_back(e);
    m_forest.add(e);
    m_inTree[e.a] = m_inTree[e.b] = true;
    m_total += e.weight;
    ++m_score.steps;
    m_wrongInStep = 0;
    m_hintLevel = 0;
}

void PracticeSession::record(const Verdict& v) {
    if (!v.counted) {
        return;
    }
    if (!v.right) {
        ++m_score.mistakes;
        ++m_score.byKind[static_cast<std::size_t>(v.kind)];
        ++m_wrongInStep;
    }
    m_attempts.push_back(v);
}

Verdict PracticeSession::treeDone() {
    Verdict v;
    if (m_finished) {
        v.kind = VerdictKind::SessionOver;
        v.counted = false;
        v.sentence = sentences::sessionOver();
        return v;
    }
    const Candidates c = candidates();
    const bool prim = m_method == PracticeMethod::Prim;
    if (c.edges.empty()) {
        v.kind = VerdictKind::Done;
        v.right = true;
        // Finishing adds an attempt but no step, which is why undo can reopen the session without
        // lowering steps.
        m_finished = true;
        std::vector<int> unreached;
        for (int u = 1; u <= m_graph.n; ++u) {
            if (!m_inTree[u]) {
                unreached.push_back(u);
            }
        }
        v.sentence =
            prim ? sentences::primDone(treeVertices(), unreached, m_start) : sentences::kruskalDone(parts());
    } else {
        v.kind = VerdictKind::NotDone;
        v.marked = c.edges;
        std::vector<int> towards;
        for (const Edge& e : c.edges) {
            towards.push_back(m_inTree[e.a] ? e.b : e.a);
        }
        std::sort(towards.begin(), towards.end());
        // Several edges may lead to one vertex: 1–3, 2–3 and 1–4 from tree {1, 2} give {3, 4},
        // while the edge count stays 3. unique drops only equal neighbours, hence the sort.
        towards.erase(std::unique(towards.begin(), towards.end()), towards.end());
        v.sentence = prim ? sentences::primNotDone(treeVertices(), towards, c.edges.size())
                          : sentences::kruskalNotDone(parts(), c.edges.size());
    }
    record(v);
    return v;
}

Hint PracticeSession::hint() {
    Hint h;
    if (m_finished) {
        h.sentence = sentences::hintSessionOver();
        return h;
    }
    // The level climbs 0, 1, 2 and stays at 2, so a third request in a step repeats the answer
    // without raising hints. A stored level of 1 or more also makes judge name the lighter edge.
    h.level = m_hintLevel >= 1 ? 2 : 1;
    if (h.level > m_hintLevel) {
        m_hintLevel = h.level;
        ++m_score.hints;
    }
    const Candidates c = candidates();
    if (c.edges.empty()) {
        h.sentence = sentences::hintNothingLeft();
        return h;
    }
    if (h.level == 2) {
        h.named = programChoice();
        h.marked = {*h.named};
        std::vector<Edge> others = rightEdges();
        std::erase(others, *h.named);
        h.sentence = sentences::hintTake(*h.named, others);
    } else if (m_method == PracticeMethod::Prim) {
        h.marked = c.edges;
        std::vector<int> outside;
        for (int u = 1; u <= m_graph.n; ++u) {
            if (!m_inTree[u]) {
                outside.push_back(u);
            }
        }
        h.sentence = sentences::hintCut(treeVertices(), outside, c.edges);
    } else {
        for (const Edge& e : m_order) {
            if (!taken(e)) {
                h.marked.push_back(e);
            }
        }
        h.sentence = sentences::hintRemaining(h.marked);
    }
    return h;
}

// A finished session is reopened with its tree intact; the next call removes an edge. After two
// edges and «Дерево готово», three calls lead back to the empty tree. Mistakes, hints and attempts
// are kept.
bool PracticeSession::undo() {
    if (m_finished) {
        m_finished = false;
        return true;
    }
    if (m_tree.empty()) {
        return false;
    }
    m_tree.pop_back();
    --m_score.steps;
    rebuild();
    return true;
}

// m_tree has to be emptied before rebuild replays it. The program's tree depends on the graph,
// method and start alone, so it stays.
void PracticeSession::restart() {
    m_tree.clear();
    m_finished = false;
    m_score = PracticeScore{};
    m_attempts.clear();
    rebuild();
}

std::vector<std::string> PracticeSession::scoreSentences() const {
    const int64_t taken = static_cast<int64_t>(m_tree.size());
    if (!m_finished) {
        return {sentences::progress(taken, goal(), m_total, m_score.mistakes, m_score.hints)};
    }
    // The local name hides the method, hence this->. More than one part means the joinable edges
    // do not connect the graph. With edges 1–2 and 3–4 alone, Kruskal has built a forest; Prim
    // from 1 has built one tree and left 3 and 4 as single parts.
    const int parts = static_cast<int>(this->parts().size());
    sentences::Built what = sentences::Built::Spanning;
    if (parts > 1) {
        what = m_method == PracticeMethod::Kruskal ? sentences::Built::Forest : sentences::Built::Partial;
    }
    return {sentences::built(what, taken, m_total, m_score.mistakes, m_score.hints),
            sentences::sameAsProgram(what, missingFrom(m_programTree, m_tree),
                                     missingFrom(m_tree, m_programTree))};
}

std::vector<std::string> PracticeSession::protocol() const {
    std::vector<std::string> out;
    for (const Verdict& v : m_attempts) {
        out.push_back(v.sentence);
    }
    for (std::string& s : scoreSentences()) {
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace teaching
