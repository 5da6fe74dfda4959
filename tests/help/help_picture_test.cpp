// The help picture: the badge at its natural size at the top-left corner, the uncovered strips
// in the window's background, the whole 75 x 65 area taking the click.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "help/help_picture.h"
#include "modal_answer.h"
#include "platform/error_report.h"
#include "reconnect.h"

namespace {

// Has to differ from the badge's own white ground: isWhite asks for more than 235 in every
// channel, and 212, 208, 200 falls short, so badge pixels spilling into the strips show up as
// mismatches.
const QColor Background(212, 208, 200);
const QPoint PicturePlace(10, 20);

// A window with a distinctive background and the help picture at (10, 20).
struct PictureWindow {
    // The connected lambda holds this, so the fixture must stay where it was built; a copy or move
    // would leave clicks counted in the old object. The wait at the end is checked with EXPECT
    // because ASSERT returns from the function and cannot be used in a constructor.
    PictureWindow() {
        window->resize(120, 100);
        QPalette colours = window->palette();
        colours.setColor(QPalette::Window, Background);
        window->setPalette(colours);
        window->setAutoFillBackground(true);
        picture->move(PicturePlace);
        QObject::connect(picture, &help::HelpPicture::clicked, picture, [this] { ++clicks; });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Declared before picture, whose initializer takes this window as its parent. The window then
    // owns the picture, which is why the picture is held by a plain pointer and not deleted here.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    help::HelpPicture* picture = new help::HelpPicture(window.get());
    int clicks = 0;
};

TEST(HelpPicture, isA75By65AreaWithAHandCursor) {
    help::HelpPicture picture;
    EXPECT_EQ(picture.size(), QSize(75, 65));
    EXPECT_EQ(picture.cursor().shape(), Qt::PointingHandCursor);
}

TEST(HelpPicture, decodesTheBadgeOnItsFirstPaintOnly) {
    PictureWindow shown;
    // Never shown, so it gets no paint event and must stay undecoded while the shown one decodes.
    help::HelpPicture hidden;
    EXPECT_FALSE(hidden.decoded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.picture->decoded(); }, 2000));
    EXPECT_EQ(shown.picture->picture().size(), QSize(72, 57));
}

// The badge as Qt's own JPEG reader decodes it: a second decoder to compare with.
QImage badgeByQtsReader() {
    return QImage::fromData(help::helpBadgeData(), "JPG").convertToFormat(QImage::Format_RGB32);
}

// JPEG decoders may round differently, so each channel may be off by up to 2: 100 against 102
// matches, 100 against 103 does not.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2;
}

bool isBlue(QRgb c) {
    return qBlue(c) > 140 && qRed(c) < 110 && qGreen(c) < 170;
}

bool isWhite(QRgb c) {
    return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235;
}

TEST(HelpPicture, pictureIsTheBlueBadgeWithItsWhiteQuestionMark) {
    help::HelpPicture picture;
    // This widget is never shown, so the decoded() check below holds only if asking for the
    // picture decodes it without a paint.
    const QImage shown = picture.picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(72, 57));
    EXPECT_TRUE(picture.decoded());
    // The disc around the centre (36, 28.5), radius 25.5; the mark's dot at (36, 42); white ground.
    for (QPoint blue : {QPoint(24, 28), QPoint(48, 28), QPoint(36, 50), QPoint(20, 40)})
        EXPECT_TRUE(isBlue(shown.pixel(blue))) << blue.x() << "," << blue.y();
    // (36, 12) lies 16.5 px from the centre, inside the disc, so white there comes from the
    // question mark; the four corners lie outside the disc and test the ground.
    for (QPoint white :
         {QPoint(36, 42), QPoint(36, 12), QPoint(0, 0), QPoint(71, 0), QPoint(0, 56), QPoint(71, 56)})
        EXPECT_TRUE(isWhite(shown.pixel(white))) << white.x() << "," << white.y();
    const QImage reference = badgeByQtsReader();
    int far = 0;
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 72; ++x) far += near(shown.pixel(x, y), reference.pixel(x, y)) ? 0 : 1;
    EXPECT_EQ(far, 0) << "pixels that differ from Qt's reader by more than 2 in a channel";
}

