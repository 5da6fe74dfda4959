/*
 * Checks a fixed-size widget that shows a bitmap it owns and reports mouse presses and clicks on
 * it. Tests draw straight into the bitmap and compare its pixels, or a grab of the widget, with
 * what was drawn. For the mouse, a small window records the two signals while QTest sends presses
 * and releases to the picture. The tests that grab or click first show the window and wait until
 * it is active. The last test throws from both handlers and reads the messages that were reported.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QPainter>
#include <QTest>
#include <stdexcept>

#include "modal_answer.h"
#include "platform/picture_box.h"
#include "reconnect.h"
#include "shown_window.h"

using platform::PictureBox;

namespace {

// What one mouseDown carried; the defaulted comparison lets a test check the four values in one
// expectation.
struct Press {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int x, y;
    bool operator==(const Press&) const = default;
};

// Prints the enums as plain numbers, so a failed comparison shows values instead of raw bytes.
void PrintTo(const Press& p, std::ostream* out) {
    *out << "button " << int(p.button) << ", modifiers " << int(p.modifiers) << " at (" << p.x << ", " << p.y
         << ')';
}

// The handlers capture this object's address to record into it, so it has to stay in place while
// the picture can still emit.
struct PictureWindow {
    QWidget window;
    // The window is the parent and deletes the picture. It is declared first because this
    // initializer already needs it.
    PictureBox* picture = new PictureBox(&window, QSize(568, 285));
    std::vector<Press> presses;
    int clicks = 0;

    PictureWindow() {
        window.resize(600, 320);
        // Moved off the window's origin so that a position reported in window coordinates would be
        // wrong: a press at (10, 20) of the picture is (17, 29) in the window.
        picture->move(7, 9);
        QObject::connect(picture, &PictureBox::mouseDown, picture,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
                             presses.push_back({button, modifiers, x, y});
                         });
        QObject::connect(picture, &PictureBox::clicked, picture, [this] { ++clicks; });
    }
};

}  // namespace

TEST(PictureBox, OwnsAWhiteBitmapOfItsFixedSize) {
    PictureBox picture(nullptr, QSize(568, 285));
    EXPECT_EQ(picture.bitmap().size(), QSize(568, 285));
    EXPECT_EQ(picture.bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.minimumSize(), QSize(568, 285));
    EXPECT_EQ(picture.maximumSize(), QSize(568, 285));
    // The first pixel, the last one (568 - 1, 285 - 1) and one inside stand for the whole area.
    for (QPoint at : {QPoint(0, 0), QPoint(567, 284), QPoint(300, 100)})
        EXPECT_EQ(picture.bitmap().pixel(at), qRgb(255, 255, 255));
}

// The two corner pixels would be lost or moved by an offset or a crop, and (101, 50) beside a blue
// pixel would take on colour if the picture were smoothed or stretched.
TEST(PictureBox, ShowsTheBitmapUnscaledAtTheTopLeft) {
    PictureWindow w;
    QImage& bitmap = w.picture->bitmap();
    bitmap.setPixel(0, 0, qRgb(0, 0, 128));
    bitmap.setPixel(567, 284, qRgb(0, 255, 0));
    bitmap.setPixel(100, 50, qRgb(0, 0, 255));
    ASSERT_TRUE(platformtest::showActive(w.window));
    // The grab is brought to RGB32 so that its pixels compare directly with qRgb, which has full
    // alpha.
    const QImage shown = w.picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(568, 285));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 128));
    EXPECT_EQ(shown.pixel(567, 284), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(101, 50), qRgb(255, 255, 255));
}

// The window's two pictures start white from one bitmap; drawing on either gives it its own.
TEST(PictureBox, StartingFromAnotherSharesItsPixelsUntilEitherIsDrawnOn) {
    QWidget window;
    auto* first = new PictureBox(&window, QSize(568, 285));
    auto* second = new PictureBox(&window, first->bitmap());
    EXPECT_EQ(second->minimumSize(), QSize(568, 285));
    EXPECT_EQ(second->maximumSize(), QSize(568, 285));
    EXPECT_EQ(second->bitmap().format(), QImage::Format_RGB32);
    // QImage shares its pixels until one copy is written to. constBits reads the address without
    // detaching; bits() would make a copy and so break the sharing being checked.
    EXPECT_EQ(first->bitmap().constBits(), second->bitmap().constBits());

    const struct {
        PictureBox* drawn;
        PictureBox* other;
        QPoint at;
        QColor ink;
    } strokes[] = {{second, first, {11, 21}, QColor(255, 0, 0)},
                   {first, second, {31, 41}, QColor(0, 0, 128)}};
    // The first stroke separates the two bitmaps and the second goes to the other one, so
    // independence is checked in both directions.
    for (const auto& stroke : strokes) {
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the pixels are read.
        QPainter(&stroke.drawn->bitmap()).fillRect(QRect(stroke.at, QSize(3, 2)), stroke.ink);
        EXPECT_EQ(stroke.drawn->bitmap().pixel(stroke.at), stroke.ink.rgb());
        EXPECT_EQ(stroke.other->bitmap().pixel(stroke.at), qRgb(255, 255, 255))
            << "drawing on one changed the other";
        EXPECT_NE(first->bitmap().constBits(), second->bitmap().constBits());
    }
    window.resize(600, 600);
    // The pictures are 285 px high, so at y = 290 the second lies clear of the first, and the
    // window was made taller to hold both.
    second->move(0, 290);
    ASSERT_TRUE(platformtest::showActive(window));
    const QImage shownFirst = first->grab().toImage(), shownSecond = second->grab().toImage();
    EXPECT_EQ(shownFirst.pixel(31, 41), qRgb(0, 0, 128));
    EXPECT_EQ(shownFirst.pixel(11, 21), qRgb(255, 255, 255));
    EXPECT_EQ(shownSecond.pixel(11, 21), qRgb(255, 0, 0));
    EXPECT_EQ(shownSecond.pixel(31, 41), qRgb(255, 255, 255));
}

// A press to send and the number of clicks it should cause; the expected press is the input
// itself.
struct PressCase {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint at;
    int clicks;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureBoxPress : public ::testing::TestWithParam<PressCase> {};

// A press is expected for the three buttons tried, but a click only for the left one.
TEST_P(PictureBoxPress, ReportsButtonModifiersAndBitmapPosition) {
    PictureWindow w;
    ASSERT_TRUE(platformtest::showActive(w.window));
    const PressCase& c = GetParam();
    // QTest takes a null point to mean the widget's centre, and QPoint(0, 0) is null. That is why
    // the left edge is pressed at (0, 1).
    ASSERT_FALSE(c.at.isNull()) << "QTest would press the centre instead";
    QTest::mouseClick(w.picture, c.button, c.modifiers, c.at);
    ASSERT_EQ(w.presses.size(), 1u);
    EXPECT_EQ(w.presses[0], (Press{c.button, c.modifiers, c.at.x(), c.at.y()}));
    EXPECT_EQ(w.clicks, c.clicks);
}

// The names become part of the test names, so gtest accepts only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(
    Presses, PictureBoxPress,
    ::testing::Values(PressCase{"LeftAtLeftEdge", Qt::LeftButton, Qt::NoModifier, QPoint(0, 1), 1},
                      PressCase{"LeftAtBottomRight", Qt::LeftButton, Qt::NoModifier, QPoint(567, 284), 1},
                      PressCase{"LeftWithShift", Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20), 1},
                      PressCase{"RightNoClick", Qt::RightButton, Qt::NoModifier, QPoint(200, 100), 0},
                      PressCase{"MiddleWithCtrl", Qt::MiddleButton, Qt::ControlModifier, QPoint(3, 4), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The release at x = 600 is beyond the 568 px width, so the press counts but no click follows. The
// second release is 1 and 2 px from its press and still inside, so a small movement does not
// cancel a click.
TEST(PictureBox, AReleaseOutsideIsNoClick) {
    PictureWindow w;
    ASSERT_TRUE(platformtest::showActive(w.window));
    QTest::mousePress(w.picture, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(w.picture, Qt::LeftButton, {}, QPoint(600, 50));
    EXPECT_EQ(w.presses.size(), 1u);
    EXPECT_EQ(w.clicks, 0);
    QTest::mousePress(w.picture, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(w.picture, Qt::LeftButton, {}, QPoint(51, 52));
    EXPECT_EQ(w.clicks, 1);
}

// The click is still expected after the press handler has thrown, and both messages gain a full
// stop when reported.
TEST(PictureBox, FailuresOfPressAndClickAreReported) {
    PictureWindow w;
    testsupport::reconnect(
        w.picture, &PictureBox::mouseDown,
        [](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { throw std::runtime_error("press failed"); });
    testsupport::reconnect(w.picture, &PictureBox::clicked, [] { throw std::runtime_error("click failed"); });
    ASSERT_TRUE(platformtest::showActive(w.window));
    // Has to exist before the click: a modal box opened by a handler would keep mouseClick from
    // returning until something answers it.
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 4);
    QTest::mouseClick(w.picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(answerer.texts(),
              (QStringList{QStringLiteral("press failed."), QStringLiteral("click failed.")}));
}
