// The canvas's raster rules: rectangles, lines and text cells at exact pixels, and clipping.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <climits>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "pixels.h"

namespace {

using namespace drawing_test;

// ---- rectangle ----

TEST(CanvasRectangle, OutlineInPenInsideInBrushRightAndBottomExcluded) {
    // The picture starts all Grey, so a pixel the canvas never touched can be told from one it
    // painted.
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setBrushColor(Lime);
    canvas.setPenColor(Blue);
    canvas.rectangle(10, 20, 25, 35);

    // The far corners are at 24 and 34, one less than the right and bottom arguments, because
    // those edges are excluded.
    for (QPoint corner : {QPoint(10, 20), QPoint(24, 20), QPoint(10, 34), QPoint(24, 34)}) {
        EXPECT_EQ(at(image, corner.x(), corner.y()), Blue) << corner.x() << "," << corner.y();
    }
    // The block is 15 by 15 and its inside 13 by 13, so the outline has 225 - 169 = 56 pixels,
    // which is 4 * 14 with no corner counted twice.
    EXPECT_EQ(count(image, Blue), 4 * 14);
    EXPECT_EQ(count(image, Lime, QRect(11, 21, 13, 13)), 13 * 13);
    // One pixel beyond each of the four sides must still be background.
    EXPECT_EQ(at(image, 25, 20), Grey);
    EXPECT_EQ(at(image, 10, 35), Grey);
    EXPECT_EQ(at(image, 9, 20), Grey);
    EXPECT_EQ(at(image, 10, 19), Grey);
}

// A rectangle given by its corner arguments, and the number of outline and inside pixels that
// should be visible in the picture.
struct RectCase {
    const char* name;
    // GoogleTest finds this function through the argument's type and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
    int left, top, right, bottom;
    int bluePixels;
    int limePixels;
};

class CanvasRectangleCases : public ::testing::TestWithParam<RectCase> {};

TEST_P(CanvasRectangleCases, CoversExactlyItsColumnsAndRows) {
    const RectCase& c = GetParam();
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setBrushColor(Lime);
    canvas.setPenColor(Blue);
    canvas.rectangle(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(count(image, Blue), c.bluePixels);
    EXPECT_EQ(count(image, Lime), c.limePixels);
    // Whatever is neither outline nor inside must still be Grey, which rules out a stray third
    // colour.
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight - c.bluePixels - c.limePixels);
}

// ClippedAtTopLeft covers columns and rows -5 to 2. Of these 0 to 2 are visible, nine pixels,
// where the far column and row give 3 + 3 - 1 = 5 Blue and leave 4 Lime. ClippedAtBottomRight
// shows 8 columns by 5 rows, so its near edges give 12 Blue and 28 Lime. In ExtremeCoordinates the
// outline lies far outside and the picture is all inside, and the width INT_MAX - INT_MIN does not
// fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasRectangleCases,
    ::testing::Values(
        RectCase{"TwoByTwoIsAllOutline", 5, 5, 7, 7, 4, 0}, RectCase{"OneColumn", 5, 5, 6, 15, 10, 0},
        RectCase{"EmptyWidthDrawsNothing", 5, 5, 5, 15, 0, 0},
        RectCase{"EmptyHeightDrawsNothing", 5, 5, 15, 5, 0, 0},
        RectCase{"SwappedCornersPutInOrder", 25, 35, 10, 20, 4 * 14, 13 * 13},
        RectCase{"ClippedAtTopLeftShowsInsideAndFarRing", -5, -5, 3, 3, 5, 4},
        RectCase{"ClippedAtBottomRightShowsNearRing", 560, 280, 600, 300, 8 + 5 - 1, 7 * 4},
        RectCase{"WholeBitmap", 0, 0, PictureWidth, PictureHeight, 2 * PictureWidth + 2 * PictureHeight - 4,
                 (PictureWidth - 2) * (PictureHeight - 2)},
        RectCase{"WhollyOutside", -50, -50, -10, -10, 0, 0},
        RectCase{"ExtremeCoordinates", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, PictureWidth* PictureHeight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasRectangle, WiderPenThickensTheOutline) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setBrushColor(Lime);
    canvas.setPenColor(Blue);
    canvas.setPenWidth(2);
    canvas.rectangle(10, 10, 20, 20);
    // Two outline pixels on each side of a 10-pixel block leave 10 - 2 * 2 = 6, so the inside
    // starts at 12.
    EXPECT_EQ(count(image, Lime), 6 * 6);
    EXPECT_EQ(at(image, 11, 11), Blue);
    EXPECT_EQ(at(image, 12, 12), Lime);
}

// ---- a bitmap shared with another (copy on write) ----

// The window's two pictures start as one white bitmap: a rectangle that changes no pixel leaves
// it shared; any other one gives the drawn picture its own pixels and leaves the other's alone.
struct SharedCase {
    const char* name;
    friend void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }
    // Set before the bitmap is shared, so both pictures begin with it.
    QPoint greyPixel;  // one pixel of the shared bitmap that is not white; (-1, -1) for none
    QColor pen, brush;
    QRect block;  // left, top and the corner past the right and bottom
    // Whether both images should still use one pixel buffer after the drawing.
    bool staysShared;
    // These count the whole picture, not just the block, so pixels the rectangle left alone are
    // included.
    int white, lime, blue;  // the drawn picture's pixels after the rectangle
};