TEST(HelpPicture, paintsTheBadgeUnscaledAtTheTopLeftAndLeavesTheStripsToTheBackground) {
    PictureWindow shown;
    const QImage screen = shown.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage badge = badgeByQtsReader();
    int badgeMismatches = 0, stripMismatches = 0;
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 75; ++x) {
            // The grab is in window coordinates, so picture point (73, 30) is read at (83, 50).
            // With x at 72 or more it belongs to the right strip, which must equal the background
            // exactly: a flat fill has no decoder rounding to allow for.
            const QRgb shownPixel = screen.pixel(PicturePlace + QPoint(x, y));
            if (x < 72 && y < 57)
                badgeMismatches += near(shownPixel, badge.pixel(x, y)) ? 0 : 1;
            else
                stripMismatches += shownPixel != Background.rgb();
        }
    EXPECT_EQ(badgeMismatches, 0);
    EXPECT_EQ(stripMismatches, 0);
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. The point is in the picture's own coordinates, and clicks is the count expected
// after one click.
struct ClickPoint {
    const char* name;
    QPoint point;
    Qt::MouseButton button;
    int clicks;
};

class PictureClick : public ::testing::TestWithParam<ClickPoint> {};

TEST_P(PictureClick, runsTheHandlerForALeftClickInTheArea) {
    PictureWindow shown;
    QTest::mouseClick(shown.picture, GetParam().button, Qt::NoModifier, GetParam().point);
    EXPECT_EQ(shown.clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Points, PictureClick,
                         ::testing::Values(ClickPoint{"badgeCentre", {36, 28}, Qt::LeftButton, 1},
                                           ClickPoint{"badgeTopLeftPixel", {0, 0}, Qt::LeftButton, 1},
                                           ClickPoint{"rightStrip", {73, 30}, Qt::LeftButton, 1},
                                           ClickPoint{"bottomStrip", {30, 61}, Qt::LeftButton, 1},
                                           ClickPoint{"bottomRightPixel", {74, 64}, Qt::LeftButton, 1},
                                           ClickPoint{"rightButtonOnBadge", {36, 28}, Qt::RightButton, 0},
                                           ClickPoint{"middleButtonOnStrip", {73, 30}, Qt::MiddleButton, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpPicture, clickBesideTheAreaRunsNothing) {
    PictureWindow shown;
    // The picture covers x 10 to 84 and y 20 to 84 of the window; these clicks land at (86, 50)
    // and (40, 86), just past its right and bottom edges.
    QTest::mouseClick(shown.window.get(), Qt::LeftButton, Qt::NoModifier, PicturePlace + QPoint(76, 30));
    QTest::mouseClick(shown.window.get(), Qt::LeftButton, Qt::NoModifier, PicturePlace + QPoint(30, 66));
    EXPECT_EQ(shown.clicks, 0);
}

TEST(HelpPicture, pressInsideAndReleaseOutsideIsNoClick) {
    PictureWindow shown;
    QTest::mousePress(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    // The release goes to the same widget but at x = 90, beyond its width of 75, so the position
    // at release has to count, not just the press.
    QTest::mouseRelease(shown.picture, Qt::LeftButton, Qt::NoModifier, {90, 28});
    EXPECT_EQ(shown.clicks, 0);
}

// A failing handler is reported once through the event guard and does not escape the event.
TEST(HelpPicture, failureOfTheHandlerIsReportedOnceAndTheWindowGoesOn) {
    PictureWindow shown;
    // Takes the place of the fixture's counting handler; otherwise the failing click would be
    // counted too and the final count of 1 would not hold.
    testsupport::reconnect(shown.picture, &help::HelpPicture::clicked,
                           [] { throw std::runtime_error("Справка не открылась"); });
    // Set up before the click, since the report is a modal dialog that needs an answer before
    // mouseClick can return.
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 2);
    QTest::mouseClick(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts().value(0), platform::reportText(QStringLiteral("Справка не открылась")));
    EXPECT_TRUE(shown.window->isVisible());

    testsupport::reconnect(shown.picture, &help::HelpPicture::clicked, [&shown] { ++shown.clicks; });
    QTest::mouseClick(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    EXPECT_EQ(shown.clicks, 1);
    // Still 1: the second click ran the new handler without raising another report.
    EXPECT_EQ(answerer.answered(), 1);
}

}  // namespace
