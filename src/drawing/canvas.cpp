#include "drawing/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace drawing {

struct PixelBytes {
    QColor color;
    QImage::Format format = QImage::Format_Invalid;
    size_t size = 0;
    unsigned char bytes[16] = {};
};

// The bitmap's pixel memory, taken once for a whole shape: QImage::bits() checks for sharing
// and detaches on every call, which cost more than the pixels of a line.
struct Raster {
    explicit Raster(QImage& bitmap)
        : bits(bitmap.bits()),
          stride(static_cast<size_t>(bitmap.bytesPerLine())),
          width(bitmap.width()),
          height(bitmap.height()) {}

    unsigned char* bits;
    size_t stride;
    int64_t width;
    int64_t height;
};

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

// The bytes QImage::setPixelColor writes for a colour in a format, found by letting it write
// one pixel of a 1 x 1 image; remembered for the few colours a picture uses. Null where that
// does not hold one pixel in whole bytes (packed, indexed or unknown formats, invalid colours),
// and those keep Qt's per-pixel path.
const PixelBytes* pixelBytes(QColor color, QImage::Format format) {
    thread_local std::array<PixelBytes, 8> known{};
    thread_local size_t nextSlot = 0;
    for (const PixelBytes& entry : known) {
        if (entry.size != 0 && entry.format == format && entry.color == color) {
            return &entry;
        }
    }
    if (!color.isValid() || format == QImage::Format_Invalid || format == QImage::Format_Indexed8) {
        return nullptr;
    }
    QImage probe(1, 1, format);
    if (probe.isNull() || probe.depth() % 8 != 0 ||
        probe.depth() > 8 * static_cast<int>(sizeof(PixelBytes::bytes))) {
        return nullptr;
    }
    probe.setPixelColor(0, 0, color);
    PixelBytes& entry = known[nextSlot];
    nextSlot = (nextSlot + 1) % known.size();
    entry.color = color;
    entry.format = format;
    entry.size = static_cast<size_t>(probe.depth() / 8);
    std::memcpy(entry.bytes, probe.constScanLine(0), entry.size);
    return &entry;
}

