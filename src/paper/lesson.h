// One graph a handout is about, with the teaching core's explanation of it, worked out once, and
// the blocks every kind of handout opens with: the title, the graph's picture and its matrix.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "documents/graph_document.h"
#include "paper/blocks.h"
#include "paper/pages.h"
#include "paper/pictures.h"
#include "teaching/analysis.h"
#include "teaching/prim_trace.h"

namespace paper {

struct Subject {
    documents::GraphDocument document;
    // Where the vertices stand, by number (0 unused): the main window's places. Empty: the
    // document's positions, or a circle when it has none.
    std::vector<QPointF> positions;
    int start = 1;  // where Prim's method starts in the walkthrough
};

class Lesson {
public:
    // Throws std::invalid_argument from the core when `start` is outside the graph's vertices.
    explicit Lesson(Subject subject);

    const documents::GraphDocument& document() const { return m_subject.document; }
    const teaching::TeachingGraph& graph() const { return m_analysis.graph; }
    // Prim's method from vertex 1 (the window's tree), Kruskal's, the summary and every what-if.
    const teaching::Analysis& analysis() const { return m_analysis; }
    // Prim's method from the subject's start.
    const teaching::PrimTrace& prim() const { return m_prim; }
    const pictures::Positions& positions() const { return m_positions; }
    int start() const { return m_subject.start; }

    // The graph alone: every vertex and edge plain, labelled with the weights, without a legend.
    pictures::Scene graphScene() const;

private:
    Subject m_subject;
    teaching::Analysis m_analysis;
    teaching::PrimTrace m_prim;
    pictures::Positions m_positions;
};

// The document's title, with the property a generated variant is made to show.
QString titleLine(const documents::GraphDocument& document);
// The weight matrix as the grid shows it, with the vertex numbers around it.
Table matrixTable(const documents::GraphDocument& document);
// The graph's picture beside its matrix, at the running position.
void graphBlock(Pages& pages, const Lesson& lesson);

}  // namespace paper
