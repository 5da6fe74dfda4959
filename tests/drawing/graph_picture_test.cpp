// Both graph pictures at exact pixels: squares and numbers, lines, labels, clearing, clipping.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/graph_picture.h"
#include "pixels.h"

namespace {

using namespace drawing_test;

// Makes a state with vertices at the given top-left corners and leaves both matrices at their
// defaults, so a test sets just the edges it needs.
graph::GraphState stateWith(const std::vector<QPoint>& positions) {
    graph::GraphState state;
    state.NodeCount = static_cast<int32_t>(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // Vertices are numbered from 1 in the state while the vector starts at 0.
        state.VertexX[i + 1] = positions[i].x();
        state.VertexY[i + 1] = positions[i].y();
    }
    return state;
}

// The matrix is passed apart from the state because the same drawing serves the weights and the
// tree. The picture starts Grey and drawGraph does not clear it, so untouched pixels stay
// recognisable.
QImage drawn(const graph::GraphState& state, const graph::Matrix& matrix) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    drawing::drawGraph(canvas, matrix, state);
    return image;
}

QImage drawnWeights(const graph::GraphState& state) {
    return drawn(state, state.WeightMatrix);
}

// The cell of an edge label: Liberation Mono at 8 points, 11 pixels.
QRect labelCell(QPoint topLeft, const QString& text) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    return QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

// The rectangle grown by one pixel on each side, its inside still included.
QRect ringAround(QRect r) {
    return r.adjusted(-1, -1, 1, 1);
}

// Counts matching pixels in the one-pixel frame around a rectangle by taking the inner count from
// the outer one. Around a 13 by 13 inside the frame has 225 - 169 = 56 pixels, the whole outline
// of a vertex square.
int ringCount(const QImage& image, QRect inner, const std::function<bool(QColor)>& test) {
    return countIf(image, ringAround(inner), test) - countIf(image, inner, test);
}

// ---- vertex squares and numbers ----

TEST(VertexSquare, BlueOutlineLimeInsideAndNumberInsideRightOfTheOffset) {
    const graph::GraphState state = stateWith({{100, 50}});
    QImage image = picture();
    drawing::Canvas canvas(image);
    drawing::drawGraph(canvas, state.WeightMatrix, state);

    // A vertex position is the top-left corner of its 15 by 15 square, so the last column is 114
    // and the last row 64.
    const QRect square(100, 50, 15, 15);
    const QRect inside = square.adjusted(1, 1, -1, -1);
    EXPECT_EQ(count(image, Blue), 4 * 14);
    // Together with the total above, this puts each Blue pixel on the frame and none elsewhere.
    EXPECT_EQ(ringCount(image, inside, [](QColor c) { return c == Blue; }), 4 * 14);
    EXPECT_EQ(at(image, 100, 50), Blue);
    EXPECT_EQ(at(image, 114, 64), Blue);
    EXPECT_EQ(at(image, 101, 51), Lime);
    EXPECT_EQ(at(image, 113, 63), Lime);
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight - 15 * 15) << "nothing outside the square";

    const QRect glyphs = boundingBox(image, Black, image.rect());
    // The room starts 4 right and 1 below the corner and ends at (113, 63), the last pixel before
    // the outline.
    EXPECT_TRUE(QRect(104, 51, 10, 13).contains(glyphs)) << "number left of x+4 or above y+1";
    EXPECT_GE(glyphs.height(), 6) << "the number must be legible, not one pixel high";
    // All 169 inside pixels are background or glyph, so no blended colour is left by smoothing.
    EXPECT_EQ(count(image, Lime) + count(image, Black), 13 * 13);

    // The canvas keeps the colours last used for the squares, and callers can see that.
    EXPECT_EQ(canvas.brushColor(), Lime);
    EXPECT_EQ(canvas.penColor(), Blue);
}

