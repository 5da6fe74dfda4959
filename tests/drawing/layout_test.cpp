// The layout stream, the random layout and placement by press with its marker.
#include <gtest/gtest.h>

#include <QPoint>
#include <climits>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/layout.h"
#include "pixels.h"

namespace {

using namespace drawing_test;
using Positions = std::vector<QPoint>;

// Checks that layouts drawn from a seeded pseudo-random stream are reproducible, and that a press
// stores a vertex and paints a small dot. A fresh generator starts at seed 0 and a draw advances
// LayoutSeed before forming its value, so expected coordinates can be written as constants. The
// press tests use a fixture whose canvas paints into the image that the checks read back. The
// vertex tables are indexed from 1, so positionsOf lists entries 1 to n and leaves out entry 0.
Positions positionsOf(const graph::GraphState& state, int n) {
    Positions result;
    for (int v = 1; v <= n; ++v) {
        result.emplace_back(state.VertexX[v], state.VertexY[v]);
    }
    return result;
}

class FirstValue : public ::testing::TestWithParam<int32_t> {};

// The seed steps from 0 to 0 * 134775813 + 1 = 1, and 1 * range / 2^32 stays below 1 even for
// INT32_MAX, so the first value is 0.
TEST_P(FirstValue, IsZeroForAnyRange) {
    drawing::LayoutGenerator generator;
    EXPECT_EQ(generator.RandomBelow(GetParam()), 0);
    EXPECT_EQ(generator.LayoutSeed, 1u);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FirstValue, ::testing::Values(1, 2, 230, 470, INT32_MAX));

TEST(LayoutStream, SeedWrapsModuloTwoToThe32AndValuesStayBelowTheRange) {
    drawing::LayoutGenerator generator;
    generator.LayoutSeed = 0xFFFFFFFFu;
    // 0xFFFFFFFF * 134775813 + 1 = -134775813 + 1 mod 2^32
    EXPECT_EQ(generator.RandomBelow(1000), 968);
    // The new seed is 2^32 - 134775812 = 4160191484. The 968 above is that seed scaled to the
    // range, 4160191484 * 1000 / 2^32 = 968.6 rounded down; a remainder would have given 484.
    EXPECT_EQ(generator.LayoutSeed, 0xF7F77BFCu);
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = generator.RandomBelow(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
    }
}

TEST(RandomLayout, FirstThreeLayoutsOfFourVerticesRunOnOneStream) {
    drawing::LayoutGenerator generator;
    graph::GraphState state;
    state.NodeCount = 4;
    // Each vertex takes two draws, x first. Vertex 1 gets x 0 from seed 1; the next seed,
    // 134775814, gives y as 134775814 * 230 / 2^32 = 7.2, so 7. The later rows continue from the
    // seed left behind; reseeding inside randomLayout would repeat the first row.
    const std::vector<Positions> expected = {
        {{0, 7}, {404, 46}, {128, 154}, {149, 37}},
        {{174, 97}, {38, 109}, {33, 193}, {28, 67}},
        {{431, 84}, {364, 75}, {327, 194}, {337, 70}},
    };
    for (const Positions& layout : expected) {
        drawing::randomLayout(state, generator);
        EXPECT_EQ(positionsOf(state, 4), layout);
    }
}

TEST(RandomLayout, FirstLayoutOfTenVertices) {
    drawing::LayoutGenerator generator;
    graph::GraphState state;
    state.NodeCount = 10;
    drawing::randomLayout(state, generator);
    // These are the pairs of the three four-vertex layouts read on without a break: splitting the
    // draws into several calls does not change the stream.
    const Positions expected = {{0, 7},    {404, 46}, {128, 154}, {149, 37}, {174, 97},
                                {38, 109}, {33, 193}, {28, 67},   {431, 84}, {364, 75}};
    EXPECT_EQ(positionsOf(state, 10), expected);
}

TEST(RandomLayout, VerticesAboveTheCountKeepTheirPositions) {
    drawing::LayoutGenerator generator;
    graph::GraphState state;
    state.NodeCount = 2;
    state.VertexX[3] = 11;
    state.VertexY[3] = 12;
    state.VertexX[10] = 500;
    drawing::randomLayout(state, generator);
    EXPECT_EQ(positionsOf(state, 2), (Positions{{0, 7}, {404, 46}}));
    EXPECT_EQ(QPoint(state.VertexX[3], state.VertexY[3]), QPoint(11, 12));
    EXPECT_EQ(state.VertexX[10], 500);
}

class EmptyLayout : public ::testing::TestWithParam<int32_t> {};

TEST_P(EmptyLayout, ChangesNothingAndDrawsNothingFromTheStream) {
    drawing::LayoutGenerator generator;
    graph::GraphState state;
    state.NodeCount = GetParam();
    // The first x of a fresh stream is 0, so a nonzero start value is needed to expose a stray
    // write to vertex 1.
    state.VertexX[1] = 33;
    const graph::GraphState before = state;
    drawing::randomLayout(state, generator);
    EXPECT_EQ(state.VertexX, before.VertexX);
    EXPECT_EQ(state.VertexY, before.VertexY);
    EXPECT_EQ(generator.LayoutSeed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptyLayout, ::testing::Values(0, -1, INT32_MIN));

// ---- placement by press ----

struct Press : ::testing::Test {
    QImage image = picture();
    drawing::Canvas canvas{image};
    graph::GraphState state;
    void SetUp() override { state.PlaceIndex = 1; }
};

TEST_F(Press, PlacesTheNextVertexAndMarksATwoByTwoBlueDot) {
    drawing::placeByPress(state, canvas, 100, 50);
    EXPECT_EQ(QPoint(state.VertexX[1], state.VertexY[1]), QPoint(100, 50));
    EXPECT_EQ(state.PlaceIndex, 2);
    // The dot spans x - 1 to x and y - 1 to y, here 99..100 by 49..50. The count over the whole
    // picture that follows rules out stray pixels.
    EXPECT_EQ(count(image, Blue, QRect(99, 49, 2, 2)), 4);
    EXPECT_EQ(count(image, Blue), 4);
    EXPECT_EQ(count(image, Lime), 0);
    EXPECT_EQ(canvas.brushColor(), Lime);
    EXPECT_EQ(canvas.penColor(), Blue);

    drawing::placeByPress(state, canvas, 7, 280);
    EXPECT_EQ(QPoint(state.VertexX[2], state.VertexY[2]), QPoint(7, 280));
    EXPECT_EQ(state.PlaceIndex, 3);
    EXPECT_EQ(count(image, Blue, QRect(6, 279, 2, 2)), 4);
}

// The dot would cover -1..0 in both directions, and clipping leaves one of its four pixels.
TEST_F(Press, AtTheOriginColoursOnlyThatPixel) {
    drawing::placeByPress(state, canvas, 0, 0);
    EXPECT_EQ(at(image, 0, 0), Blue);
    EXPECT_EQ(count(image, Blue), 1);
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight - 1);
}

TEST_F(Press, OutsideThePictureIsStoredUnclampedAndDrawsNothing) {
    drawing::placeByPress(state, canvas, -5, 1000);
    // The dot's left edge, one less than x, does not fit in 32 bits here, yet the press must still
    // be stored and paint nothing.
    drawing::placeByPress(state, canvas, INT32_MIN, INT32_MAX);
    EXPECT_EQ(QPoint(state.VertexX[1], state.VertexY[1]), QPoint(-5, 1000));
    EXPECT_EQ(QPoint(state.VertexX[2], state.VertexY[2]), QPoint(INT32_MIN, INT32_MAX));
    EXPECT_EQ(state.PlaceIndex, 3);
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight);
}

