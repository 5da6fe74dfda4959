// One method's run turned into frames the window can show: position 0 is the start, each step of
// the teaching core's trace is one frame, and the last frame is the finished tree. Each frame
// holds its picture, its reason sentence, its pseudo-code line and the running total. The frames
// only restate the core's trace; no edge is chosen here.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "scene/scene.h"
#include "teaching/graph_view.h"
#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"
#include "teaching/summary.h"

class QPainter;

namespace scene {

using teaching::EdgeKey;

enum class Method { Prim, Kruskal };

struct Frame {
    Scene scene;
    QString sentence;                // why this step does what it does
    int line = 0;                    // the pseudo-code line being executed, from 0
    qint64 total = 0;                // weight of the tree after this frame
    std::vector<EdgeKey> tree;       // edges joined before this frame's edge, in joining order
    std::optional<EdgeKey> current;  // the edge this frame takes or turns down
};

// Where each vertex stands, indexed by vertex number (index 0 unused).
using Positions = std::vector<QPointF>;
// Vertices evenly on a circle, vertex 1 at the top, going clockwise.
Positions circlePositions(int n);

class Walkthrough {
public:
    static Walkthrough prim(const teaching::TeachingGraph& graph, const teaching::PrimTrace& trace,
                            const Positions& positions);
    static Walkthrough kruskal(const teaching::TeachingGraph& graph, const teaching::KruskalTrace& trace,
                               const Positions& positions);
    // Another minimum tree from the summary, the exchanged edges marked; nothing when the tree is unique.
    static std::optional<Frame> alternative(const teaching::TeachingGraph& graph,
                                            const teaching::Summary& summary, const Positions& positions);

    Method method() const { return m_method; }
    int last() const { return static_cast<int>(m_frames.size()) - 1; }
    // The frame at the position, clamped to 0..last().
    const Frame& frame(int position) const;
    // The method's name with its start, as a heading.
    QString heading() const { return m_heading; }
    // Every step's sentence in order, as plain text lines.
    QStringList protocol() const;

private:
    Method m_method = Method::Prim;
    QString m_heading;
    std::vector<Frame> m_frames;
};

// Paints a frame's picture, background included, into `area` of any painter: a window's picture,
// an image, an SVG file or a printed page. Everything is drawn, nothing copied from kept images.
void paintFrame(QPainter& painter, const Frame& frame, const QRectF& area);

// The short pseudo-code of a method, one line per entry.
QStringList pseudoCode(Method method);

}  // namespace scene
