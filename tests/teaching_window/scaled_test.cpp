// The teaching window at 200 % (QT_SCALE_FACTOR=2, set by this suite's ctest entry): the picture
// is painted at the screen's own resolution, so its lines and texts are as sharp as at 100 %,
// twice as many pixels across, never a 100 % picture blown up.
#include <QImage>
#include <QWindow>

#include "scene/style.h"
#include "window_fixture.h"

namespace {

using namespace twtest;

// Device pixels of the colour along a row through the point, both ways from it.
int runAcross(const QImage& image, QPoint at, QColor colour) {
    auto near = [&](int x) {
        const QColor c = image.pixelColor(x, at.y());
        return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                   std::abs(c.blue() - colour.blue()) <
               40;
    };
    if (!near(at.x()))
        return 0;
    int left = at.x(), right = at.x();
    while (left > 0 && near(left - 1)) --left;
    while (right + 1 < image.width() && near(right + 1)) ++right;
    return right - left + 1;
}

class Scaled : public WindowFixture {};

TEST_F(Scaled, ThePictureIsPaintedAtTwiceThePixelsWithLinesOfTwiceTheWidth) {
    ASSERT_EQ(window->windowHandle()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    // Vertices 1 and 3 of the square one above the other: the edge 1–3 is vertical.
    window->showComputed(graphOf(4, {{1, 3, 1}}));
    window->stepper()->toEnd();
    const QImage image = canvas()->grab().toImage();
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), canvas()->size() * 2);
    const scene::SceneGeometry& geometry = canvas()->geometry();
    const QPointF top = *geometry.centreOf(1), bottom = *geometry.centreOf(3);
    ASSERT_NEAR(top.x(), bottom.x(), 0.5);
    const QPointF onLine = top + (bottom - top) * 0.3;
    const int width = runAcross(image, (onLine * 2).toPoint(), scene::style::TreeColour);
    EXPECT_NEAR(width, 12, 1) << "a 6 px tree line, 12 device pixels wide";
    // The vertex number's glyph strokes are drawn at the finer resolution too: antialiased edges
    // of one device pixel, so more distinct greys than a 100 % picture blown up would hold.
    const QPointF centre = *geometry.centreOf(2) * 2;
    QSet<QRgb> shades;
    for (int y = -20; y <= 20; ++y)
        for (int x = -20; x <= 20; ++x) shades.insert(image.pixel(centre.toPoint() + QPoint(x, y)));
    EXPECT_GT(shades.size(), 6);
}

TEST_F(Scaled, EveryStepIsShownAsItsSceneDrawnAtTwiceThePixels) {
    ASSERT_EQ(window->windowHandle()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    window->showComputed(square());
    window->setMethods(session::Methods::Both);
    for (int p = 0; p <= window->stepper()->last(); ++p) {
        window->stepper()->setPosition(p);
        QApplication::processEvents();
        for (auto method : {teaching_window::Method::Prim, teaching_window::Method::Kruskal})
            EXPECT_LE(differenceFromItsDrawing(canvas(method)), 2) << "at step " << p;
    }
}

}  // namespace
