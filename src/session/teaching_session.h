// The state of one teaching session, without widgets: the graph of the main window's last
// compute, the weights tried on it, the method and the start vertex, the position in the run and
// the picked edge, with the core's explanation of all of it (both traces, the summary, the
// what-if of the picked edge). Every change is told by a signal; the teaching window and its
// handouts are views of it. The practice state stands beside the run.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <string>
#include <vector>

#include "graph/graph_state.h"
#include "session/practice_state.h"
#include "teaching/analysis.h"
#include "teaching/graph_view.h"

namespace session {

using teaching::EdgeKey;

enum class Methods { Prim, Kruskal, Both };

// What the what-if says about the picked pair of vertices.
struct WhatIfAnswer {
    EdgeKey edge;
    int32_t weight = 0;    // the pair's entry as tried now; no edge is graph::NoEdge
    bool drawn = false;    // whether the pair has a drawn edge now
    std::string sentence;  // the core's threshold sentence, or the note that there is no edge
};

class TeachingSession : public QObject {
    Q_OBJECT
public:
    explicit TeachingSession(QObject* parent = nullptr);

    // The graph of a successful compute: count, weights and the vertices' places in the main
    // window. Every tried weight and the pick are dropped and the run starts again at 0. The start
    // vertex is kept while the new graph has it, and goes back to 1 when it does not.
    void setComputed(const graph::GraphState& state);
    bool hasGraph() const { return m_hasGraph; }
    // The compute's vertex count, as the tables walk it (0..10).
    int vertexCount() const { return m_n; }
    // The centres of the vertices as the main window draws them, by vertex number (0 unused).
    const std::vector<QPointF>& mainPositions() const { return m_mainPositions; }

    // The graph as explained now, tried weights included, and its full matrix.
    const teaching::TeachingGraph& graph() const { return m_analysis.graph; }
    const graph::Matrix& weights() const { return m_weights; }
    // The pairs whose weight differs from the compute's, in the order they were first changed.
    const std::vector<EdgeKey>& changedEdges() const { return m_changed; }
    // Tries another weight for the picked pair (0 takes the edge away, as the grid's 0 does); the
    // run moves to its end, where the new tree shows. Nothing happens without a pick.
    void tryWeight(int32_t weight);
    // Back to the compute's weights; the run moves to its end.
    void resetWeights();

    Methods methods() const { return m_methods; }
    // The run starts again at 0.
    void setMethods(Methods methods);
    int start() const { return m_start; }
    // Clamped to the graph's vertices; the run starts again at 0.
    void setStart(int vertex);

    // Whether there is a run to step through: a graph with vertices that the core explained.
    bool hasRun() const { return m_hasRun; }
    // The core's reason when it refused to explain the graph; empty otherwise.
    const std::string& refusal() const { return m_refusal; }
    const teaching::PrimTrace& prim() const { return m_analysis.prim; }
    const teaching::KruskalTrace& kruskal() const { return m_analysis.kruskal; }
    const teaching::Summary& summary() const { return m_analysis.summary; }

    // Positions 0..last(): the start, one per step, the end, of the longer of the shown runs.
    int position() const { return m_position; }
    int last() const { return m_last; }
    bool atEnd() const { return m_position == m_last; }
    void setPosition(int position);  // clamped to 0..last()
    void toStart() { setPosition(0); }
    void back() { setPosition(m_position - 1); }
    void step() { setPosition(m_position + 1); }
    void toEnd() { setPosition(m_last); }

    // The picked pair of vertices (its edge in the pictures, its cells in the matrix).
    std::optional<EdgeKey> selected() const { return m_selected; }
    void select(std::optional<EdgeKey> edge);
    // The what-if of the picked pair, worked out when the pick or the weights change.
    const std::optional<WhatIfAnswer>& whatIf() const { return m_whatIf; }

    // The student's own building of the tree; a new compute ends it, a new method, start or
    // weight starts it again.
    PracticeState* practice() const { return m_practice; }

signals:
    // The run was worked out again (new graph, weights, method or start): everything may differ,
    // the position and last() included; positionChanged does not come with it.
    void runChanged();
    void positionChanged(int position);
    void methodsChanged(session::Methods methods);
    void startChanged(int vertex);
    void selectionChanged(std::optional<teaching::EdgeKey> edge);
    void whatIfChanged();

private:
    enum class Keep { Start, End };

    void rebuild(Keep keep);
    void clearRun(const std::string& refusal);
    void updateLast();
    void updateWhatIf();

    bool m_hasGraph = false;
    int m_n = 0;
    graph::Matrix m_computed{};
    std::vector<QPointF> m_mainPositions;
    graph::Matrix m_weights{};
    std::vector<EdgeKey> m_changed;
    Methods m_methods = Methods::Prim;
    int m_start = 1;
    bool m_hasRun = false;
    std::string m_refusal;
    teaching::Analysis m_analysis;
    int m_position = 0;
    int m_last = 0;
    std::optional<EdgeKey> m_selected;
    std::optional<WhatIfAnswer> m_whatIf;
    PracticeState* m_practice;
};

}  // namespace session
