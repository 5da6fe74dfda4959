// A drawing canvas over a bitmap with the raster rules the pictures rely on: rectangles cover
// left..right-1 and top..bottom-1 with an outline in the pen colour around an inside in the
// brush colour; a line leaves its end pixel undrawn; text fills its character cells in the
// brush colour and draws its glyphs in black. Everything outside the bitmap is clipped.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace drawing {

// The resolution at which font sizes in points become pixel heights.
inline constexpr int PixelsPerInch = 96;

class Canvas {
public:
    // The canvas draws into the caller's bitmap, which must outlive it; a bitmap that is not
    // 32-bit RGB is converted to it first, so every pixel is one 32-bit word.
    explicit Canvas(QImage& bitmap);

    void setBrushColor(QColor color) { m_brush = color; }
    void setPenColor(QColor color) { m_pen = color; }
    // Lines and outlines are this many pixels thick (values below 1 count as 1).
    void setPenWidth(int width) { m_penWidth = width; }
    void setFontName(const QString& family) { m_fontName = family; }
    // A size in points: the character height becomes round(points * 96 / 72) pixels.
    void setFontSize(int points);
    // A character height in pixels, for text whose size is chosen in pixels.
    void setFontPixelSize(int pixels) { m_fontPixelSize = pixels; }

    QColor brushColor() const { return m_brush; }
    QColor penColor() const { return m_pen; }
    int penWidth() const { return m_penWidth; }
    QString fontName() const { return m_fontName; }
    // The size in points nearest to the current character height.
    int fontSize() const;
    int fontPixelSize() const { return m_fontPixelSize; }
    QPoint penPos() const { return m_penPos; }
    // The font that textOut draws with: the face and pixel size set, without antialiasing.
    QFont font() const;

    // Covers columns left..right-1 and rows top..bottom-1 (swapped corners are put in order):
    // the outermost pen-width rings in the pen colour, the rest in the brush colour.
    void rectangle(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    // Draws from the pen position towards (x, y) without the pixel (x, y) itself, then moves
    // the pen there. A line of zero length draws nothing.
    void lineTo(int x, int y);
    // Fills the text's cells (its advance wide, the font's line height high, top-left at
    // (x, y)) in the brush colour, then draws the glyphs on them in black.
    void textOut(int x, int y, const QString& text);

    int width() const { return m_bitmap.width(); }
    int height() const { return m_bitmap.height(); }

private:
    // A text as the current font draws it: its cell and its glyph pixels relative to the
    // cell's top-left corner, rendered once per font, resolution and text.
    struct TextStamp {
        int advance = 0;
        int height = 0;
        int ascent = 0;
        bool exact = false;  // every glyph pixel is wholly black and inside the mask
        std::vector<QPoint> glyphPixels;
    };
    struct TextKey {
        QString font;
        int pixelSize = 0;
        QString text;
        bool operator==(const TextKey&) const = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.pixelSize, key.text);
        }
    };
    static constexpr qsizetype MaxTextStamps = 1024;

    // Covers columns left..right-1 and rows top..bottom-1, clipped to the bitmap.
    void fillBlock(int64_t left, int64_t top, int64_t right, int64_t bottom, QColor color);
    const TextStamp& textStamp(const QString& text);

    QImage& m_bitmap;
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    QString m_fontName = QStringLiteral("Courier");
    int m_fontPixelSize = 11;
    QPoint m_penPos{0, 0};
    QHash<TextKey, TextStamp> m_textStamps;
};

}  // namespace drawing
