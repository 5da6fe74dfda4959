// The libjpeg reader on the embedded help badge, on streams Qt writes, and on damaged streams.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>

#include "errors/program_error.h"
#include "help/help_picture.h"
#include "help/jpeg_decoder.h"

namespace {

// The buffer writes straight into `data`, so the bytes are there without a copy. A failed save is
// only recorded, not thrown; the caller still gets what was written and goes on.
QByteArray encodedByQt(const QImage& image, int quality) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", quality));
    return data;
}

// The disc is shaded from light blue to deep blue; every shade is strongly blue-dominant.
bool isBlue(QRgb pixel) {
    // For example (40, 90, 200) passes: 200 is at least 150, 200 - 40 = 160 at least 100, and 200
    // - 90 = 110 at least 60. White fails, as its channel differences are near 0.
    return qBlue(pixel) >= 150 && qBlue(pixel) - qRed(pixel) >= 100 && qBlue(pixel) - qGreen(pixel) >= 60;
}
bool isWhite(QRgb pixel) {
    // Leaves 15 levels per channel below 255 for the loss of JPEG coding.
    return qRed(pixel) >= 240 && qGreen(pixel) >= 240 && qBlue(pixel) >= 240;
}

TEST(JpegDecoder, badgeHeaderIsAProgressiveThreeComponentPictureOf72By57) {
    const help::JpegInfo info = help::inspectJpeg(help::helpBadgeData());
    EXPECT_EQ(info.width, 72);
    EXPECT_EQ(info.height, 57);
    EXPECT_EQ(info.components, 3);
    // The zero-height damage below relies on this: it looks for the frame header of a progressive
    // picture.
    EXPECT_TRUE(info.progressive);
}

TEST(JpegDecoder, badgeStartsWithTheStartOfImageMarker) {
    const QByteArray data = help::helpBadgeData();
    // Fatal on purpose, since the two index accesses below need both bytes to exist.
    ASSERT_GE(data.size(), 2);
    // Without the cast a signed char would hold -1 here and not compare equal to 0xFF.
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(data[1]), 0xD8);
}

// One pixel of the 72 by 57 badge, so x runs from 0 to 71 and y from 0 to 56. The name becomes
// part of the test's name and must therefore be unique and free of spaces and punctuation.
struct BadgePoint {
    const char* name;
    int x;
    int y;
    bool blue;  // otherwise white
};

class BadgeColours : public ::testing::TestWithParam<BadgePoint> {};

// The exact centre lies on the question mark's stroke, so the disc is sampled beside the mark,
// and the mark itself is checked at its dot.
TEST_P(BadgeColours, decodedPixelHasTheBadgeColour) {
    // Static, so that the points run in one process share a single decoding.
    static const QImage badge = help::decodeJpeg(help::helpBadgeData());
    const BadgePoint point = GetParam();
    // Must come before `pixel`, whose coordinates are valid only within the expected size.
    ASSERT_EQ(badge.size(), QSize(72, 57));
    const QRgb pixel = badge.pixel(point.x, point.y);
    if (point.blue)
        EXPECT_TRUE(isBlue(pixel)) << point.name << " is " << qRed(pixel) << "," << qGreen(pixel) << ","
                                   << qBlue(pixel);
    else
        EXPECT_TRUE(isWhite(pixel)) << point.name << " is " << qRed(pixel) << "," << qGreen(pixel) << ","
                                    << qBlue(pixel);
}