TEST(VertexSquare, TenNumbersAreDistinctAndStayInsideTheirSquares) {
    std::vector<QPoint> positions;
    for (int i = 0; i < graph::MaxNodes; ++i) {
        // Squares 50 pixels apart leave room for the number 10 to run past its own square without
        // touching another.
        positions.emplace_back(20 + 50 * i, 100);
    }
    const QImage image = drawnWeights(stateWith(positions));
    std::vector<QImage> insides;
    for (QPoint p : positions) {
        const bool twoDigits = p == positions.back();
        const QRect square(p, QSize(15, 15));
        const QRect inside = square.adjusted(1, 1, -1, -1);
        // Only "10" is wide enough to cover a part of the right outline.
        const QRect outlineKept = twoDigits ? square.adjusted(0, 0, -1, 0) : square;
        // Without the right column the outline is a strip 14 wide and 15 high: 14 on top, 14 at
        // the bottom and 13 more on the left, 41 in all.
        const int keptOutline = twoDigits ? 14 + 14 + 13 : 4 * 14;  // top, bottom, left (, right)
        EXPECT_EQ(count(image, Blue, outlineKept), keptOutline) << p.x();
        // Searches 10 pixels past the square, so glyphs that run over the right edge are found and
        // measured rather than cut off.
        const QRect glyphs = boundingBox(image, Black, square.adjusted(0, 0, 10, 0));
        const QRect room(p.x() + 4, p.y() + 1, twoDigits ? 20 : 10, 13);
        EXPECT_TRUE(room.contains(glyphs)) << p.x();
        EXPECT_GE(glyphs.height(), 6) << "legible";
        insides.push_back(image.copy(inside));
    }
    // Compares each pair once, 45 comparisons for ten squares. Two equal images would mean that
    // the numbers cannot be told apart.
    for (size_t i = 0; i < insides.size(); ++i) {
        for (size_t j = i + 1; j < insides.size(); ++j) {
            EXPECT_NE(insides[i], insides[j]) << "vertices " << i + 1 << " and " << j + 1 << " look alike";
        }
    }
}

// The glyph pixels of a text whose cell has its top-left corner at the point, drawn straight with
// QPainter in the face that stands for "Courier", at the height the pictures give vertex numbers.
std::vector<QPoint> referenceGlyphs(QPoint topLeft, const QString& text) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(9);
    // Smoothing would give grey edge pixels, and the search below accepts exact Black only.
    font.setStyleStrategy(QFont::NoAntialias);
    QImage image = picture();
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Black);
    // drawText places the baseline, not the top, so the ascent is added to make the given point
    // the top-left corner of the cell.
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + QFontMetrics(font).ascent()), text);
    // Painting is finished before the pixels are read.
    painter.end();
    std::vector<QPoint> glyphs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Black)
                glyphs.emplace_back(x, y);
    return glyphs;
}

