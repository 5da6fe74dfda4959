// The picture painter on its own: labels that never cover one another or a vertex, the edge under
// a point, the light halo under every weight, a distinct line per role, and drawing at the device's
// own resolution so that 200 % scaling stays crisp.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <tuple>

#include "scene/scene_painter.h"
#include "scene/style.h"
#include "scene/walkthrough.h"
#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"

namespace {

using namespace scene;

// Vertices on a circle and the given edges, all plain, labelled with their weights.
Scene circleScene(int n, std::initializer_list<std::pair<int, int>> edges, EdgeRole role = EdgeRole::Plain) {
    Scene scene;
    const Positions at = circlePositions(n);
    for (int v = 1; v <= n; ++v) scene.vertices.push_back({v, at[v], VertexRole::Outside});
    int weight = 10;
    for (auto [a, b] : edges) {
        SceneEdge edge;
        edge.a = a;
        edge.b = b;
        edge.label = QString::number(weight++);
        edge.role = role;
        scene.edges.push_back(edge);
    }
    return scene;
}

QImage paint(const Scene& scene, QSize size, double ratio) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintScene(painter, scene, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The length of the run of pixels of a colour through a point, going down (device pixels).
int verticalRun(const QImage& image, QPoint at, QColor colour) {
    auto near = [&](QColor c) {
        return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                   std::abs(c.blue() - colour.blue()) <
               40;
    };
    int top = at.y(), bottom = at.y();
    while (top > 0 && near(image.pixelColor(at.x(), top - 1))) --top;
    while (bottom + 1 < image.height() && near(image.pixelColor(at.x(), bottom + 1))) ++bottom;
    return near(image.pixelColor(at)) ? bottom - top + 1 : 0;
}

// No label covers another or a vertex.
void expectLabelsApart(const Scene& scene, const SceneGeometry& geometry) {
    for (size_t i = 0; i < scene.edges.size(); ++i) {
        const QRectF label = geometry.labelRect(static_cast<int>(i));
        ASSERT_FALSE(label.isNull());
        for (size_t j = i + 1; j < scene.edges.size(); ++j)
            EXPECT_FALSE(label.intersects(geometry.labelRect(static_cast<int>(j))))
                << scene.edges[i].label.toStdString() << " and " << scene.edges[j].label.toStdString();
        for (size_t v = 0; v < scene.vertices.size(); ++v) {
            const QPointF c = geometry.centre(static_cast<int>(v));
            const double r = style::VertexRadius;
            EXPECT_FALSE(label.intersects(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r))))
                << scene.edges[i].label.toStdString() << " on vertex " << v + 1;
        }
    }
}

TEST(ScenePainter, LabelsOfCrossingDiagonalsCoverNeitherEachOtherNorAVertex) {
    // Every edge of a 6-circle: the three long diagonals all cross at the centre.
    Scene scene = circleScene(6, {{1, 2},
                                  {1, 3},
                                  {1, 4},
                                  {1, 5},
                                  {1, 6},
                                  {2, 3},
                                  {2, 4},
                                  {2, 5},
                                  {2, 6},
                                  {3, 4},
                                  {3, 5},
                                  {3, 6},
                                  {4, 5},
                                  {4, 6},
                                  {5, 6}});
    expectLabelsApart(scene, SceneGeometry(scene, QRectF(0, 0, 800, 600)));
}

// Every pair of ten vertices joined, weights drawn at random from every kind the grid takes
// (negative, joinable, too heavy), at the sizes the window gives a picture: no label covers
// another, a vertex, or leaves the picture.
TEST(ScenePainter, LabelsOfTheCompleteTenVertexGraphWithRandomWeightsCoverNothing) {
    const QSize sizes[] = {{640, 460}, {440, 440}, {500, 450}, {840, 570}, {960, 620}};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> weight(-99, 899);
        teaching::TeachingGraph graph;
        graph.n = 10;
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) {
                const int w = weight(random);
                graph.weights[a][b] = graph.weights[b][a] = w == 0 ? 1 : w;
                graph.edges.push_back({a, b, graph.weights[a][b]});
            }
        const Walkthrough prim = Walkthrough::prim(graph, teaching::tracePrim(graph, 1), circlePositions(10));
        const Walkthrough kruskal =
            Walkthrough::kruskal(graph, teaching::traceKruskal(graph), circlePositions(10));
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            for (const Walkthrough* walk : {&prim, &kruskal})
                for (int position : {1, walk->last() / 2, walk->last()}) {
                    const Scene& scene = walk->frame(position).scene;
                    const QRectF area(QPointF(0, 0), QSizeF(size));
                    const SceneGeometry geometry(scene, area);
                    expectLabelsApart(scene, geometry);
                    for (size_t i = 0; i < scene.edges.size(); ++i)
                        EXPECT_TRUE(area.contains(geometry.labelRect(static_cast<int>(i))));
                }
        }
    }
}