TEST_F(Press, BeyondTheTenthSinceTheResetIsIgnored) {
    for (int i = 1; i <= graph::MaxNodes; ++i) {
        drawing::placeByPress(state, canvas, 20 * i, 10);
    }
    EXPECT_EQ(state.PlaceIndex, graph::MaxNodes + 1);
    EXPECT_EQ(QPoint(state.VertexX[10], state.VertexY[10]), QPoint(200, 10));
    const graph::GraphState before = state;
    const QImage picturedBefore = image;

    // Both spots are still grey, so a marker at either would change the picture.
    drawing::placeByPress(state, canvas, 300, 200);
    drawing::placeByPress(state, canvas, 0, 0);
    EXPECT_EQ(state.PlaceIndex, graph::MaxNodes + 1);
    EXPECT_EQ(state.VertexX, before.VertexX);
    EXPECT_EQ(state.VertexY, before.VertexY);
    EXPECT_EQ(image, picturedBefore) << "no marker for an ignored press";

    state.PlaceIndex = 1;  // what every drawing does
    drawing::placeByPress(state, canvas, 300, 200);
    EXPECT_EQ(state.VertexX[1], 300);
    EXPECT_EQ(at(image, 300, 200), Blue);
}

TEST_F(Press, WithoutAnIndexIntoTheTablesIsIgnored) {
    // Entry 0 exists in the tables but belongs to no vertex, so the press must neither write it
    // nor advance the index.
    state.PlaceIndex = 0;
    drawing::placeByPress(state, canvas, 40, 40);
    EXPECT_EQ(state.PlaceIndex, 0);
    EXPECT_EQ(state.VertexX[0], 0);
    EXPECT_EQ(count(image, Blue), 0);
}

}  // namespace
