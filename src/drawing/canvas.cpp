#include "drawing/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace drawing {

namespace {

// The 32-bit word that an RGB32 bitmap holds for a colour.
uint32_t pixelOf(QColor color) {
    return color.rgb() | 0xFF000000u;
}

// The pen's extent around a plotted point: a width of w covers w pixels starting
// (w - 1) / 2 before the point, so a one-pixel pen covers exactly the point.
int effectiveWidth(int penWidth) {
    return std::max(penWidth, 1);
}

// The steps i in [0, steps) at which start + sign * i lies within [-margin, size + margin):
// only those can touch the bitmap, so a line from far outside costs no more than one across it.
std::pair<int64_t, int64_t> visibleSteps(int64_t start, int sign, int64_t size, int64_t steps,
                                         int64_t margin) {
    const int64_t first = sign > 0 ? -margin - start : start - size - margin + 1;
    const int64_t last = sign > 0 ? size + margin - start : start + margin + 1;
    return {std::max<int64_t>(first, 0), std::min(last, steps)};
}

// The bitmap's pixel memory, taken once for a whole shape: QImage::bits() checks for sharing
// on every call, which would cost more than the pixels of a line.
struct Pixels {
    explicit Pixels(QImage& bitmap)
        : base(reinterpret_cast<uint32_t*>(bitmap.bits())),
          stride(bitmap.bytesPerLine() / 4),
          width(bitmap.width()),
          height(bitmap.height()) {}

    // Covers columns left..right-1 and rows top..bottom-1, clipped to the bitmap.
    void fill(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t value) const {
        const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min(right, width);
        const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min(bottom, height);
        if (x0 == 0 && x1 == width && stride == width && y0 < y1) {
            std::fill(base + y0 * stride, base + y1 * stride, value);  // whole rows: one run
            return;
        }
        for (int64_t y = y0; y < y1 && x0 < x1; ++y)
            std::fill(base + y * stride + x0, base + y * stride + x1, value);
    }

    void plot(int64_t x, int64_t y, uint32_t value) const {
        if (x >= 0 && x < width && y >= 0 && y < height)
            base[y * stride + x] = value;
    }

    uint32_t* base;
    int64_t stride;
    int64_t width;
    int64_t height;
};

}  // namespace

Canvas::Canvas(QImage& bitmap) : m_bitmap(bitmap) {
    if (m_bitmap.format() != QImage::Format_RGB32)
        m_bitmap.convertTo(QImage::Format_RGB32);
}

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

namespace {

// Whether every pixel of the block (clipped to the bitmap) already holds the value; reads only,
// so a shared bitmap stays shared. The first row is checked pixel by pixel and every other row
// compared with it as memory, which is as quick as the fill it spares.
bool holdsEverywhere(const QImage& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom,
                     uint32_t value) {
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right, bitmap.width());
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(bottom, bitmap.height());
    if (x0 >= x1 || y0 >= y1)
        return true;
    const auto row = [&bitmap, x0](int64_t y) {
        return reinterpret_cast<const uint32_t*>(bitmap.constScanLine(static_cast<int>(y))) + x0;
    };
    const uint32_t* first = row(y0);
    const int64_t width = x1 - x0;
    if (std::find_if(first, first + width, [value](uint32_t pixel) { return pixel != value; }) !=
        first + width)
        return false;
    for (int64_t y = y0 + 1; y < y1; ++y)
        if (std::memcmp(row(y), first, static_cast<size_t>(width) * sizeof(uint32_t)) != 0)
            return false;
    return true;
}

}  // namespace

void Canvas::fillBlock(int64_t left, int64_t top, int64_t right, int64_t bottom, QColor color) {
    const uint32_t value = pixelOf(color);
    // A bitmap shared with another (the window's two pictures start as one white bitmap) is
    // copied on its first write; a fill that would change none of its pixels leaves it shared.
    if (!m_bitmap.isDetached() && holdsEverywhere(m_bitmap, left, top, right, bottom, value))
        return;
    if (left <= 0 && top <= 0 && right >= m_bitmap.width() && bottom >= m_bitmap.height()) {
        m_bitmap.fill(value);  // the whole bitmap (a picture being cleared): Qt's vectorised fill
        return;
    }
    Pixels(m_bitmap).fill(left, top, right, bottom, value);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const int ring = effectiveWidth(m_penWidth);
    // The outline and the inside are disjoint, so painting the whole block in the pen colour
    // and then the inside in the brush colour gives the same pixels as drawing them apart;
    // in one colour (a picture being cleared) the block takes one fill.
    fillBlock(l, t, r, b, m_pen);
    if (m_brush.rgb() != m_pen.rgb())
        fillBlock(l + ring, t + ring, r - ring, b - ring, m_brush);
}

void Canvas::moveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

