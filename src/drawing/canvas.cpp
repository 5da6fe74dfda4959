#include "drawing/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace drawing {

namespace {

// The pen's extent around a plotted point: a width of w covers w pixels starting
// (w - 1) / 2 before the point, so a one-pixel pen covers exactly the point.
int effectiveWidth(int penWidth) {
    return std::max(penWidth, 1);
}

// The steps i in [0, steps) at which start + sign * i lies within [-margin, size + margin):
// only those can touch the bitmap, so a line from far outside costs no more than one across it.
std::pair<int64_t, int64_t> visibleSteps(int64_t start, int sign, int64_t size, int64_t steps,
                                         int64_t margin) {
    int64_t first = sign > 0 ? -margin - start : start - size - margin + 1;
    int64_t last = sign > 0 ? size + margin - start : start + margin + 1;
    return {std::max<int64_t>(first, 0), std::min(last, steps)};
}

// The minor-axis offset of step i: the pixel nearest the ideal line, a tie going away from
// the start. Exact in unsigned 64 bits for any two 32-bit end points.
int64_t minorOffset(int64_t step, int64_t major, int64_t minor) {
    const uint64_t product = static_cast<uint64_t>(step) * static_cast<uint64_t>(minor);
    const uint64_t quotient = product / static_cast<uint64_t>(major);
    const uint64_t remainder = product % static_cast<uint64_t>(major);
    return static_cast<int64_t>(quotient + (2 * remainder >= static_cast<uint64_t>(major) ? 1 : 0));
}

}  // namespace

Canvas::Canvas(QImage& bitmap) : m_bitmap(bitmap) {}

void Canvas::setFontSize(int points) {
    m_fontPixelSize = static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0));
}

int Canvas::fontSize() const {
    return static_cast<int>(std::lround(m_fontPixelSize * 72.0 / PixelsPerInch));
}

QFont Canvas::font() const {
    QFont font(m_fontName);
    font.setPixelSize(std::max(m_fontPixelSize, 1));
    // Without antialiasing every glyph pixel is either black or untouched, so pictures are
    // exact and the same on every run.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void Canvas::fillBlock(int64_t left, int64_t top, int64_t right, int64_t bottom, QColor color) {
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t x1 = std::min<int64_t>(right, m_bitmap.width());
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t y1 = std::min<int64_t>(bottom, m_bitmap.height());
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            m_bitmap.setPixelColor(static_cast<int>(x), static_cast<int>(y), color);
        }
    }
}

void Canvas::plotPen(int64_t x, int64_t y) {
    const int width = effectiveWidth(m_penWidth);
    const int64_t left = x - (width - 1) / 2;
    const int64_t top = y - (width - 1) / 2;
    fillBlock(left, top, left + width, top + width, m_pen);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    int64_t l = std::min(left, right), r = std::max(left, right);
    int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const int ring = effectiveWidth(m_penWidth);
    // The outline and the inside are disjoint, so painting the whole block in the pen colour
    // and then the inside in the brush colour gives the same pixels as drawing them apart.
    fillBlock(l, t, r, b, m_pen);
    fillBlock(l + ring, t + ring, r - ring, b - ring, m_brush);
}

void Canvas::moveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y) {
    const int64_t x0 = m_penPos.x(), y0 = m_penPos.y();
    m_penPos = QPoint(x, y);
    const int64_t dx = x - x0, dy = y - y0;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const int64_t steps = xMajor ? adx : ady;
    if (steps == 0) {
        return;
    }
    const int64_t margin = effectiveWidth(m_penWidth);
    const auto [first, last] = xMajor ? visibleSteps(x0, sx, m_bitmap.width(), steps, margin)
                                      : visibleSteps(y0, sy, m_bitmap.height(), steps, margin);
    // Steps run along the major axis; the end point, step `steps`, is left undrawn.
    for (int64_t i = first; i < last; ++i) {
        const int64_t off = minorOffset(i, steps, xMajor ? ady : adx);
        if (xMajor) {
            plotPen(x0 + sx * i, y0 + sy * off);
        } else {
            plotPen(x0 + sx * off, y0 + sy * i);
        }
    }
}

void Canvas::textOut(int x, int y, const QString& text) {
    const QFont font = this->font();
    const QFontMetrics metrics(font, &m_bitmap);
    const int64_t right = static_cast<int64_t>(x) + metrics.horizontalAdvance(text);
    const int64_t bottom = static_cast<int64_t>(y) + metrics.height();
    fillBlock(x, y, right, bottom, m_brush);
    if (right <= 0 || bottom <= 0 || x >= m_bitmap.width() || y >= m_bitmap.height()) {
        return;  // wholly outside: QPainter's int coordinates need not see extreme values
    }
    QPainter painter(&m_bitmap);
    painter.setFont(font);
    painter.setPen(QColor(Qt::black));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace drawing
