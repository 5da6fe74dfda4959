// The help picture: the badge at its natural size at the top-left corner, the uncovered strips
// in the window's background, the whole 75 x 65 area taking the click.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "help/help_picture.h"
#include "help/jpeg_decoder.h"
#include "modal_answer.h"
#include "platform/error_report.h"
#include "reconnect.h"

namespace {

const QColor Background(212, 208, 200);
const QPoint PicturePlace(10, 20);

// A window with a distinctive background and the help picture at (10, 20).
struct PictureWindow {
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
    help::HelpPicture hidden;
    EXPECT_FALSE(hidden.decoded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.picture->decoded(); }, 2000));
    EXPECT_EQ(shown.picture->picture().size(), QSize(72, 57));
}

TEST(HelpPicture, pictureIsTheDecodedBadge) {
    help::HelpPicture picture;
    const QImage expected = help::decodeJpeg(help::helpBadgeData());
    EXPECT_EQ(picture.picture(), expected);
    EXPECT_TRUE(picture.decoded());
}

TEST(HelpPicture, paintsTheBadgeUnscaledAtTheTopLeftAndLeavesTheStripsToTheBackground) {
    PictureWindow shown;
    const QImage screen = shown.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage badge = help::decodeJpeg(help::helpBadgeData()).convertToFormat(QImage::Format_RGB32);
    int badgeMismatches = 0, stripMismatches = 0;
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 75; ++x) {
            const QRgb shownPixel = screen.pixel(PicturePlace + QPoint(x, y));
            if (x < 72 && y < 57)
                badgeMismatches += shownPixel != badge.pixel(x, y);
            else
                stripMismatches += shownPixel != Background.rgb();
        }
    EXPECT_EQ(badgeMismatches, 0);
    EXPECT_EQ(stripMismatches, 0);
}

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
    QTest::mouseClick(shown.window.get(), Qt::LeftButton, Qt::NoModifier, PicturePlace + QPoint(76, 30));
    QTest::mouseClick(shown.window.get(), Qt::LeftButton, Qt::NoModifier, PicturePlace + QPoint(30, 66));
    EXPECT_EQ(shown.clicks, 0);
}

TEST(HelpPicture, pressInsideAndReleaseOutsideIsNoClick) {
    PictureWindow shown;
    QTest::mousePress(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    QTest::mouseRelease(shown.picture, Qt::LeftButton, Qt::NoModifier, {90, 28});
    EXPECT_EQ(shown.clicks, 0);
}

// A failing handler is reported once through the event guard and does not escape the event.
TEST(HelpPicture, failureOfTheHandlerIsReportedOnceAndTheWindowGoesOn) {
    PictureWindow shown;
    testsupport::reconnect(shown.picture, &help::HelpPicture::clicked,
                           [] { throw std::runtime_error("Справка не открылась"); });
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 2);
    QTest::mouseClick(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts().value(0), platform::reportText(QStringLiteral("Справка не открылась")));
    EXPECT_TRUE(shown.window->isVisible());

    testsupport::reconnect(shown.picture, &help::HelpPicture::clicked, [&shown] { ++shown.clicks; });
    QTest::mouseClick(shown.picture, Qt::LeftButton, Qt::NoModifier, {36, 28});
    EXPECT_EQ(shown.clicks, 1);
    EXPECT_EQ(answerer.answered(), 1);
}

}  // namespace
