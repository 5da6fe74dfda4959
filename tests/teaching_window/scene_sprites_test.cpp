// The pictures' kept images of vertices and labels: a picture painted with them has the pixels of
// the same picture drawn outright, at every step, at every scale, after a weight, a selection or
// the picture's size changed. One set of images serves a whole run, so an image kept under a name
// that forgets something its pixels depend on shows up as a wrong vertex or label at a later step.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "named_graphs.h"
#include "scene/scene_painter.h"
#include "scene/style.h"
#include "scene/walkthrough.h"
#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"

namespace {

using namespace scene;

QImage paint(const Scene& scene, QSizeF size, double ratio, SceneSprites* sprites) {
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintScene(painter, scene, QRectF(QPointF(0, 0), size), sprites);
    return image;
}

// The largest difference of a colour channel between two images of one size, and where.
struct Difference {
    int largest = 0;
    QPoint at;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel =
                std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                          std::abs(qBlue(p[x]) - qBlue(q[x]))});
            if (channel > d.largest)
                d = {channel, QPoint(x, y)};
        }
    }
    return d;
}

// A copy laid over the picture rounds a colour channel by one where an antialiased edge meets the
// lines beneath; anything more is a different drawing.
constexpr int Rounding = 2;

// Every pair of six vertices joined, weights 1..15 from a fixed order, one edge of 100 and more.
graph::GraphState sixVertices() {
    graph::GraphState state = twtest::graphOf(6, {});
    int32_t weight = 7;
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            weight = (weight * 5 + 3) % 17 + 1;
            state.WeightMatrix[a][b] = state.WeightMatrix[b][a] = a == 2 && b == 5 ? 140 : weight;
        }
    return state;
}

std::vector<Scene> everyFrame(const graph::GraphState& state) {
    const auto graph = teaching::TeachingGraph::fromState(state);
    const Positions at = circlePositions(graph.n);
    std::vector<Scene> scenes;
    for (const Walkthrough& walk : {Walkthrough::prim(graph, teaching::tracePrim(graph, 1), at),
                                    Walkthrough::kruskal(graph, teaching::traceKruskal(graph), at)})
        for (int p = 0; p <= walk.last(); ++p) scenes.push_back(walk.frame(p).scene);
    return scenes;
}

struct ScaleRow {
    const char* name;
    double ratio;
    QSizeF size;
};

class SpritesAtScale : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(SpritesAtScale, EveryStepOfBothMethodsHasThePixelsOfTheDrawnPicture) {
    const ScaleRow row = GetParam();
    SceneSprites sprites;
    // Every frame forwards and then backwards: faded edges and glows come and go.
    const std::vector<Scene> forwards = everyFrame(sixVertices());
    std::vector<Scene> scenes = forwards;
    scenes.insert(scenes.end(), forwards.rbegin(), forwards.rend());
    for (size_t i = 0; i < scenes.size(); ++i) {
        Scene scene = scenes[i];
        // Every third frame with an edge picked: its label gets the wider border.
        if (i % 3 == 1)
            scene.edges[i % scene.edges.size()].selected = true;
        const Difference d = difference(paint(scene, row.size, row.ratio, &sprites),
                                        paint(scene, row.size, row.ratio, nullptr));
        EXPECT_LE(d.largest, Rounding)
            << "frame " << i << " at device pixel " << d.at.x() << ", " << d.at.y();
    }
    EXPECT_GT(sprites.size(), 0) << "the images were used";
}

