#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <vector>

#include "app/window_icon.h"

using app::IconPixels;

namespace {

// Every pixel says which picture it comes from (red: the picture's size) and where it lies
// (green: x, blue: y), opaque, so a pixmap shows which picture was taken and whether it was
// shifted or scaled.
std::vector<std::uint32_t> pattern(int size) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(0xff000000u | std::uint32_t(size) << 16 | std::uint32_t(x) << 8 |
                             std::uint32_t(y));
    return pixels;
}

struct Pictures {
    std::vector<std::uint32_t> two = pattern(2), four = pattern(4), eight = pattern(8);
    std::array<IconPixels, 3> list{{{2, two.data()}, {4, four.data()}, {8, eight.data()}}};
    QIcon icon = app::iconFromPixels(list);
};

struct Asked {
    const char* name;
    QSize size;
    int side;       // of the pixmap
    int source;     // the picture it comes from
    bool unscaled;  // pixel for pixel that picture
};

const Asked AskedSizes[] = {
    {"an available size", {4, 4}, 4, 4, true},
    {"the smallest one", {2, 2}, 2, 2, true},
    {"between two: the larger one, scaled down", {3, 3}, 3, 4, false},
    {"below all: the smallest, scaled down", {1, 1}, 1, 2, false},
    {"above all: the largest, not enlarged", {16, 16}, 8, 8, true},
};

class WindowIconSize : public testing::TestWithParam<Asked> {};

}  // namespace

TEST(WindowIcon, OffersExactlyItsPicturesSizes) {
    const Pictures p;
    EXPECT_FALSE(p.icon.isNull());
    EXPECT_EQ(p.icon.availableSizes(), (QList<QSize>{{2, 2}, {4, 4}, {8, 8}}));
}

TEST(WindowIcon, WithoutPicturesIsNull) {
    EXPECT_TRUE(app::iconFromPixels({}).isNull());
    EXPECT_TRUE(app::iconFromPixels({}).pixmap(16).isNull());
}

TEST_P(WindowIconSize, TakesTheRightPicture) {
    const Asked& asked = GetParam();
    const Pictures p;
    EXPECT_EQ(p.icon.actualSize(asked.size), QSize(asked.side, asked.side));
    const QImage image = p.icon.pixmap(asked.size).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(asked.side, asked.side));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb got = image.pixel(x, y);
            ASSERT_EQ(qAlpha(got), 255) << "at " << x << ", " << y;
            // Smooth scaling keeps a channel that is the same everywhere.
            ASSERT_EQ(qRed(got), asked.source) << "at " << x << ", " << y;
            if (asked.unscaled) {
                ASSERT_EQ(got, qRgb(asked.source, x, y)) << "at " << x << ", " << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconSize, testing::ValuesIn(AskedSizes), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

namespace {

// Painting the icon into a rectangle of a device with a pixel ratio: the picture for the
// rectangle's device pixels, pixel for pixel, at the rectangle's place in device pixels.
struct Painted {
    const char* name;
    double ratio;
    QRect rect;     // in the device's own units
    int source;     // the picture drawn, as many device pixels wide
    QPoint device;  // where its first pixel lands
};

const Painted PaintedCases[] = {
    {"at100", 1.0, {1, 1, 4, 4}, 4, {1, 1}},
    {"at200TheDoubleSizedPicture", 2.0, {1, 1, 2, 2}, 4, {2, 2}},
    {"at200TheLargestPicture", 2.0, {0, 1, 4, 4}, 8, {0, 2}},
    {"at200AWideAreaCentred", 2.0, {1, 1, 4, 2}, 4, {4, 2}},
};

class WindowIconPaint : public testing::TestWithParam<Painted> {};

}  // namespace

TEST_P(WindowIconPaint, DrawsThePictureForTheDevicePixels) {
    const Painted& asked = GetParam();
    const Pictures p;
    QImage image(QSize(6, 6) * asked.ratio, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(asked.ratio);
    {
        QPainter painter(&image);
        p.icon.paint(&painter, asked.rect);
    }
    const QRect drawn(asked.device, QSize(asked.source, asked.source));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want =
                drawn.contains(x, y) ? qRgb(asked.source, x - drawn.left(), y - drawn.top()) : 0u;
            ASSERT_EQ(image.pixel(x, y), want) << "at device pixel " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Ratios, WindowIconPaint, testing::ValuesIn(PaintedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowIcon, DisabledIsGreyedFromTheSamePicture) {
    const Pictures p;
    const QImage normal = p.icon.pixmap(QSize(4, 4)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled =
        p.icon.pixmap(QSize(4, 4), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(disabled.size(), QSize(4, 4));
    EXPECT_NE(disabled, normal);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb grey = disabled.pixel(x, y);
            EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey)) << "at " << x << ", " << y;
        }
}

// The pixels are premultiplied: half-transparent red stored as 0x80400000 is, unpremultiplied as
// the window system takes an icon, red 64 * 255 / 128 = 127.5 at alpha 128.
TEST(WindowIcon, ReadsItsPixelsAsPremultiplied) {
    const std::array<std::uint32_t, 4> pixels{0x80400000u, 0xff00ff00u, 0x00000000u, 0xff0000ffu};
    const std::array<IconPixels, 1> list{{{2, pixels.data()}}};
    const QImage image =
        app::iconFromPixels(list).pixmap(QSize(2, 2)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(2, 2));
    const QRgb half = image.pixel(0, 0);
    EXPECT_EQ(qAlpha(half), 128);
    EXPECT_TRUE(qRed(half) == 127 || qRed(half) == 128) << qRed(half);
    EXPECT_EQ(qGreen(half), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(image.pixel(0, 1)), 0);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
}

// A pixmap shares the icon's pixels, which in the program lie in read-only memory: painting on it
// gives it pixels of its own, and the icon stays as it was.
TEST(WindowIcon, PaintingOnAPixmapLeavesTheIcon) {
    const Pictures p;
    QPixmap pixmap = p.icon.pixmap(QSize(4, 4));
    {
        QPainter painter(&pixmap);
        painter.fillRect(0, 0, 4, 4, Qt::black);
    }
    EXPECT_EQ(pixmap.toImage().pixel(1, 1), qRgb(0, 0, 0));
    const QImage again = p.icon.pixmap(QSize(4, 4)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(again.pixel(x, y), qRgb(4, x, y)) << x << ", " << y;
}
