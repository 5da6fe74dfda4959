/*
 * Works out a graph's explanation once, in the constructor, and afterwards only reads it, so the
 * counting and painting passes of a handout see the same results. The free functions turn the
 * document into a title line and a matrix table. graphBlock sets that table beside the picture
 * from graphScene and moves the running position past both.
 */
#include "paper/lesson.h"

#include "paper/labels.h"

namespace paper {

namespace {

constexpr double GraphWidth = 230;
constexpr double MatrixCell = 20;
constexpr double Gap = 16;

// Takes the first source that can serve: the subject's places, the document's, then a circle.
// Vertices are numbered from 1 and slot 0 is unused, so 5 vertices need at least 6 entries; a list
// of 5 is passed over.
pictures::Positions positionsOf(const Subject& subject) {
    const int n = subject.document.count;
    if (static_cast<int>(subject.positions.size()) > n)
        return subject.positions;
    if (subject.document.positions) {
        pictures::Positions positions(n + 1);
        for (int v = 1; v <= n; ++v)
            positions[v] = QPointF((*subject.document.positions)[v].x, (*subject.document.positions)[v].y);
        return positions;
    }
    return pictures::circlePositions(n);
}

}  // namespace

// Members are initialised in the order the class declares them, and each reads earlier ones: the
// analysis needs the subject, the Prim trace needs both. Reordering the declarations would read
// unbuilt members. A start of 1 reuses the trace the analysis already holds.
Lesson::Lesson(Subject subject)
    : m_subject(std::move(subject)),
      m_analysis(teaching::analyse(
          teaching::TeachingGraph::fromMatrix(m_subject.document.count, m_subject.document.weights))),
      m_prim(m_subject.start == 1 ? m_analysis.prim : teaching::tracePrim(m_analysis.graph, m_subject.start)),
      m_positions(positionsOf(m_subject)) {}

pictures::Scene Lesson::graphScene() const {
    // Kruskal's first frame shows the graph before any decision: nothing marked yet.
    pictures::Scene scene =
        pictures::Walkthrough::kruskal(m_analysis.graph, m_analysis.kruskal, m_positions).frame(0).scene;
    // The title and legend belong to a step of Kruskal's method, which this picture does not show.
    scene.title.clear();
    scene.legend.clear();
    return scene;
}

QString titleLine(const documents::GraphDocument& document) {
    QString line = QString::fromStdString(document.title);
    if (document.variant) {
        const QString property = labels::text(documents::propertyName(document.variant->params.property));
        line = line.isEmpty() ? property : line + labels::text(" · ") + property;
    }
    return line;
}

Table matrixTable(const documents::GraphDocument& document) {
    Table table;
    table.font = fonts::small();
    table.headerColumn = true;
    table.rowHeight = 15;
    const int n = document.count;
    // One column more than there are vertices, for the row numbers: 5 vertices give 6 columns of
    // 20 points.
    table.widths.assign(static_cast<size_t>(n) + 1, MatrixCell);
    QStringList header{QString()};
    for (int c = 1; c <= n; ++c) header << QString::number(c);
    table.rows.push_back(header);
    for (int r = 1; r <= n; ++r) {
        QStringList row{QString::number(r)};
        for (int c = 1; c <= n; ++c) row << QString::fromStdString(documents::cellText(document, c, r));
        table.rows.push_back(row);
    }
    return table;
}

void graphBlock(Pages& pages, const Lesson& lesson) {
    const QSizeF logical = StepPicture;
    const QSizeF size(GraphWidth, GraphWidth * logical.height() / logical.width());
    const Table matrix = matrixTable(lesson.document());
    const double headingHeight = lineHeight(fonts::bold()) + 4;
    // Picture and matrix stand side by side, so the taller one decides the room. need() may open a
    // page and reset the position, so y() is read only after it.
    pages.need(headingHeight + std::max(size.height(), matrix.height()));
    const double top = pages.y();
    const double matrixLeft = GraphWidth + Gap;
    paintLines(pages.painter(), {labels::text(labels::GraphHeading)}, fonts::bold(), ink::Text, 0, top);
    paintLines(pages.painter(), {labels::text(labels::MatrixHeading)}, fonts::bold(), ink::Text, matrixLeft,
               top);
    const QRectF picture(QPointF(0, top + headingHeight), size);
    paintPicture(pages.painter(), lesson.graphScene(), picture, logical);
    pages.placed(picture);
    paintTable(pages.painter(), matrix, QPointF(matrixLeft, top + headingHeight));
    pages.advance(headingHeight + std::max(size.height(), matrix.height()) + 12);
}

}  // namespace paper