// Sizes with odd halves, so that the vertices' centres fall inside pixels, not on their corners.
INSTANTIATE_TEST_SUITE_P(Scales, SpritesAtScale,
                         ::testing::Values(ScaleRow{"at100", 1.0, QSizeF(700, 500)},
                                           ScaleRow{"at125", 1.25, QSizeF(701, 503)},
                                           ScaleRow{"at150", 1.5, QSizeF(633, 457)},
                                           ScaleRow{"at200", 2.0, QSizeF(640, 480)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change between two paints that only some of an item's pixels show; the second paint must not
// take the first one's images.
struct ChangeRow {
    const char* name;
    std::function<void(Scene&, QSizeF&, double&)> change;
};

class SpritesAfterAChange : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(SpritesAfterAChange, TheNextPaintShowsTheNewState) {
    SceneSprites sprites;
    // Kruskal's third step: a component in its colour, with its tree edges.
    const auto graph = teaching::TeachingGraph::fromState(sixVertices());
    Scene scene =
        Walkthrough::kruskal(graph, teaching::traceKruskal(graph), circlePositions(graph.n)).frame(3).scene;
    ASSERT_TRUE(std::any_of(scene.vertices.begin(), scene.vertices.end(),
                            [](const SceneVertex& v) { return v.role == VertexRole::Component; }));
    QSizeF size(700, 500);
    double ratio = 1.0;
    paint(scene, size, ratio, &sprites);
    GetParam().change(scene, size, ratio);
    const QImage kept = paint(scene, size, ratio, &sprites);
    const QImage drawn = paint(scene, size, ratio, nullptr);
    ASSERT_EQ(kept.size(), drawn.size());
    const Difference d = difference(kept, drawn);
    EXPECT_LE(d.largest, Rounding) << "at device pixel " << d.at.x() << ", " << d.at.y();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SpritesAfterAChange,
    ::testing::Values(
        // What-if: another weight of the same width, so the label's box stays as it was.
        ChangeRow{"AWeightOfTheSameWidth",
                  [](Scene& scene, QSizeF&, double&) {
                      for (SceneEdge& edge : scene.edges)
                          edge.label = edge.label.size() == 1 ? QStringLiteral("9") : QStringLiteral("88");
                  }},
        ChangeRow{"AnEdgePicked", [](Scene& scene, QSizeF&, double&) { scene.edges[0].selected = true; }},
        ChangeRow{"EveryRoleMovedOn",
                  [](Scene& scene, QSizeF&, double&) {
                      for (SceneEdge& edge : scene.edges)
                          edge.role = edge.role == EdgeRole::Tree ? EdgeRole::Rejected : EdgeRole::Tree;
                      for (SceneVertex& v : scene.vertices)
                          v.role = v.role == VertexRole::InTree ? VertexRole::Outside : VertexRole::InTree;
                  }},
        // Components merged: their vertices and tree edges take another component's colour.
        ChangeRow{"AComponentRecoloured",
                  [](Scene& scene, QSizeF&, double&) {
                      for (SceneVertex& v : scene.vertices)
                          if (v.role == VertexRole::Component)
                              v.component = (v.component + 1) % style::ComponentColourCount;
                      for (SceneEdge& edge : scene.edges)
                          if (edge.role == EdgeRole::Tree)
                              edge.component = (edge.component + 1) % style::ComponentColourCount;
                  }},
        // A few tenths of a pixel wider: every vertex moves within its pixel.
        ChangeRow{"ThePictureResizedByAFraction",
                  [](Scene&, QSizeF& size, double&) { size += QSizeF(0.3, 0.7); }},
        ChangeRow{"AnotherScale", [](Scene&, QSizeF&, double& ratio) { ratio = 2.0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Dragging the window's edge: every size half a pixel apart names a new set of images. The set
// stays within its bound (plus what one paint uses), and the last size still paints as drawn.
TEST(Sprites, ResizingKeepsTheSetBoundedAndThePicturesRight) {
    SceneSprites sprites;
    const auto graph = teaching::TeachingGraph::fromState(sixVertices());
    const Scene scene =
        Walkthrough::kruskal(graph, teaching::traceKruskal(graph), circlePositions(graph.n)).frame(3).scene;
    for (double ratio : {1.0, 2.0}) {
        qsizetype onePaint = 0;
        QSizeF size(500, 400);
        for (int i = 0; i < 160; ++i, size += QSizeF(0.5, 0.5)) {
            SceneSprites single;
            if (i == 0) {
                paint(scene, size, ratio, &single);
                onePaint = single.bytes();
                ASSERT_GT(onePaint, 0);
            }
            paint(scene, size, ratio, &sprites);
            ASSERT_LE(sprites.bytes(), SceneSprites::MaxBytes + 2 * onePaint) << "after size " << i;
        }
        const Difference d =
            difference(paint(scene, size, ratio, &sprites), paint(scene, size, ratio, nullptr));
        EXPECT_LE(d.largest, Rounding) << "at device pixel " << d.at.x() << ", " << d.at.y();
        // The images of the last size were kept, not dropped with the older sets.
        const int kept = sprites.size();
        paint(scene, size, ratio, &sprites);
        EXPECT_EQ(sprites.size(), kept);
    }
}

TEST(Sprites, APainterThatTurnsGetsTheDrawingItself) {
    // Copies made on the device's square grid of pixels cannot be laid on a turned one.
    SceneSprites sprites;
    const Scene scene = everyFrame(sixVertices())[2];
    auto turned = [&](SceneSprites* with) {
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(300, 300);
        painter.rotate(30);
        painter.translate(-250, -200);
        paintScene(painter, scene, QRectF(0, 0, 500, 400), with);
        return image;
    };
    EXPECT_EQ(difference(turned(&sprites), turned(nullptr)).largest, 0);
    EXPECT_EQ(sprites.size(), 0);
}

}  // namespace