INSTANTIATE_TEST_SUITE_P(Badge, BadgeColours,
                         ::testing::Values(BadgePoint{"discLeftOfCentre", 24, 28, true},
                                           BadgePoint{"discRightOfCentre", 48, 28, true},
                                           BadgePoint{"discBelowCentre", 28, 47, true},
                                           BadgePoint{"discBelowTheDot", 36, 50, true},
                                           BadgePoint{"discAboveCentre", 36, 7, true},
                                           BadgePoint{"questionMarkDot", 36, 42, false},
                                           BadgePoint{"questionMarkHookTop", 36, 12, false},
                                           BadgePoint{"topLeftCorner", 0, 0, false},
                                           BadgePoint{"topRightCorner", 71, 0, false},
                                           BadgePoint{"bottomLeftCorner", 0, 56, false},
                                           BadgePoint{"bottomRightCorner", 71, 56, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's own JPEG reader sits on the same libjpeg: both must give the same pixels.
TEST(JpegDecoder, badgeDecodesToTheSamePixelsAsQtsReader) {
    const QByteArray data = help::helpBadgeData();
    const QImage ours = help::decodeJpeg(data);
    // Brought to RGB32 so both sides are compared as 8-bit red, green and blue. If Qt cannot read
    // the data the image is null, and the size check below stops the test.
    const QImage qts = QImage::fromData(data, "JPG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ours.size(), qts.size());
    int worst = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
            // Keeps the largest difference of a single channel over the whole picture, so one bad
            // pixel is enough to fail and cannot be averaged away.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    // Two levels of 255 are allowed per channel, not exact equality.
    EXPECT_LE(worst, 2);
}

TEST(JpegDecoder, baselineColourStreamKeepsItsColours) {
    QImage source(40, 24, QImage::Format_RGB32);
    source.fill(QColor(200, 30, 60));
    // Columns 0 to 23 stay reddish, columns 24 to 39 become green.
    for (int y = 0; y < 24; ++y)
        for (int x = 24; x < 40; ++x) source.setPixel(x, y, qRgb(10, 220, 90));
    const QByteArray data = encodedByQt(source, 100);
    const help::JpegInfo info = help::inspectJpeg(data);
    EXPECT_FALSE(info.progressive);
    EXPECT_EQ(info.components, 3);
    const QImage decoded = help::decodeJpeg(data);
    ASSERT_EQ(decoded.size(), QSize(40, 24));
    // Both samples keep away from the colour edge at x = 24, because JPEG codes blocks of pixels
    // together and blurs across a block that holds both colours. With chroma halved, such a block
    // spans columns 16 to 31; 5 and 34 lie outside it.
    const QRgb left = decoded.pixel(5, 12), right = decoded.pixel(34, 12);
    EXPECT_NEAR(qRed(left), 200, 6);
    EXPECT_NEAR(qGreen(left), 30, 6);
    EXPECT_NEAR(qBlue(left), 60, 6);
    EXPECT_NEAR(qRed(right), 10, 6);
    EXPECT_NEAR(qGreen(right), 220, 6);
    EXPECT_NEAR(qBlue(right), 90, 6);
}

TEST(JpegDecoder, greyStreamDecodesToGreyPixels) {
    QImage source(16, 16, QImage::Format_Grayscale8);
    source.fill(QColor(128, 128, 128));
    const QByteArray data = encodedByQt(source, 100);
    const help::JpegInfo info = help::inspectJpeg(data);
    // Fatal, because the format check below means something only for a stream with a single
    // component.
    ASSERT_EQ(info.components, 1);
    const QImage decoded = help::decodeJpeg(data);
    // A grey stream is expected to stay at one byte per pixel and not be widened to RGB32.
    EXPECT_EQ(decoded.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(decoded.pixel(8, 8)), 128, 2);
}

// One way of spoiling the badge. `make` gets the intact bytes and returns a new array, so the rows
// do not affect each other; the lambdas capture nothing, which lets them convert to this plain
// function pointer.
struct Damage {
    const char* name;
    QByteArray (*make)(const QByteArray& badge);
};

// Finds a marker segment (0xFF, code) and returns the offset of its code byte, or -1.
qsizetype markerOffset(const QByteArray& data, unsigned char code) {
    // The first match wins. The bound `i + 1 < data.size()` keeps the second byte in range and
    // makes data of zero or one byte give -1. A match is at least 1, so callers can test for `>
    // 0`.
    for (qsizetype i = 0; i + 1 < data.size(); ++i)
        if (static_cast<unsigned char>(data[i]) == 0xFF && static_cast<unsigned char>(data[i + 1]) == code)
            return i + 1;
    return -1;
}

// The rows run from no bytes at all, through cuts at growing lengths, to streams of full length
// with some bytes overwritten, so that refusals at different depths of the reader are exercised.
const Damage damages[] = {
    {"empty", [](const QByteArray&) { return QByteArray(); }},
    {"notAJpegAtAll", [](const QByteArray&) { return QByteArray("GIF89a, surely not a JPEG stream"); }},
    {"onlyTheStartMarker", [](const QByteArray& badge) { return badge.left(2); }},
    {"cutInsideTheHeaders", [](const QByteArray& badge) { return badge.left(100); }},
    {"cutInsideTheScans", [](const QByteArray& badge) { return badge.left(badge.size() * 2 / 3); }},
    {"zeroHeightInTheFrameHeader",
     [](const QByteArray& badge) {
         QByteArray damaged = badge;
         // Counted from the code byte at `sof`, the length takes sof + 1 and sof + 2, the
         // precision sof + 3, and the height sof + 4 and sof + 5.
         const qsizetype sof = markerOffset(damaged, 0xC2);  // progressive frame header
         if (sof > 0) {
             damaged[sof + 4] = 0;  // the height's two bytes follow length and precision
             damaged[sof + 5] = 0;
         }
         return damaged;
     }},
    {"scanDataOverwrittenWithMarkers",
     [](const QByteArray& badge) {
         QByteArray damaged = badge;
         // Overwrites 40 bytes from the middle on with 20 marker pairs. The step of 2 makes `i %
         // 8` take four values: 0, 2, 4, 6 from an even start, giving 0xD0, 0xD2, 0xD4, 0xD6. The
         // badge must have at least 80 bytes for the writes to stay inside it.
         for (qsizetype i = badge.size() / 2; i < badge.size() / 2 + 40; i += 2) {
             damaged[i] = static_cast<char>(0xFF);
             damaged[i + 1] = static_cast<char>(0xD0 + (i % 8));
         }
         return damaged;
     }},
};

class DamagedStream : public ::testing::TestWithParam<Damage> {};

// An exception of another type is not caught here and fails the test as well, so a refusal has to
// be a ProgramError.
TEST_P(DamagedStream, isRefusedWithARussianMessage) {
    const QByteArray data = GetParam().make(help::helpBadgeData());
    try {
        help::decodeJpeg(data);
        // Reached only when decoding returned normally.
        FAIL() << "a damaged stream was decoded";
    } catch (const errors::ProgramError& error) {
        // Only the opening words are fixed; the rest of the message may differ from one damage to
        // another.
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Рисунок JPEG")))
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, DamagedStream, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

// The same 100-byte cut is in the damage table, so header inspection and full decoding must both
// refuse it.
TEST(JpegDecoder, damagedHeaderIsRefusedByTheInspectionToo) {
    EXPECT_THROW(help::inspectJpeg(help::helpBadgeData().left(100)), errors::ProgramError);
    EXPECT_THROW(help::inspectJpeg(QByteArray("no jpeg")), errors::ProgramError);
}

// After a refused stream the reader is as good as before: no state is left behind.
TEST(JpegDecoder, decodesAgainAfterARefusal) {
    // The order matters: the refusal has to come first for the full decoding after it to show a
    // fresh start.
    EXPECT_THROW(help::decodeJpeg(help::helpBadgeData().left(500)), errors::ProgramError);
    EXPECT_EQ(help::decodeJpeg(help::helpBadgeData()).size(), QSize(72, 57));
}

}  // namespace
