// The pictures under the mouse: presses place vertices, a click on the tree picture clears both.
#include "form_fixture.h"
#include "platform/picture_box.h"
#include "ui/wrapping_check_box.h"

namespace {

using uitest::FormFixture;

// Sends mouse presses to the form's picture boxes and compares the pixels and the shared graph
// state with what should follow. Each press on Image1 moves the vertex at PlaceIndex and advances
// that cursor, while compute() draws the graph and sets the cursor back to 1. The order of presses
// and computes therefore decides which vertex a press moves.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

QRgb pixel(const QImage& image, int x, int y) {
    // qRgb() sets the alpha byte to 0xFF, so it is forced here too: a pixel 0x000000FF then equals
    // Blue, 0xFF0000FF.
    return image.pixel(x, y) | 0xFF000000;
}

bool isWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) != White)
                return false;
    return true;
}

TEST_F(FormFixture, PressesPlaceTheVerticesThatAnUntickedBoxDraws) {
    const QPoint presses[] = {{100, 50}, {300, 200}, {20, 240}, {500, 30}};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::LeftButton};
    for (int v = 0; v < 4; ++v) QTest::mousePress(form->Image1, buttons[v], {}, presses[v]);
    // A reference, so the checks after compute() read the new state through the same name.
    const graph::GraphState& state = form->graphState();
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(state.VertexX[v], presses[v - 1].x());
        EXPECT_EQ(state.VertexY[v], presses[v - 1].y());
        // The marker is probed one pixel up and left of the press, at (99, 49) for the first,
        // because that pixel lies outside the vertex drawn later from (100, 50).
        EXPECT_EQ(pixel(form->Image1->bitmap(), presses[v - 1].x() - 1, presses[v - 1].y() - 1), Blue) << v;
    }
    EXPECT_EQ(state.PlaceIndex, 5);

    form->CheckBox1->setChecked(false);
    compute();
    EXPECT_EQ(state.PlaceIndex, 1);
    for (const QPoint& corner : presses) {
        EXPECT_EQ(pixel(form->Image2->bitmap(), corner.x(), corner.y()), Blue);
        EXPECT_EQ(pixel(form->Image2->bitmap(), corner.x() + 14, corner.y() + 14), Blue);
    }
    EXPECT_EQ(pixel(form->Image1->bitmap(), 99, 49), White) << "the drawing clears the press markers";
    EXPECT_EQ(pixel(form->Image1->bitmap(), 100, 50), Blue);
}

TEST_F(FormFixture, ClickOnTheTreePictureClearsBothAndNothingElse) {
    typeIntoCell(form->sg, 2, 1, "8");
    compute();
    // Two presses after the drawing: vertices 1 and 2 move, the placement cursor stands at 3.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, {300, 100});
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, {200, 50});
    ASSERT_FALSE(isWhite(form->Image1->bitmap()));
    ASSERT_FALSE(isWhite(form->Image2->bitmap()));
    // A copy, unlike the reference taken after the click; with a reference here the comparisons
    // would set the state against itself.
    const graph::GraphState before = form->graphState();
    ASSERT_EQ(before.PlaceIndex, 3);
    const QStringList weights = cells(form->sg, 4);
    const QStringList result = cells(form->sr, 4);

    QTest::mouseClick(form->Image2, Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(isWhite(form->Image1->bitmap()));
    EXPECT_TRUE(isWhite(form->Image2->bitmap()));
    const graph::GraphState& after = form->graphState();
    EXPECT_EQ(after.PlaceIndex, 3) << "the next press still places vertex 3";
    EXPECT_EQ(after.VertexX, before.VertexX);
    EXPECT_EQ(after.VertexY, before.VertexY);
    EXPECT_EQ(after.WeightMatrix, before.WeightMatrix);
    EXPECT_EQ(after.TreeMatrix, before.TreeMatrix);
    EXPECT_EQ(after.NodeCount, 4);
    EXPECT_EQ(cells(form->sg, 4), weights);
    EXPECT_EQ(cells(form->sr, 4), result);
    EXPECT_EQ(form->sr->cells(2, 1), "8");
    EXPECT_TRUE(form->CheckBox1->isChecked());

    compute();
    EXPECT_FALSE(isWhite(form->Image2->bitmap())) << "the next compute draws again";
}

TEST_F(FormFixture, PicturesShowTheirBitmapsUnscaled) {
    form->graphState().VertexX[1] = 0;
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, {40, 30});
    // grab() renders the widget itself, so this covers the painting and not just the bitmap. The
    // size is in device pixels and holds at a pixel ratio of 1.
    const QImage shown = form->Image1->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(568, 285));
    EXPECT_EQ(pixel(shown, 39, 29), Blue);
    EXPECT_EQ(pixel(shown, 41, 31), White);
}

}  // namespace
