// Small helpers for pixel checks on the pictures' bitmaps.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <ostream>

// Lets failing checks show a colour as its RGB triple.
inline void PrintTo(const QColor& color, std::ostream* os) {
    *os << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

namespace drawing_test {

inline constexpr int PictureWidth = 568;
inline constexpr int PictureHeight = 285;

// A background that no drawing operation uses, so every touched pixel stands out.
inline const QColor Grey(128, 128, 128);
inline const QColor White(255, 255, 255);
inline const QColor Lime(0, 255, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Black(0, 0, 0);

inline QImage picture(QColor fill = Grey) {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

inline QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

inline int countIf(const QImage& image, QRect region, const std::function<bool(QColor)>& test) {
    region = region.intersected(image.rect());
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

inline int count(const QImage& image, QColor color, QRect region) {
    return countIf(image, region, [&](QColor c) { return c == color; });
}

inline int count(const QImage& image, QColor color) {
    return count(image, color, image.rect());
}

// Pixels of a text cell: its background or its glyphs.
inline bool isCellColour(QColor c, QColor background) {
    return c == background || c == Black;
}

// The smallest rectangle holding every pixel of the colour within the region; null if none.
inline QRect boundingBox(const QImage& image, QColor color, QRect region) {
    region = region.intersected(image.rect());
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixelColor(x, y) == color) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

}  // namespace drawing_test
