// Paints a scene with antialiasing into any rectangle, at any device pixel ratio, on screen, into
// an image or into an SVG file; and finds the edge under a point of the same rectangle.
#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "teaching_window/scene.h"

class QPainter;

namespace teaching_window {

// Where everything of a scene lands in a rectangle: vertex centres, weight labels, the legend.
class SceneGeometry {
public:
    SceneGeometry(const Scene& scene, const QRectF& area);

    QRectF area() const { return m_area; }
    QRectF graphArea() const { return m_graphArea; }
    QPointF centre(int vertexIndex) const { return m_centres[vertexIndex]; }
    // The centre of the vertex with this number, or nothing when the scene has no such vertex.
    std::optional<QPointF> centreOf(int number) const;
    QRectF labelRect(int edgeIndex) const { return m_labels[edgeIndex]; }
    double legendTop() const { return m_legendTop; }

    // The index of the edge whose line or label is under the point, the nearest one when several
    // are; nothing when no edge is within reach.
    std::optional<int> edgeAt(const QPointF& point) const;

private:
    void placeVertices();
    void placeLabels();

    const Scene& m_scene;
    QRectF m_area;
    QRectF m_graphArea;
    double m_legendTop = 0;
    std::vector<QPointF> m_centres;
    std::vector<QRectF> m_labels;
};

// Paints the whole scene, background included, into `area` of the painter's device.
void paintScene(QPainter& painter, const Scene& scene, const QRectF& area);

}  // namespace teaching_window
