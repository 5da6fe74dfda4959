#include "drawing/graph_picture.h"

#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "drawing/coordinates.h"
#include "drawing/decimal_text.h"

namespace drawing {

namespace {

// The numbers are asked for at 1 point, one pixel high and unreadable; they are drawn at this
// height instead. With Liberation Mono a digit's cell is then 5 x 11 pixels, inside the 10 x 13
// room right of x + 4 and below y + 1; "10" is 11 wide and its cell covers the right outline
// there. At 8 pixels "10" would fit, but its 1 and 0 run together and read as "13".
constexpr int VertexNumberPixelSize = 9;

constexpr int LabelPointSize = 8;
constexpr int SquareSize = 15;
constexpr int CentreOffset = 7;

const QString FontFace = QStringLiteral("Courier");

// Half of the sum, an exact half going to the even neighbour; the floor comes from the
// arithmetic shift, which rounds towards minus infinity also for negative sums.
int64_t halfToEven(int64_t sum) {
    const int64_t floorHalf = sum >> 1;
    const bool isTie = (sum & 1) != 0;
    return isTie && (floorHalf & 1) != 0 ? floorHalf + 1 : floorHalf;
}

int32_t labelPoint(int32_t first, int32_t second, int32_t addend) {
    return saturate(halfToEven(static_cast<int64_t>(first) + second + addend));
}

void drawEdge(Canvas& canvas, const graph::GraphState& state, int32_t a, int32_t b, int32_t weight) {
    canvas.setPenWidth(1);
    canvas.moveTo(shifted(state.VertexX[a], CentreOffset), shifted(state.VertexY[a], CentreOffset));
    canvas.lineTo(shifted(state.VertexX[b], CentreOffset), shifted(state.VertexY[b], CentreOffset));
    canvas.setBrushColor(White);
    canvas.textOut(labelPoint(state.VertexX[a], state.VertexX[b], 4),
                   labelPoint(state.VertexY[a], state.VertexY[b], 1), decimal(weight));
}

void drawVertex(Canvas& canvas, const graph::GraphState& state, int32_t v) {
    const int32_t x = state.VertexX[v];
    const int32_t y = state.VertexY[v];
    canvas.setFontPixelSize(VertexNumberPixelSize);
    canvas.rectangle(x, y, shifted(x, SquareSize), shifted(y, SquareSize));
    canvas.textOut(shifted(x, 4), shifted(y, 1), decimal(v));
}

}  // namespace

int labelCoordinate(int32_t sum) {
    return static_cast<int>(halfToEven(sum));
}

void clearPictures(Canvas& source, Canvas& tree) {
    source.setBrushColor(White);
    source.setPenColor(White);
    tree.setBrushColor(White);
    tree.setPenColor(White);
    // Both pictures take the source picture's size, as the window's two bitmaps are equal.
    const int w = source.width();
    const int h = source.height();
    source.rectangle(0, 0, w, h);
    tree.rectangle(0, 0, w, h);
}

void drawGraph(Canvas& canvas, const graph::Matrix& matrix, const graph::GraphState& state) {
    canvas.setBrushColor(Lime);
    canvas.setPenColor(Blue);
    canvas.setFontName(FontFace);
    canvas.setFontSize(LabelPointSize);
    const int32_t n = graph::walkedCount(state);
    for (int32_t a = 1; a <= n; ++a) {
        for (int32_t b = 1; b <= n; ++b) {
            if (graph::isEdge(matrix[a][b])) {
                drawEdge(canvas, state, a, b, matrix[a][b]);
            }
        }
    }
    // Edges leave the brush white for their labels; the squares and their numbers need lime.
    canvas.setBrushColor(Lime);
    for (int32_t v = 1; v <= n; ++v) {
        drawVertex(canvas, state, v);
    }
}

void drawPictures(Canvas& source, Canvas& tree, const graph::GraphState& state) {
    clearPictures(source, tree);
    drawGraph(source, state.WeightMatrix, state);
    drawGraph(tree, state.TreeMatrix, state);
}

}  // namespace drawing