TEST(VertexSquare, NumberCellStandsFourRightAndOneBelowTheCorner) {
    // Vertices far apart and with no edges, so every black pixel belongs to a number.
    const std::vector<QPoint> corners = {{100, 50},  {0, 0},    {553, 270}, {37, 201},  {260, 9},
                                         {300, 120}, {410, 33}, {470, 200}, {150, 240}, {500, 90}};
    // The squares at (0, 0) and (553, 270) touch opposite corners of the picture, which shows that
    // the offset is the same at the limits.
    const QImage image = drawnWeights(stateWith(corners));
    std::vector<QPoint> expected;
    for (size_t v = 0; v < corners.size(); ++v) {
        // The offset under test. A shift of a single pixel in either direction would change the
        // list and fail the comparison.
        const QPoint cell = corners[v] + QPoint(4, 1);
        for (QPoint p : referenceGlyphs(cell, QString::number(v + 1))) expected.push_back(p);
    }
    std::vector<QPoint> drawnGlyphs;
    // Scanning row by row already yields the order of byRow, so only the expected list, gathered
    // vertex by vertex, needs sorting.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) == Black)
                drawnGlyphs.emplace_back(x, y);
    auto byRow = [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
    std::sort(expected.begin(), expected.end(), byRow);
    // Two empty lists would compare equal, so a font without glyphs has to fail here.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(drawnGlyphs, expected);
}

// Vertices are painted in rising order, so the last one covers the rest. The reference pictures
// put one vertex at the origin and keep the others away from that corner.
TEST(VertexSquare, TheHigherVertexShowsOnTopWhereSquaresCoincide) {
    graph::GraphState together = stateWith({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    graph::GraphState fourthAlone = stateWith({{300, 100}, {340, 100}, {380, 100}, {0, 0}});
    graph::GraphState firstAlone = stateWith({{0, 0}, {340, 100}, {380, 100}, {420, 100}});
    const QRect corner(0, 0, 15, 15);
    const QImage top = drawnWeights(together).copy(corner);
    EXPECT_EQ(top, drawnWeights(fourthAlone).copy(corner));
    // Guards against squares that look alike whichever number is on top.
    EXPECT_NE(top, drawnWeights(firstAlone).copy(corner));
}

// ---- edge labels ----

struct LabelCase {
    // Two vertices joined by one edge, and the expected top-left corner of the label's cell.
    const char* name;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
    QPoint first;   // vertex 1
    QPoint second;  // vertex 2
    bool reversed;  // the entry [2][1] instead of [1][2]
    int32_t weight;
    QPoint label;
};

class EdgeLabel : public ::testing::TestWithParam<LabelCase> {};

// Checks the label from both sides: the cell must be filled completely, and the frame around it
// must hold none of the cell's colours.
TEST_P(EdgeLabel, WhiteCellAtTheRoundedPointCoversTheLine) {
    const LabelCase& c = GetParam();
    // The state starts without edges, so the single entry set next is the only one that can draw.
    graph::GraphState state = stateWith({c.first, c.second});
    (c.reversed ? state.WeightMatrix[2][1] : state.WeightMatrix[1][2]) = c.weight;
    const QImage image = drawnWeights(state);

    const QRect cell = labelCell(c.label, QString::number(c.weight));
    const auto inCell = [](QColor col) { return isCellColour(col, White); };
    // The top-left pixel belongs to no glyph, so it shows the cell's own colour.
    EXPECT_EQ(at(image, c.label.x(), c.label.y()), White);
    EXPECT_EQ(countIf(image, cell, inCell), cell.width() * cell.height()) << "the cell is whole";
    EXPECT_EQ(ringCount(image, cell, inCell), 0) << "the cell reaches no further";
    EXPECT_GT(count(image, Black, cell), 5) << "the weight's glyphs";
    // The line is drawn first and the cell over it, so Blue shows where the line enters and where
    // it leaves.
    EXPECT_GE(ringCount(image, cell, [](QColor col) { return col == Blue; }), 2)
        << "the line runs under the cell";
    EXPECT_EQ(count(image, White), count(image, White, cell)) << "one label only";
}

// The points fit (x1 + x2 + 4) / 2 and (y1 + y2 + 1) / 2, with exact halves going to the even
// number. For edge 1-4 that is 153 / 2 = 76.5 to 76 and 45 / 2 = 22.5 to 22. For edge 1-3 of the
// second layout it is 105.5 to 106 and 145.5 to 146. The most negative weight needs 11 characters,
// so its vertices stand 500 pixels apart.
INSTANTIATE_TEST_SUITE_P(
    Layouts, EdgeLabel,
    ::testing::Values(LabelCase{"Edge12OfTheFirstLayout", {0, 7}, {404, 46}, false, 12, {204, 27}},
                      LabelCase{"Edge21AtTheSamePoint", {0, 7}, {404, 46}, true, 12, {204, 27}},
                      LabelCase{"Edge14HalvesGoDownToEven", {0, 7}, {149, 37}, false, 40, {76, 22}},
                      LabelCase{"Edge23ThreeDigits", {404, 46}, {128, 154}, false, 899, {268, 100}},
                      LabelCase{
                          "Edge13OfTheSecondLayoutHalvesGoUp", {174, 97}, {33, 193}, false, -5, {106, 146}},
                      LabelCase{"MostNegativeWeight", {20, 200}, {520, 200}, false, INT32_MIN, {272, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeLabelText, NegativeWeightHasALeadingMinus) {
    graph::GraphState state = stateWith({{174, 97}, {33, 193}});
    state.WeightMatrix[1][2] = -5;
    const QImage image = drawnWeights(state);
    const QRect cell = labelCell({106, 146}, QStringLiteral("-5"));
    // The font is monospaced, so the cell of a lone minus is also the first character's place in
    // the longer text.
    const QRect firstChar = labelCell({106, 146}, QStringLiteral("-")).intersected(cell);
    const QRect minus = boundingBox(image, Black, firstChar);
    ASSERT_FALSE(minus.isNull());
    EXPECT_LE(minus.height(), 2) << "a flat bar";
    EXPECT_GE(minus.width(), 3);
    EXPECT_GT(count(image, Black, cell), count(image, Black, firstChar)) << "then the digit";
}

// Each edge is drawn as a line and then its label before the next edge starts. A label therefore
// covers its own line but not the lines that follow.
TEST(EdgeLabelText, LaterLineCrossesAnEarlierLabel) {
    graph::GraphState state = stateWith({{0, 100}, {400, 100}, {200, 0}, {200, 250}});
    state.WeightMatrix[1][2] = 55;  // label at (202, 100), over the line y = 107
    state.WeightMatrix[3][4] = 66;  // vertical line x = 207, drawn later
    const QImage image = drawnWeights(state);
    const QRect cell = labelCell({202, 100}, QStringLiteral("55"));
    // If the font's cell missed column 207, the loops below would check nothing of interest.
    ASSERT_TRUE(cell.contains(207, 100));
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        EXPECT_EQ(at(image, 207, y), Blue) << y;
    }
    // Apart from the crossing column, the first line must stay hidden under its own label.
    for (int x = cell.left(); x <= cell.right(); ++x) {
        if (x != 207) {
            EXPECT_TRUE(isCellColour(at(image, x, 107), White)) << x;
        }
    }
    // One pixel left of the cell the first line shows again, so it was covered and not simply left
    // out.
    EXPECT_EQ(at(image, cell.left() - 1, 107), Blue);
}

// ---- which entries draw ----

struct EntryCase {
    // A matrix entry and whether it counts as an edge.
    const char* name;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
    int32_t weight;
    bool drawn;
};

class MatrixEntry : public ::testing::TestWithParam<EntryCase> {};

// Draws the same two vertices with and without the entry, so any difference between the pictures
// comes from that entry.
TEST_P(MatrixEntry, DrawsAnEdgeOnlyWhenNotZeroAndBelowTheLimit) {
    const EntryCase& c = GetParam();
    graph::GraphState state = stateWith({{50, 50}, {300, 200}});
    const QImage without = drawnWeights(state);
    state.WeightMatrix[1][2] = c.weight;
    const QImage with = drawnWeights(state);
    EXPECT_EQ(with != without, c.drawn);
    // Two outlines make 112 Blue pixels. More than that means a line was drawn and not just a
    // label.
    EXPECT_EQ(count(with, Blue) > 2 * 4 * 14, c.drawn) << "line pixels besides the two outlines";
}

// The limit itself, 900, draws nothing and 899 does. There is no lower limit: negative weights
// down to INT32_MIN are edges, and only 0 is left out among the small values.
INSTANTIATE_TEST_SUITE_P(Weights, MatrixEntry,
                         ::testing::Values(EntryCase{"Zero", 0, false}, EntryCase{"EdgeLimit", 900, false},
                                           EntryCase{"NoEdge", 999, false},
                                           EntryCase{"Largest", INT32_MAX, false},
                                           EntryCase{"JustBelowTheLimit", 899, true},
                                           EntryCase{"One", 1, true}, EntryCase{"MinusOne", -1, true},
                                           EntryCase{"Smallest", INT32_MIN, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- zero-length edges ----

struct DiagonalCase {
    // One vertex with an edge to itself, and the corner where that edge's label should start.
    const char* name;
    friend void PrintTo(const DiagonalCase& c, std::ostream* os) { *os << c.name; }
    QPoint vertex;
    QPoint label;
};

class DiagonalEntry : public ::testing::TestWithParam<DiagonalCase> {};

// An edge whose ends coincide has no line, but its label is still drawn, and the square is painted
// over it afterwards.
TEST_P(DiagonalEntry, NoLineAndTheLabelPartlyUnderTheSquare) {
    const DiagonalCase& c = GetParam();
    graph::GraphState state = stateWith({c.vertex});
    // Three digits make the cell wider than what the square hides, so a part of it remains to be
    // checked.
    state.WeightMatrix[1][1] = 123;
    const QImage image = drawnWeights(state);
    const QRect square(c.vertex, QSize(15, 15));
    const QRect cell = labelCell(c.label, QStringLiteral("123"));
    ASSERT_GT(cell.right(), square.right()) << "the wide label sticks out on the right";

    // The part of the cell right of the square. Qt's right() is the last column inside, so this
    // begins one further on, at 115 for a square at 100.
    const QRect outside(square.right() + 1, cell.top(), cell.right() - square.right(), cell.height());
    const auto inCell = [](QColor col) { return isCellColour(col, White); };
    EXPECT_EQ(countIf(image, outside, inCell), outside.width() * outside.height());
    EXPECT_EQ(ringCount(image, outside, inCell), 0);
    EXPECT_EQ(count(image, Blue), 4 * 14) << "only the outline: the line has no length";
    // Only the square and the visible rest of the label differ from the background.
    EXPECT_EQ(count(image, Grey),
              PictureWidth * PictureHeight - 15 * 15 - outside.width() * outside.height());
}

// The two y values test the rounding: 50 gives 101 / 2 = 50.5 and goes down to 50, 51 gives 103 /
// 2 = 51.5 and goes up to 52.
INSTANTIATE_TEST_SUITE_P(Positions, DiagonalEntry,
                         ::testing::Values(DiagonalCase{"EvenY", {100, 50}, {102, 50}},
                                           DiagonalCase{"OddY", {100, 51}, {102, 52}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A label for vertices at the origin starts at (2, 0), and one digit is narrow enough to disappear
// under the 15 by 15 square. All sixteen entries are set, the diagonal included.
TEST(ZeroLengthEdges, AllVerticesAtTheOriginHideEveryEdgeUnderTheSquares) {
    graph::GraphState state = stateWith({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    const QImage without = drawnWeights(state);
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            state.WeightMatrix[a][b] = 5;
        }
    }
    const QImage with = drawnWeights(state);
    EXPECT_EQ(with, without);
    EXPECT_EQ(count(with, Grey), PictureWidth * PictureHeight - 15 * 15);
    EXPECT_EQ(count(with, White), 0);
}

// ---- counts, both pictures, clearing ----

class EmptyGraph : public ::testing::TestWithParam<int32_t> {};

TEST_P(EmptyGraph, DrawsNothingAndBothPicturesEndWhite) {
    graph::GraphState state = stateWith({{10, 10}, {100, 100}});
    // Both matrices hold an edge, so nothing but the vertex count can keep the pictures empty.
    state.WeightMatrix[1][2] = state.TreeMatrix[1][2] = 7;
    state.NodeCount = GetParam();
    // drawGraph alone leaves the grey background, while drawPictures below clears both bitmaps to
    // white first.
    EXPECT_EQ(count(drawnWeights(state), Grey), PictureWidth * PictureHeight);

    QImage source = picture(), tree = picture();
    drawing::Canvas sourceCanvas(source), treeCanvas(tree);
    drawing::drawPictures(sourceCanvas, treeCanvas, state);
    EXPECT_EQ(count(source, White), PictureWidth * PictureHeight);
    EXPECT_EQ(count(tree, White), PictureWidth * PictureHeight);
}

// A negative count is treated like zero, down to the lowest value of the type.
INSTANTIATE_TEST_SUITE_P(Counts, EmptyGraph, ::testing::Values(0, -1, INT32_MIN));

TEST(BothPictures, TreeShowsEveryVertexAndOnlyTreeEdges) {
    graph::GraphState state = stateWith({{0, 7}, {404, 46}, {128, 154}, {149, 37}});
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            // Weights run from 30 for edge 1-2 to 70 for edge 3-4. The value is the same in both
            // directions, so drawing an edge twice repeats the same label in the same place. The
            // 999 on the diagonal means no edge.
            state.WeightMatrix[a][b] = a == b ? 999 : 10 * a + 10 * b;
        }
    }
    // The other tree entries keep their defaults, which draw nothing.
    state.TreeMatrix[1][2] = state.TreeMatrix[2][1] = 30;
    QImage source = picture(), tree = picture();
    drawing::Canvas sourceCanvas(source), treeCanvas(tree);
    drawing::drawPictures(sourceCanvas, treeCanvas, state);
    // The given graph shows all six weights at their label points (worked out by hand, halves
    // to the even neighbour); the tree shows its one weight and no other text.
    const struct {
        QPoint point;
        const char* text;
    } labels[] = {{{204, 27}, "30"},  {{66, 81}, "40"},  {{76, 22}, "50"},
                  {{268, 100}, "50"}, {{278, 42}, "60"}, {{140, 96}, "70"}};
    for (const auto& label : labels) {
        EXPECT_GT(count(source, Black, labelCell(label.point, label.text)), 0) << label.text;
    }
    // Starts from all black pixels, takes away the label of the one tree edge, and the loop then
    // takes away each vertex number. What is left would be text that does not belong in the tree.
    int treeTextElsewhere = count(tree, Black) - count(tree, Black, labelCell({204, 27}, "30"));
    for (int v = 1; v <= 4; ++v) {
        treeTextElsewhere -= count(tree, Black, QRect(state.VertexX[v], state.VertexY[v], 15, 15));
    }
    EXPECT_EQ(treeTextElsewhere, 0) << "black pixels outside the squares and the label of 1-2";

    for (int v = 1; v <= 4; ++v) {
        const QRect inside(state.VertexX[v] + 1, state.VertexY[v] + 1, 13, 13);
        EXPECT_EQ(ringCount(tree, inside, [](QColor c) { return c == Blue; }), 4 * 14) << v;
        EXPECT_EQ(at(tree, inside.left(), inside.top()), Lime) << v;
        EXPECT_GT(count(tree, Black, inside), 0) << v;
    }
    // No pixel of the original background survives, because the whole bitmap is cleared before
    // drawing.
    EXPECT_EQ(count(tree, Grey), 0);
    EXPECT_EQ(at(tree, 204, 27), White) << "the tree edge's label";
    EXPECT_EQ(at(source, 204, 27), White);
    // Edge 2-3 runs from (411, 53) to (135, 161); its label sits mid-way, so look a quarter in.
    EXPECT_EQ(at(source, 342, 80), Blue);
    // A quarter of the 276 columns is 69, which leads to x = 342, and the line has dropped 27 rows
    // to y = 80 there. The tree has no edge 2-3, so the same spot stays white.
    EXPECT_EQ(at(tree, 342, 80), White);
    EXPECT_EQ(sourceCanvas.brushColor(), Lime);
    EXPECT_EQ(treeCanvas.penColor(), Blue);
}

TEST(Clearing, BothBitmapsTurnWhiteInTheSourcePicturesSize) {
    QImage source = picture();
    // Made larger than the source on purpose, to show whose size decides how much is cleared.
    QImage tree(PictureWidth + 10, PictureHeight + 5, QImage::Format_RGB32);
    tree.fill(Grey);
    drawing::Canvas sourceCanvas(source), treeCanvas(tree);
    drawing::clearPictures(sourceCanvas, treeCanvas);
    EXPECT_EQ(count(source, White), PictureWidth * PictureHeight);
    EXPECT_EQ(count(tree, White), PictureWidth * PictureHeight);
    // The columns and rows beyond the source's size are not reached and keep their colour.
    EXPECT_EQ(at(tree, PictureWidth, 0), Grey);
    EXPECT_EQ(at(tree, 0, PictureHeight), Grey);
    for (const drawing::Canvas* canvas : {&sourceCanvas, &treeCanvas}) {
        // Clearing leaves both canvases with a white brush and pen, so colours have to be chosen
        // again before anything visible is drawn.
        EXPECT_EQ(canvas->brushColor(), White);
        EXPECT_EQ(canvas->penColor(), White);
    }
}

// ---- clipping ----

TEST(Clipping, SquaresAndLinesAcrossTheEdgesAreCut) {
    // The first square crosses the bottom right corner, the second covers -10 to 4 and crosses the
    // top left one. The third lies at the ends of the int range, where adding the square's size or
    // another coordinate can overflow.
    graph::GraphState state = stateWith({{560, 280}, {-10, -10}, {INT32_MAX, INT32_MIN}, {200, 100}});
    state.WeightMatrix[1][2] = 3;
    state.WeightMatrix[3][4] = 4;
    const QImage image = drawnWeights(state);
    EXPECT_EQ(at(image, 560, 280), Blue);
    // The left outline continues to row 284, the last one in the picture.
    EXPECT_EQ(at(image, 560, 284), Blue);
    EXPECT_EQ(at(image, 561, 284), Lime);
    // Column 4 and row 4 are the far sides of the square at -10, since -10 + 15 - 1 = 4.
    EXPECT_EQ(at(image, 4, 0), Blue);
    EXPECT_EQ(at(image, 0, 4), Blue);
    EXPECT_EQ(at(image, 0, 0), Lime);
    EXPECT_EQ(at(image, 3, 3), Lime);
    // Vertex 4 keeps its complete outline although its edge leads to the vertex at the extreme
    // position.
    EXPECT_EQ(ringCount(image, QRect(201, 101, 13, 13), [](QColor c) { return c == Blue; }), 4 * 14);
    // Edge 1-2 runs from (567, 287) to (-3, -3): 381 steps left of its start it is 194 up.
    EXPECT_EQ(at(image, 186, 93), Blue);
    // 381 of 570 columns at a rise of 290 rows gives 193.8, rounded to 194, and 287 - 194 = 93.
    // The neighbours above and below must be free, so clipping has not moved or thickened the
    // line.
    EXPECT_EQ(at(image, 186, 92), Grey);
    EXPECT_EQ(at(image, 186, 94), Grey);
}

// ---- label point rounding ----

struct HalfCase {
    // A sum of coordinates and the half expected from it.
    const char* name;
    friend void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }
    int32_t sum;
    int expected;
};

class LabelCoordinate : public ::testing::TestWithParam<HalfCase> {};

// Calls the rounding directly, which reaches negative and extreme sums that the picture tests do
// not need.
TEST_P(LabelCoordinate, HalvesTheSumWithExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(drawing::labelCoordinate(GetParam().sum), GetParam().expected);
}

// Plain integer division would turn 7 into 3 where 4 is expected. Here 5 is 2.5 and goes to 2, 7
// is 3.5 and goes to 4, -3 is -1.5 and goes to -2, -5 is -2.5 and goes to -2. INT32_MAX halves to
// 1073741823.5 and goes up to the even 1073741824, so the sum cannot be raised by one in 32 bits
// beforehand.
INSTANTIATE_TEST_SUITE_P(Sums, LabelCoordinate,
                         ::testing::Values(HalfCase{"Zero", 0, 0}, HalfCase{"Even", 408, 204},
                                           HalfCase{"Five", 5, 2}, HalfCase{"Seven", 7, 4},
                                           HalfCase{"Nine", 9, 4}, HalfCase{"Eleven", 11, 6},
                                           HalfCase{"One", 1, 0}, HalfCase{"Three", 3, 2},
                                           HalfCase{"MinusOne", -1, 0}, HalfCase{"MinusTwo", -2, -1},
                                           HalfCase{"MinusThree", -3, -2}, HalfCase{"MinusFive", -5, -2},
                                           HalfCase{"Largest", INT32_MAX, 1073741824},
                                           HalfCase{"Smallest", INT32_MIN, -1073741824}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