TEST(ScenePainter, TheWholeLayoutFitsTheRectangleAtAnySize) {
    const Scene scene = circleScene(10, {{1, 6}});
    for (QSize size : {QSize(320, 240), QSize(1920, 1080), QSize(500, 900)}) {
        SCOPED_TRACE(size.width());
        const SceneGeometry geometry(scene, QRectF(QPointF(0, 0), QSizeF(size)));
        for (int v = 0; v < 10; ++v) {
            const QPointF c = geometry.centre(v);
            EXPECT_GE(c.x() - style::VertexRadius, 0);
            EXPECT_LE(c.x() + style::VertexRadius, size.width());
            EXPECT_GE(c.y() - style::VertexRadius, 0);
            EXPECT_LE(c.y() + style::VertexRadius, geometry.legendTop());
        }
    }
}

TEST(ScenePainter, TheEdgeUnderAPointIsFoundOnItsLineOrItsLabel) {
    const Scene scene = circleScene(4, {{1, 2}, {1, 3}, {2, 4}});
    const SceneGeometry geometry(scene, QRectF(0, 0, 600, 600));
    const QPointF a = *geometry.centreOf(1), b = *geometry.centreOf(2);
    const auto onLine = geometry.edgeAt(a + (b - a) * 0.25 + QPointF(0, 3));
    ASSERT_TRUE(onLine.has_value());
    EXPECT_EQ(*onLine, 0);
    const auto onLabel = geometry.edgeAt(geometry.labelRect(2).center() + QPointF(1, 1));
    ASSERT_TRUE(onLabel.has_value());
    EXPECT_EQ(*onLabel, 2);
    EXPECT_FALSE(geometry.edgeAt(QPointF(2, 598)).has_value());
}

TEST(ScenePainter, EveryWeightStandsOnALightHaloOverTheLinesItCrosses) {
    // 1–3 and 2–4 cross at the centre of a square; their labels move off it, but each label still
    // lies on its own line, which the halo hides.
    Scene scene = circleScene(4, {{1, 3}, {2, 4}}, EdgeRole::Tree);
    const QImage image = paint(scene, QSize(600, 600), 1);
    const SceneGeometry geometry(scene, QRectF(0, 0, 600, 600));
    for (int i = 0; i < 2; ++i) {
        const QRectF label = geometry.labelRect(i);
        // Left of the digits, inside the halo, right on the line's axis.
        const QPoint inside(static_cast<int>(label.left() + 3), static_cast<int>(label.center().y()));
        const QColor seen = image.pixelColor(inside);
        EXPECT_GT(seen.lightness(), 230) << "halo at " << inside.x() << "," << inside.y();
    }
}

TEST(ScenePainter, LinesAreDrawnAtTheDevicesOwnResolutionSo200PercentStaysCrisp) {
    // A vertical tree edge: 1 at the top, 3 at the bottom of a 4-circle... use 2 vertices on a
    // circle of two, one above the other.
    Scene scene = circleScene(2, {{1, 2}}, EdgeRole::Tree);
    scene.edges[0].label.clear();
    const QSize size(400, 400);
    const SceneGeometry geometry(scene, QRectF(QPointF(0, 0), QSizeF(size)));
    const QPointF middle = (*geometry.centreOf(1) + *geometry.centreOf(2)) / 2 + QPointF(0, 40);
    const QImage once = paint(scene, size, 1);
    const QImage twice = paint(scene, size, 2);
    // Across the line: a horizontal run of the tree colour, 6 px wide at 100 %, 12 at 200 %.
    auto across = [](const QImage& image, QPoint at) {
        QImage turned = image.transformed(QTransform().rotate(90));
        return verticalRun(turned, QPoint(image.height() - 1 - at.y(), at.x()), style::TreeColour);
    };
    const int thin = across(once, middle.toPoint());
    const int thick = across(twice, (middle * 2).toPoint());
    EXPECT_NEAR(thin, 6, 1);
    EXPECT_NEAR(thick, 12, 1);
}

