// Paints a scene with antialiasing into any rectangle, at any device pixel ratio, on screen, into
// an image or into an SVG file; and finds the edge under a point of the same rectangle.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <optional>
#include <vector>

#include "scene/scene.h"

class QPainter;

namespace scene {

// Where everything of a scene lands in a rectangle: vertex centres, weight labels, the legend.
// It keeps no reference to the scene, so it can be kept for repaints of the same scene.
class SceneGeometry {
public:
    SceneGeometry(const Scene& scene, const QRectF& area);

    struct LegendCell {
        QRectF box;
        int item;
    };

    QRectF area() const { return m_area; }
    QRectF graphArea() const { return m_graphArea; }
    QPointF centre(int vertexIndex) const { return m_centres[vertexIndex]; }
    // The centre of the vertex with this number, or nothing when the scene has no such vertex.
    std::optional<QPointF> centreOf(int number) const;
    QRectF labelRect(int edgeIndex) const { return m_labels[edgeIndex]; }
    // The line from the edge to its label, for a label placed beside its edge.
    std::optional<QLineF> leader(int edgeIndex) const { return m_leaders[edgeIndex]; }
    double legendTop() const { return m_legendTop; }
    const std::vector<LegendCell>& legendCells() const { return m_legend; }

    // The index of the edge whose line or label is under the point, the nearest one when several
    // are; nothing when no edge is within reach.
    std::optional<int> edgeAt(const QPointF& point) const;

private:
    void placeVertices(const Scene& scene);
    void placeLabels(const Scene& scene);

    QRectF m_area;
    QRectF m_graphArea;
    double m_legendTop = 0;
    std::vector<LegendCell> m_legend;
    std::vector<int> m_numbers;
    std::vector<QPointF> m_centres;
    std::vector<std::pair<int, int>> m_ends;  // vertex indices of each edge's ends, -1 for none
    std::vector<QRectF> m_labels;
    std::vector<std::optional<QLineF>> m_leaders;
};

// Images of vertices and weight labels as drawn on a raster device, kept between repaints: a step
// changes the roles of a few of them, and copying their pixels costs much less than drawing their
// ellipses and shaping their text again. Each image is named by everything its pixels depend on
// (role, text, size, device scale, where in a pixel it starts), so a changed weight, a new size or
// another scale draws new images and never shows an old one. Once the images pass a few MiB, those
// the paint in progress has not used are dropped, so resizing the window keeps one size's set.
class SceneSprites {
public:
    // The one set the teaching window's pictures share.
    static SceneSprites& shared();
    // The bytes of images kept before the ones the paint in progress has not used are dropped.
    static constexpr qsizetype MaxBytes = 4 * 1024 * 1024;

    // Starts a paint: images found or inserted from now on belong to it.
    void beginPaint() { ++m_paint; }
    // The image kept under `key`, marked as used by the paint in progress; null when none is.
    const QImage* find(const QByteArray& key);
    const QImage* insert(const QByteArray& key, const QImage& image);
    void clear();
    int size() const { return static_cast<int>(m_images.size()); }
    // The bytes of the kept images and their names.
    qsizetype bytes() const { return m_bytes; }

private:
    struct Kept {
        QImage image;
        quint64 paint;  // the last paint that used it
    };
    void dropUnused();

    QHash<QByteArray, Kept> m_images;
    qsizetype m_bytes = 0;
    quint64 m_paint = 0;
};

// Paints the whole scene, background included, into `area` of the painter's device. With
// `sprites`, vertices and labels are copied from their images where the device allows it (a
// raster device that only scales); without, or elsewhere (SVG, print), everything is drawn.
void paintScene(QPainter& painter, const Scene& scene, const QRectF& area, SceneSprites* sprites = nullptr);
// The same with its geometry worked out before (for the same scene and area).
void paintScene(QPainter& painter, const Scene& scene, const SceneGeometry& geometry,
                SceneSprites* sprites = nullptr);

}  // namespace scene