// Covers columns left..right-1 and rows top..bottom-1, clipped to the bitmap, with copies of
// one pixel's bytes.
void fillBytes(const Raster& raster, int64_t left, int64_t top, int64_t right, int64_t bottom,
               const PixelBytes& pixel) {
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t x1 = std::min<int64_t>(right, raster.width);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t y1 = std::min<int64_t>(bottom, raster.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const size_t bytes = pixel.size;
    const auto count = static_cast<size_t>(x1 - x0);
    for (int64_t y = y0; y < y1; ++y) {
        unsigned char* row =
            raster.bits + static_cast<size_t>(y) * raster.stride + static_cast<size_t>(x0) * bytes;
        if (bytes == 4) {
            uint32_t value;
            std::memcpy(&value, pixel.bytes, 4);
            std::fill_n(reinterpret_cast<uint32_t*>(row), count, value);
        } else {
            for (size_t i = 0; i < count; ++i) {
                std::memcpy(row + i * bytes, pixel.bytes, bytes);
            }
        }
    }
}

// The pixels of a one-pixel line in a four-byte format: the same pixels as minorOffset gives
// step by step, with the quotient and remainder carried from step to step instead of divided
// anew, and each pixel written straight into the raster.
void thinLine(const Raster& raster, int64_t x0, int64_t y0, int sx, int sy, bool xMajor, int64_t steps,
              int64_t minor, int64_t first, int64_t last, const PixelBytes& pen) {
    uint32_t value;
    std::memcpy(&value, pen.bytes, 4);
    const auto major = static_cast<uint64_t>(steps);
    const auto across = static_cast<uint64_t>(minor);
    const uint64_t product = static_cast<uint64_t>(first) * across;
    uint64_t quotient = product / major;
    uint64_t remainder = product % major;
    for (int64_t i = first; i < last; ++i) {
        const auto off = static_cast<int64_t>(quotient + (2 * remainder >= major ? 1 : 0));
        const int64_t x = xMajor ? x0 + sx * i : x0 + sx * off;
        const int64_t y = xMajor ? y0 + sy * off : y0 + sy * i;
        if (x >= 0 && x < raster.width && y >= 0 && y < raster.height) {
            std::memcpy(raster.bits + static_cast<size_t>(y) * raster.stride + static_cast<size_t>(x) * 4,
                        &value, 4);
        }
        // minor <= major, so one subtraction keeps the remainder below major.
        remainder += across;
        if (remainder >= major) {
            remainder -= major;
            ++quotient;
        }
    }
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
    if (const PixelBytes* pixel = pixelBytes(color, m_bitmap.format())) {
        if (left < right && top < bottom && m_bitmap.width() > 0 && m_bitmap.height() > 0) {
            fillBytes(Raster(m_bitmap), left, top, right, bottom, *pixel);
        }
        return;
    }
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

void Canvas::plotPen(int64_t x, int64_t y, const PixelBytes* pen, const Raster* raster) {
    const int width = effectiveWidth(m_penWidth);
    const int64_t left = x - (width - 1) / 2;
    const int64_t top = y - (width - 1) / 2;
    if (pen && raster) {
        fillBytes(*raster, left, top, left + width, top + width, *pen);
    } else {
        fillBlock(left, top, left + width, top + width, m_pen);
    }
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
    if (first >= last) {
        return;
    }
    // The pen's bytes and the pixel memory are looked up once per line, not once per pixel.
    const PixelBytes* found = pixelBytes(m_pen, m_bitmap.format());
    const PixelBytes pen = found ? *found : PixelBytes{};
    std::optional<Raster> raster;
    if (found) {
        raster.emplace(m_bitmap);
    }
    if (found && pen.size == 4 && effectiveWidth(m_penWidth) == 1) {
        thinLine(*raster, x0, y0, sx, sy, xMajor, steps, xMajor ? ady : adx, first, last, pen);
        return;
    }
    // Steps run along the major axis; the end point, step `steps`, is left undrawn.
    for (int64_t i = first; i < last; ++i) {
        const int64_t off = minorOffset(i, steps, xMajor ? ady : adx);
        if (xMajor) {
            plotPen(x0 + sx * i, y0 + sy * off, found ? &pen : nullptr, raster ? &*raster : nullptr);
        } else {
            plotPen(x0 + sx * off, y0 + sy * i, found ? &pen : nullptr, raster ? &*raster : nullptr);
        }
    }
}

const Canvas::TextStamp& Canvas::textStamp(const QString& text) {
    auto key = std::make_tuple(m_fontName, m_fontPixelSize, m_bitmap.dotsPerMeterX(),
                               m_bitmap.dotsPerMeterY(), text);
    const auto found = m_textStamps.find(key);
    if (found != m_textStamps.end()) {
        return found->second;
    }
    if (m_textStamps.size() >= MaxTextStamps) {
        m_textStamps.clear();
    }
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
            if (alpha == 0) {
                continue;
            }
            const bool onEdge = mx == 0 || my == 0 || mx == mask.width() - 1 || my == mask.height() - 1;
            if (alpha != 255 || onEdge) {
                stamp.exact = false;
                break;
            }
            stamp.glyphPixels.emplace_back(mx - margin, my - margin);
        }
    }
    return m_textStamps.emplace(std::move(key), std::move(stamp)).first->second;
}

void Canvas::textOut(int x, int y, const QString& text) {
    // Shaping and rasterising text through QPainter cost tens of microseconds a call, and a
    // picture draws the same few numbers over and over: each text is rendered once into a
    // mask of its glyph pixels, which is then stamped in black. Where the mask could differ
    // from drawing straight into the bitmap (glyphs that are not all-or-nothing pixels, other
    // pixel formats, scaled bitmaps), QPainter draws as before.
    const TextStamp& stamp = textStamp(text);
    const int64_t right = static_cast<int64_t>(x) + stamp.advance;
    const int64_t bottom = static_cast<int64_t>(y) + stamp.height;
    fillBlock(x, y, right, bottom, m_brush);
    if (right <= 0 || bottom <= 0 || x >= m_bitmap.width() || y >= m_bitmap.height()) {
        return;  // wholly outside: QPainter's int coordinates need not see extreme values
    }
    const QImage::Format format = m_bitmap.format();
    const bool stampable = stamp.exact && m_bitmap.devicePixelRatio() == 1.0 &&
                           (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                            format == QImage::Format_ARGB32_Premultiplied);
    const PixelBytes* black = stampable ? pixelBytes(QColor(Qt::black), format) : nullptr;
    if (!black) {
        QPainter painter(&m_bitmap);
        painter.setFont(font());
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(x, y + stamp.ascent), text);
        return;
    }
    const Raster raster(m_bitmap);
    for (const QPoint& glyph : stamp.glyphPixels) {
        const int64_t gx = static_cast<int64_t>(x) + glyph.x();
        const int64_t gy = static_cast<int64_t>(y) + glyph.y();
        fillBytes(raster, gx, gy, gx + 1, gy + 1, *black);
    }
}

}  // namespace drawing