TEST(ScenePainter, NoTwoRolesShareTheirLineStyleSoColourIsNeverTheOnlyCue) {
    const EdgeRole roles[] = {EdgeRole::Plain,    EdgeRole::Tree,        EdgeRole::Candidate,
                              EdgeRole::Crossing, EdgeRole::RejectedNow, EdgeRole::Rejected,
                              EdgeRole::TooHeavy};
    for (EdgeRole x : roles)
        for (EdgeRole y : roles) {
            if (x == y)
                continue;
            const style::LineStyle a = style::lineStyle(x), b = style::lineStyle(y);
            EXPECT_TRUE(a.pen != b.pen || a.width != b.width || a.core != b.core)
                << static_cast<int>(x) << " and " << static_cast<int>(y);
        }
}

TEST(ScenePainter, VertexNumbersReadOnEveryFill) {
    for (int c = 0; c < style::ComponentColourCount; ++c) {
        const QColor fill = style::componentColour(c);
        const QColor text = style::textOn(fill);
        // WCAG contrast ratio of at least 4.5 for the chosen text colour.
        auto luminance = [](QColor colour) {
            auto ch = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(colour.redF()) + 0.7152 * ch(colour.greenF()) + 0.0722 * ch(colour.blueF());
        };
        const double l1 = luminance(fill), l2 = luminance(text);
        EXPECT_GE((std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05), 4.5) << c;
    }
}

TEST(ScenePainter, TheCrossOnAnEdgeTurnedDownStaysClearOfItsLabel) {
    Scene scene = circleScene(4, {{1, 2}, {2, 3}, {1, 3}});
    scene.edges[2].role = EdgeRole::RejectedNow;
    const SceneGeometry geometry(scene, QRectF(0, 0, 600, 600));
    const QPointF middle = (*geometry.centreOf(1) + *geometry.centreOf(3)) / 2;
    const QRectF cross(middle - QPointF(7, 7), QSizeF(14, 14));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(geometry.labelRect(i).intersects(cross)) << i;
    // And the cross is drawn: the accent at its arms, beside the middle of the line.
    const QImage image = paint(scene, QSize(600, 600), 1);
    EXPECT_EQ(image.pixelColor((middle + QPointF(5, 5)).toPoint()), style::Accent);
}

// A frame painted into a part of a larger page, as a handout does: inside the rectangle the
// picture, with vertex 1 filled as in the tree at Prim's start and the others not; outside it
// nothing is touched.
TEST(ScenePainter, AFramePaintsIntoAnyRectangleOfAnyPainterAndNowhereElse) {
    teaching::TeachingGraph graph;
    graph.n = 3;
    for (auto [a, b, w] : {std::tuple{1, 2, 1}, {2, 3, 2}, {1, 3, 3}}) {
        graph.weights[a][b] = graph.weights[b][a] = w;
        graph.edges.push_back({a, b, w});
    }
    const Walkthrough walk = Walkthrough::prim(graph, teaching::tracePrim(graph, 1), circlePositions(3));
    QImage page(QSize(900, 700), QImage::Format_RGB32);
    page.fill(Qt::black);
    const QRectF area(200, 100, 500, 400);
    {
        QPainter painter(&page);
        paintFrame(painter, walk.frame(0), area);
    }
    const SceneGeometry geometry(walk.frame(0).scene, area);
    EXPECT_EQ(page.pixelColor((*geometry.centreOf(1) + QPointF(0, 10)).toPoint()), style::TreeColour);
    EXPECT_EQ(page.pixelColor((*geometry.centreOf(2) + QPointF(0, 10)).toPoint()), style::Paper);
    EXPECT_EQ(page.pixelColor(area.topLeft().toPoint() + QPoint(2, 60)), style::Paper);
    for (QPoint outside :
         {QPoint(199, 300), QPoint(700, 300), QPoint(450, 99), QPoint(450, 500), QPoint(5, 5)})
        EXPECT_EQ(page.pixelColor(outside), QColor(Qt::black)) << outside.x() << "," << outside.y();
}

}  // namespace