constexpr int Area = PictureWidth * PictureHeight;

class CanvasOnSharedBitmap : public ::testing::TestWithParam<SharedCase> {};

// Checks sharing through the address of the pixel buffer and the result through colour counts,
// since a picture can look right and still have been copied for nothing.
TEST_P(CanvasOnSharedBitmap, WritesOnlyWhenAPixelChanges) {
    const SharedCase& c = GetParam();
    QImage other = picture(White);
    if (c.greyPixel.x() >= 0)
        other.setPixelColor(c.greyPixel, Grey);
    // Copying a QImage shares its pixels until one of the copies is written to. The grey pixel
    // therefore has to be set before this line, as setting it later would separate the two.
    QImage drawn = other;
    drawing::Canvas canvas(drawn);
    canvas.setPenColor(c.pen);
    canvas.setBrushColor(c.brush);
    // QRect's right() is left + width - 1, which is 24 for a block at 10 of width 15, while
    // rectangle wants the excluded edge 25. Hence the sum with the width.
    canvas.rectangle(c.block.left(), c.block.top(), c.block.left() + c.block.width(),
                     c.block.top() + c.block.height());

    // constBits is used because bits() would itself detach the image and make the addresses
    // differ.
    EXPECT_EQ(drawn.constBits() == other.constBits(), c.staysShared);
    EXPECT_EQ(count(drawn, White), c.white);
    EXPECT_EQ(count(drawn, Lime), c.lime);
    EXPECT_EQ(count(drawn, Blue), c.blue);
    // The other picture is as it was.
    const int greys = c.greyPixel.x() >= 0 ? 1 : 0;
    // Holds in shared and separated cases alike: the drawing may never show through in the other
    // picture.
    EXPECT_EQ(count(other, White), Area - greys);
    if (greys) {
        EXPECT_EQ(at(other, c.greyPixel.x(), c.greyPixel.y()), Grey);
    }
}