// Our own loop: QPainter's aliased lines choose other pixels along the way and draw the end pixel.
void Canvas::lineTo(int x, int y) {
    const int64_t x0 = m_penPos.x(), y0 = m_penPos.y();
    m_penPos = QPoint(x, y);
    const int64_t dx = x - x0, dy = y - y0;
    const int64_t adx = std::abs(dx), ady = std::abs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const int64_t steps = xMajor ? adx : ady;
    if (steps == 0)
        return;
    const int width = effectiveWidth(m_penWidth);
    const auto [first, last] = xMajor ? visibleSteps(x0, sx, m_bitmap.width(), steps, width)
                                      : visibleSteps(y0, sy, m_bitmap.height(), steps, width);
    // Steps run along the major axis; the end point, step `steps`, is left undrawn. At each
    // step the minor offset is the pixel nearest the ideal line, a tie going away from the
    // start: quotient and remainder of i * minor / steps, carried from step to step.
    const auto major = static_cast<uint64_t>(steps);
    const auto minor = static_cast<uint64_t>(xMajor ? ady : adx);
    uint64_t quotient = static_cast<uint64_t>(std::max<int64_t>(first, 0)) * minor / major;
    uint64_t remainder = static_cast<uint64_t>(std::max<int64_t>(first, 0)) * minor % major;
    const Pixels pixels(m_bitmap);
    const uint32_t pen = pixelOf(m_pen);
    const int64_t corner = (width - 1) / 2;
    for (int64_t i = first; i < last; ++i) {
        const auto offset = static_cast<int64_t>(quotient + (2 * remainder >= major ? 1 : 0));
        const int64_t px = xMajor ? x0 + sx * i : x0 + sx * offset;
        const int64_t py = xMajor ? y0 + sy * offset : y0 + sy * i;
        if (width == 1)
            pixels.plot(px, py, pen);
        else
            pixels.fill(px - corner, py - corner, px - corner + width, py - corner + width, pen);
        remainder += minor;  // minor <= major, so one subtraction keeps it below major
        if (remainder >= major) {
            remainder -= major;
            ++quotient;
        }
    }
}

const Canvas::TextStamp& Canvas::textStamp(const QString& text) {
    TextKey key{m_fontName, m_fontPixelSize, text};
    if (const auto found = m_textStamps.constFind(key); found != m_textStamps.constEnd())
        return *found;
    if (m_textStamps.size() >= MaxTextStamps)
        m_textStamps.clear();
    const QFont font = this->font();
    const QFontMetrics metrics(font, &m_bitmap);
    TextStamp stamp;
    stamp.advance = metrics.horizontalAdvance(text);
    stamp.height = metrics.height();
    stamp.ascent = metrics.ascent();
    // Glyphs may reach outside their cells; a margin of two line heights catches any that do.
    // A glyph pixel on the mask's edge could be cut off, and then the stamp is not used.
    const int margin = 2 * std::max(stamp.height, 1);
    QImage mask(stamp.advance + 2 * margin, stamp.height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    mask.setDotsPerMeterX(m_bitmap.dotsPerMeterX());
    mask.setDotsPerMeterY(m_bitmap.dotsPerMeterY());
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(margin, margin + stamp.ascent), text);
    }
    stamp.exact = !mask.isNull();
    for (int my = 0; my < mask.height() && stamp.exact; ++my) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(my));
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int alpha = qAlpha(row[mx]);
            if (alpha == 0)
                continue;
            const bool onEdge = mx == 0 || my == 0 || mx == mask.width() - 1 || my == mask.height() - 1;
            if (alpha != 255 || onEdge) {
                stamp.exact = false;
                break;
            }
            stamp.glyphPixels.emplace_back(mx - margin, my - margin);
        }
    }
    return *m_textStamps.insert(std::move(key), std::move(stamp));
}

void Canvas::textOut(int x, int y, const QString& text) {
    // Shaping and rasterising text through QPainter costs tens of microseconds a call, and a
    // picture draws the same few numbers over and over: each text is rendered once into a
    // mask of its glyph pixels, which is then stamped in black.
    const TextStamp& stamp = textStamp(text);
    const int64_t right = static_cast<int64_t>(x) + stamp.advance;
    const int64_t bottom = static_cast<int64_t>(y) + stamp.height;
    fillBlock(x, y, right, bottom, m_brush);
    if (right <= 0 || bottom <= 0 || x >= m_bitmap.width() || y >= m_bitmap.height())
        return;  // wholly outside: QPainter's int coordinates need not see extreme values
    if (!stamp.exact || m_bitmap.devicePixelRatio() != 1.0) {
        QPainter painter(&m_bitmap);
        painter.setFont(font());
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(x, y + stamp.ascent), text);
        return;
    }
    const Pixels pixels(m_bitmap);
    const uint32_t black = pixelOf(Qt::black);
    for (const QPoint& glyph : stamp.glyphPixels) {
        const int64_t gx = static_cast<int64_t>(x) + glyph.x();
        const int64_t gy = static_cast<int64_t>(y) + glyph.y();
        pixels.plot(gx, gy, black);
    }
}

}  // namespace drawing
