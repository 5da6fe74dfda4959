/*
 * Holds the graph, the tried weights and the place in the run, and works out the explanation again
 * when they change. A new graph, weight or start goes through rebuild, which runs the core, sets
 * the last position, refreshes the what-if and only then emits. A change of method reuses the
 * traces already held, and moving or picking does not touch them. The practice is told last, once
 * the session's own state is settled.
 */
#include "session/teaching_session.h"

#include <algorithm>
#include <exception>

#include "teaching/captions.h"

namespace session {

TeachingSession::TeachingSession(QObject* parent) : QObject(parent), m_practice(new PracticeState(this)) {}

void TeachingSession::setComputed(const graph::GraphState& state) {
    // Ended before the rebuild, because rebuild calls followOwner and a running exercise would
    // otherwise start again on the new graph.
    m_practice->end();
    m_hasGraph = true;
    m_n = graph::walkedCount(state);
    m_computed = state.WeightMatrix;
    m_weights = m_computed;
    m_mainPositions.assign(m_n + 1, QPointF());
    // The main window's vertex is a 15 x 15 square from its corner: the centre is 7 px in.
    for (int v = 1; v <= m_n; ++v) m_mainPositions[v] = QPointF(state.VertexX[v] + 7, state.VertexY[v] + 7);
    m_changed.clear();
    m_selected.reset();
    // A start of 5 on a new graph of 3 vertices falls back to 1; the max keeps start 1 valid when
    // the count is 0.
    const int start = m_start <= std::max(1, m_n) ? m_start : 1;
    const bool startMoved = start != m_start;
    m_start = start;
    rebuild(Keep::Start);
    if (startMoved)
        emit startChanged(m_start);
    emit selectionChanged(m_selected);
}

void TeachingSession::tryWeight(int32_t weight) {
    if (!m_hasGraph || !m_selected)
        return;
    const EdgeKey key = *m_selected;
    const int32_t entry = weight == 0 ? graph::NoEdge : weight;
    if (entry == m_weights[key.a][key.b])
        return;
    // Both mirrored cells are written, so the matrix stays symmetric and either order of the pair
    // reads the same weight.
    m_weights[key.a][key.b] = m_weights[key.b][key.a] = entry;
    // "No edge" has many spellings in a matrix (every value the grid reads as none).
    const bool original = entry == m_computed[key.a][key.b] ||
                          (!graph::isEdge(entry) && !graph::isEdge(m_computed[key.a][key.b]));
    // Erasing first keeps a pair in the list at most once; a weight tried as 7 and set back to its
    // computed 5 leaves the list.
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), key), m_changed.end());
    if (!original)
        m_changed.push_back(key);
    rebuild(Keep::End);
}

void TeachingSession::resetWeights() {
    if (!m_hasGraph)
        return;
    m_weights = m_computed;
    m_changed.clear();
    rebuild(Keep::End);
}

void TeachingSession::setMethods(Methods methods) {
    if (methods == m_methods)
        return;
    m_methods = methods;
    // Both traces are already in the analysis, so only the length of the run has to be worked out
    // again.
    updateLast();
    m_position = 0;
    emit methodsChanged(m_methods);
    emit runChanged();
    m_practice->followOwner();
}

void TeachingSession::setStart(int vertex) {
    // Before the first compute the count is 0, so every value clamps to 1, the start already held,
    // and the call ends below.
    vertex = std::clamp(vertex, 1, std::max(1, m_n));
    if (vertex == m_start)
        return;
    m_start = vertex;
    if (m_hasGraph)
        rebuild(Keep::Start);
    emit startChanged(m_start);
}

void TeachingSession::setPosition(int position) {
    // Stepping past either end clamps to the current position and returns without a signal.
    position = std::clamp(position, 0, m_last);
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged(m_position);
}

void TeachingSession::select(std::optional<EdgeKey> edge) {
    if (edge == m_selected)
        return;
    m_selected = edge;
    updateWhatIf();
    emit selectionChanged(m_selected);
    emit whatIfChanged();
}

void TeachingSession::rebuild(Keep keep) {
    const teaching::TeachingGraph graph = teaching::TeachingGraph::fromMatrix(m_n, m_weights);
    if (graph.n == 0) {
        // A count of 0 or less computes nothing to explain.
        clearRun({});
        // Set after clearRun, which replaces the whole analysis; graph() must still match the
        // weights.
        m_analysis.graph = graph;
    } else {
        try {
            m_analysis = teaching::analyse(graph, m_start);
            m_hasRun = true;
            m_refusal.clear();
        } catch (const std::exception& failure) {
            // The core refuses only a graph it cannot explain; say so instead of showing old steps.
            clearRun(failure.what());
            m_analysis.graph = graph;
        }
    }
    updateLast();
    // Needs the new m_last, so updateLast has to come first.
    m_position = keep == Keep::End ? m_last : 0;
    updateWhatIf();
    emit runChanged();
    emit whatIfChanged();
    m_practice->followOwner();
}

void TeachingSession::clearRun(const std::string& refusal) {
    m_hasRun = false;
    m_refusal = refusal;
    m_analysis = teaching::Analysis();
}

void TeachingSession::updateLast() {
    if (!m_hasRun) {
        m_last = 0;
        return;
    }
    // Each run has its start and its end around the steps.
    const int prim = static_cast<int>(m_analysis.prim.steps.size()) + 1;
    const int kruskal = static_cast<int>(m_analysis.kruskal.steps.size()) + 1;
    // With 4 Prim steps and 6 Kruskal steps the ends are 5 and 7; showing both takes 7, so the
    // longer run can finish.
    m_last = m_methods == Methods::Prim      ? prim
             : m_methods == Methods::Kruskal ? kruskal
                                             : std::max(prim, kruskal);
}

void TeachingSession::updateWhatIf() {
    if (!m_selected) {
        m_whatIf.reset();
        return;
    }
    WhatIfAnswer answer;
    answer.edge = *m_selected;
    answer.weight = m_weights[answer.edge.a][answer.edge.b];
    // Searches the analysed graph, so after a weight change the analysis must be renewed before
    // this runs. A refused graph keeps its edges here, which is how a drawn pair reaches the
    // refusal sentence.
    const auto& edges = m_analysis.graph.edges;
    const auto drawn = std::find_if(edges.begin(), edges.end(), [&](const teaching::Edge& e) {
        return teaching::keyOf(e) == answer.edge;
    });
    answer.drawn = drawn != edges.end();
    if (!answer.drawn) {
        answer.sentence = teaching::captions::noEdgeBetween(answer.edge);
    } else if (m_hasRun) {
        // One what-if per drawn edge, in the order of the graph's edges.
        answer.sentence = m_analysis.whatIfs[static_cast<size_t>(drawn - edges.begin())].sentence;
    } else {
        answer.sentence = teaching::captions::refusal(m_refusal);
    }
    m_whatIf = answer;
}

}  // namespace session