// A 15 by 15 block has 225 pixels, 169 inside and 56 in the outline, which gives the Lime and Blue
// counts. The last cases put the one grey pixel at the limits of the block. (24, 34) is its last
// column and row, so whitening it needs a copy, while (25, 34) is one column past it, survives,
// and leaves Area - 1 white pixels.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CanvasOnSharedBitmap,
    ::testing::Values(
        SharedCase{"ClearingWhiteStaysShared",
                   {-1, -1},
                   White,
                   White,
                   {0, 0, PictureWidth, PictureHeight},
                   true,
                   Area,
                   0,
                   0},
        SharedCase{
            "WhiteBlockOnWhiteStaysShared", {-1, -1}, White, White, {10, 20, 15, 15}, true, Area, 0, 0},
        SharedCase{"WhollyOutsideStaysShared", {-1, -1}, Blue, Lime, {-50, -50, 40, 40}, true, Area, 0, 0},
        SharedCase{
            "ColouredBlockCopiesFirst", {-1, -1}, Blue, Lime, {10, 20, 15, 15}, false, Area - 225, 169, 56},
        SharedCase{"WhiteRingAroundLimeCopiesFirst",
                   {-1, -1},
                   White,
                   Lime,
                   {10, 20, 15, 15},
                   false,
                   Area - 169,
                   169,
                   0},
        SharedCase{"ClearingOverOneGreyPixelCopiesFirst",
                   {300, 200},
                   White,
                   White,
                   {0, 0, PictureWidth, PictureHeight},
                   false,
                   Area,
                   0,
                   0},
        SharedCase{
            "GreyPixelInTheFirstRowOfTheBlock", {12, 20}, White, White, {10, 20, 15, 15}, false, Area, 0, 0},
        SharedCase{"GreyPixelInTheLastColumnOfTheBlock",
                   {24, 34},
                   White,
                   White,
                   {10, 20, 15, 15},
                   false,
                   Area,
                   0,
                   0},
        SharedCase{"GreyPixelJustOutsideTheBlockStaysShared",
                   {25, 34},
                   White,
                   White,
                   {10, 20, 15, 15},
                   true,
                   Area - 1,
                   0,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- lines ----

struct LineCase {
    const char* name;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
    QPoint from;
    QPoint to;
    std::vector<QPoint> pixels;  // exactly the pixels the line colours
};

// Runs one line per case from a fresh grey picture.
class CanvasLines : public ::testing::TestWithParam<LineCase> {};

// The end pixel is left out so that joined lines do not draw their common point twice.
TEST_P(CanvasLines, ColoursExactlyItsPixelsAndNotTheEndPixel) {
    const LineCase& c = GetParam();
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setPenColor(Blue);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());

    for (QPoint p : c.pixels) {
        EXPECT_EQ(at(image, p.x(), p.y()), Blue) << p.x() << "," << p.y();
    }
    // With every listed pixel found Blue, an equal total means that no other pixel is.
    EXPECT_EQ(count(image, Blue), static_cast<int>(c.pixels.size()));
    // Some end points lie outside the picture, where there is no pixel to read.
    if (image.rect().contains(c.to)) {
        EXPECT_EQ(at(image, c.to.x(), c.to.y()), Grey) << "end pixel drawn";
    }
    // The pen moves to the end point even when the line was clipped, empty or wholly outside.
    EXPECT_EQ(canvas.penPos(), c.to);
}

// The two sloped cases fix the rounding. From (0, 0) to (6, 2) the height grows by a third per
// column, so 0.33 gives 0, 0.67 gives 1, 1.33 gives 1 and 1.67 gives 2. The steep one steps along
// y in the same way, with x going 29.67 to 30 and 29.33 to 29. ClippedDiagonalFromOutside must
// keep to the pixels of the unclipped line.
INSTANTIATE_TEST_SUITE_P(
    Directions, CanvasLines,
    ::testing::Values(
        LineCase{"HorizontalRight", {10, 10}, {15, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
        LineCase{"HorizontalLeft", {15, 10}, {10, 10}, {{15, 10}, {14, 10}, {13, 10}, {12, 10}, {11, 10}}},
        LineCase{"VerticalDown", {20, 30}, {20, 34}, {{20, 30}, {20, 31}, {20, 32}, {20, 33}}},
        LineCase{"VerticalUp", {20, 34}, {20, 30}, {{20, 34}, {20, 33}, {20, 32}, {20, 31}}},
        LineCase{"Diagonal", {10, 10}, {14, 14}, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
        LineCase{"AntiDiagonal", {14, 10}, {10, 14}, {{14, 10}, {13, 11}, {12, 12}, {11, 13}}},
        LineCase{"ShallowNearestPixels", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{
            "SteepNearestPixels", {30, 6}, {28, 0}, {{30, 6}, {30, 5}, {29, 4}, {29, 3}, {29, 2}, {28, 1}}},
        LineCase{"ZeroLengthDrawsNothing", {40, 40}, {40, 40}, {}},
        LineCase{"ClippedDiagonalFromOutside", {-3, -3}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"WhollyOutside", {-10, -5}, {-2, -20}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two lines are drawn with a single moveTo, so the second depends on the pen position the first
// one left.
TEST(CanvasLine, ConsecutiveLinesStartWhereThePreviousEnded) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setPenColor(Blue);
    canvas.moveTo(10, 10);
    canvas.lineTo(20, 10);
    EXPECT_EQ(at(image, 20, 10), Grey);
    canvas.lineTo(20, 20);
    EXPECT_EQ(at(image, 20, 10), Blue) << "the second line starts with the first line's end pixel";
    EXPECT_EQ(at(image, 20, 19), Blue);
    EXPECT_EQ(at(image, 20, 20), Grey);
    // Ten pixels for each line, the corner belonging to the second one.
    EXPECT_EQ(count(image, Blue), 20);
}

TEST(CanvasLine, WiderPenCoversASquareAroundEveryPixel) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setPenColor(Blue);
    canvas.setPenWidth(3);
    canvas.moveTo(10, 10);
    canvas.lineTo(15, 10);
    // The line visits x = 10 to 14. A 3 by 3 square around each widens that to columns 9 to 15 and
    // rows 9 to 11, which is 7 * 3 pixels.
    EXPECT_EQ(count(image, Blue), 7 * 3);
    EXPECT_EQ(count(image, Blue, QRect(9, 9, 7, 3)), 7 * 3);
}

TEST(CanvasLine, MoveToDrawsNothing) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setPenColor(Blue);
    canvas.moveTo(50, 60);
    EXPECT_EQ(count(image, Blue), 0);
    EXPECT_EQ(canvas.penPos(), QPoint(50, 60));
}

// The first line is 4000000000 pixels long, more than an int can hold, and stepping through it
// pixel by pixel would take far too long. Clipping must still land on the right pixels.
TEST(CanvasLine, LineAcrossTheWholeRangeOfCoordinatesIsClipped) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setPenColor(Blue);
    canvas.moveTo(-2000000000, 5);
    canvas.lineTo(2000000000, 5);
    EXPECT_EQ(count(image, Blue), PictureWidth);
    EXPECT_EQ(count(image, Blue, QRect(0, 5, PictureWidth, 1)), PictureWidth);

    // The diagonal from corner to corner of the int range passes through points with equal x and
    // y, so (100, 100) is on it and (101, 100) is not.
    canvas.moveTo(INT_MIN, INT_MIN);
    canvas.lineTo(INT_MAX, INT_MAX);
    EXPECT_EQ(at(image, 100, 100), Blue);
    EXPECT_EQ(at(image, 284, 284), Blue);
    EXPECT_EQ(at(image, 101, 100), Grey);
}

// ---- text ----

QFont referenceFont(int pixelSize) {
    // Built here without the canvas, so that the expected cell sizes do not come from the code
    // being tested.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(pixelSize);
    return font;
}

// The expected sizes fit 4/3 of a pixel per point, rounded: 8 points are 10.67 and give 11, 1
// point is 1.33 and gives 1, 12 points are exactly 16.
TEST(CanvasText, CourierIsRenderedWithLiberationMonoAtRoundedPixelSizes) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    // The canvas reports the name it was asked for, while the font it draws with is another one.
    EXPECT_EQ(canvas.fontName(), QStringLiteral("Courier"));
    canvas.setFontSize(8);
    EXPECT_EQ(QFontInfo(canvas.font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(canvas.fontPixelSize(), 11);
    EXPECT_EQ(canvas.font().pixelSize(), 11);
    EXPECT_EQ(canvas.fontSize(), 8);
    canvas.setFontSize(1);
    EXPECT_EQ(canvas.fontPixelSize(), 1);
    canvas.setFontSize(12);
    EXPECT_EQ(canvas.fontPixelSize(), 16);
    // Setting pixels directly goes the other way, and 8 pixels read back as 8 * 3 / 4 = 6 points.
    canvas.setFontPixelSize(8);
    EXPECT_EQ(canvas.font().pixelSize(), 8);
    EXPECT_EQ(canvas.fontSize(), 6);
}

TEST(CanvasText, FillsExactlyTheCellsInTheBrushAndDrawsBlackGlyphs) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setBrushColor(White);
    canvas.setFontSize(8);
    canvas.textOut(30, 40, QStringLiteral("12"));

    const QFontMetrics metrics(referenceFont(11));
    const QRect cell(30, 40, metrics.horizontalAdvance(QStringLiteral("12")), metrics.height());
    // Stops here if the font yields no usable cell, because the counts below would mean little on
    // an empty rectangle.
    ASSERT_GE(cell.width(), 10);
    ASSERT_GE(cell.height(), 11);
    const int cellPixels = cell.width() * cell.height();
    EXPECT_EQ(countIf(image, cell, [](QColor c) { return isCellColour(c, White); }), cellPixels)
        << "the cell holds only its background and black glyphs: no antialiasing";
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight - cellPixels) << "nothing outside the cell";
    EXPECT_EQ(at(image, 30, 40), White);
    // Without this a blank cell would pass the colour check above.
    EXPECT_GT(count(image, Black, cell), 10);
    EXPECT_GT(count(image, White, cell), count(image, Black, cell));
}

// Two separate pictures and canvases must come out identical, so nothing may carry over from one
// drawing to the next.
TEST(CanvasText, CellTakesTheBrushColourAndTextIsRepeatable) {
    QImage first = picture();
    QImage second = picture();
    for (QImage* image : {&first, &second}) {
        drawing::Canvas canvas(*image);
        canvas.setBrushColor(Lime);
        canvas.textOut(100, 100, QStringLiteral("-57"));
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(at(first, 100, 100), Lime);
    // The cell is painted in the brush colour alone, with no white behind the text.
    EXPECT_EQ(count(first, White), 0);
}

TEST(CanvasText, EmptyTextDrawsNothing) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.textOut(10, 10, QString());
    EXPECT_EQ(count(image, Grey), PictureWidth * PictureHeight);
}

TEST(CanvasText, ClippedAtEveryEdge) {
    QImage image = picture();
    drawing::Canvas canvas(image);
    canvas.setBrushColor(White);
    canvas.setFontSize(8);
    canvas.textOut(-3, -4, QStringLiteral("88"));
    canvas.textOut(PictureWidth - 4, PictureHeight - 5, QStringLiteral("88"));
    // Adding the text width to this x would exceed INT_MAX. Nothing of this text is visible, and
    // the final count proves it left no pixel.
    canvas.textOut(INT_MAX - 2, INT_MIN, QStringLiteral("88"));
    EXPECT_TRUE(isCellColour(at(image, 0, 0), White));
    EXPECT_TRUE(isCellColour(at(image, PictureWidth - 1, PictureHeight - 1), White));
    // The column just left of the second cell, which starts at PictureWidth - 4.
    EXPECT_EQ(at(image, PictureWidth - 5, PictureHeight - 1), Grey);
    const QFontMetrics metrics(referenceFont(11));
    const int visibleTopLeft = (metrics.horizontalAdvance(QStringLiteral("88")) - 3) * (metrics.height() - 4);
    // The first text loses 3 columns and 4 rows, the second keeps 4 columns and 5 rows, and the
    // third adds nothing. The two visible parts do not overlap, so their areas add up.
    EXPECT_EQ(PictureWidth * PictureHeight - count(image, Grey), visibleTopLeft + 4 * 5);
}

}  // namespace
