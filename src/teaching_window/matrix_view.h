// A read-only copy of the weight matrix beside the picture: the tree's cells and the current
// candidate's cells are marked, a changed weight is shown as changed, and picking a cell picks
// its edge (and the other way round).
#pragma once

#include <QTableWidget>
#include <optional>
#include <vector>

#include "graph/graph_state.h"
#include "teaching_window/graph_canvas.h"

namespace teaching_window {

class MatrixView : public QTableWidget {
    Q_OBJECT
public:
    explicit MatrixView(QWidget* parent = nullptr);

    // The n x n weights ("-" for no edge, a negative one with the typographic minus); `changed` marks the
    // entries the student has tried another weight for.
    void setMatrix(int n, const graph::Matrix& weights, const std::vector<EdgeKey>& changed = {});
    void setMarks(const std::vector<EdgeKey>& tree, std::optional<EdgeKey> candidate);
    void setSelectedEdge(std::optional<EdgeKey> edge);
    void setHoveredEdge(std::optional<EdgeKey> edge);

    // The roles of a cell, for the delegate and for tests.
    bool isTreeCell(int a, int b) const;
    bool isCandidateCell(int a, int b) const;
    bool isHoveredCell(int a, int b) const;

    // Asks for room for every column at the width its widest entry needs, up to a bound: ten
    // columns of weights up to three digits show whole where there is room, longer ones scroll.
    QSize sizeHint() const override;

protected:
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

signals:
    void edgePicked(std::optional<teaching::EdgeKey> edge);
    void edgeHovered(std::optional<teaching::EdgeKey> edge);

private:
    void emitPicked();
    // The columns share the view's width, so the header row ends where the view does; where they
    // do not fit, each keeps the width of its widest entry and the view scrolls.
    void fitColumns();
    int columnWidth() const;
    void updateEdge(const EdgeKey& key);
    static std::optional<EdgeKey> keyOf(int row, int column);

    int m_n = 0;
    int m_widest = 0;  // the widest entry's text
    std::vector<EdgeKey> m_tree;
    std::optional<EdgeKey> m_candidate;
    std::optional<EdgeKey> m_hovered;
};

}  // namespace teaching_window
