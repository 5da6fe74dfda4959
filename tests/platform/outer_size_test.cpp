// The window's size counts its frame: the outer size holds once the platform reports a frame,
// in the normal state and after a restore from maximized, and later user sizes are left alone.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/outer_size.h"
#include "shown_window.h"

using platform::clientSizeFor;
using platform::setOuterSize;

namespace {

const QSize Outer{640, 480};

// The offscreen platform reports a frame around top-level windows, as a window manager does.
QMargins frameOf(QWidget& window) {
    // A widget has no window handle until its native window is created. Null margins stand for
    // that, and the showing test rejects them before it relies on a frame.
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// Compares the whole state, so a window that is maximized and also carries another state flag does
// not match.
bool waitForState(QWidget& window, Qt::WindowStates state) {
    return QTest::qWaitFor([&] { return window.windowState() == state; });
}

}  // namespace

// In titleBar the width loses 1 + 3 and the height 29 + 5, which gives 1020x734. In the last row
// 1024 - 1200 and 768 - 1000 are negative, and the result stops at 1x1.
TEST(ClientSizeFor, TakesTheFrameOffBothSides) {
    const struct {
        const char* name;
        QMargins frame;
        QSize client;
    } rows[] = {
        {"noFrame", {0, 0, 0, 0}, {1024, 768}},
        {"evenFrame", {2, 2, 2, 2}, {1020, 764}},
        {"titleBar", {1, 29, 3, 5}, {1020, 734}},
        {"frameLargerThanTheWindow", {600, 500, 600, 500}, {1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(clientSizeFor({1024, 768}, row.frame), row.client);
    }
}

// The size is asked for before a frame is known, so the test polls until the outer size holds. It
// then checks the client size against the frame actually reported.
TEST(OuterSize, SetBeforeShowingHoldsWithTheFrameOnceShown) {
    QWidget window;
    setOuterSize(&window, Outer);
    ASSERT_TRUE(platformtest::showActive(window));
    ASSERT_FALSE(frameOf(window).isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().size() == Outer; }));
    EXPECT_EQ(window.frameGeometry().size(), Outer);
    EXPECT_EQ(window.size(), clientSizeFor(Outer, frameOf(window)));
}

// The window already has its frame here, so the size is expected directly after the call, with no
// event processing between.
TEST(OuterSize, SetWhileShownTakesTheFrameAtOnce) {
    QWidget window;
    window.resize(300, 200);
    ASSERT_TRUE(platformtest::showActive(window));
    setOuterSize(&window, Outer);
    EXPECT_EQ(window.frameGeometry().size(), Outer);
}

// The size is requested first and the window maximized before it is ever shown normally, so the
// request has to outlast the maximized state.
TEST(OuterSize, MaximizedWindowGetsItWhenRestored) {
    QWidget window;
    setOuterSize(&window, Outer);
    window.showMaximized();
    ASSERT_TRUE(waitForState(window, Qt::WindowMaximized));
    EXPECT_NE(window.frameGeometry().size(), Outer) << "maximized, the window fills the screen";
    window.showNormal();
    ASSERT_TRUE(waitForState(window, Qt::WindowNoState));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().size() == Outer; }));
    EXPECT_EQ(window.frameGeometry().size(), Outer);
}

// The outer size must hold before the resize; otherwise 500x300 could be overwritten by the first
// application rather than by a wrong second one after the restore.
TEST(OuterSize, OnceAppliedTheUsersSizeStays) {
    QWidget window;
    setOuterSize(&window, Outer);
    ASSERT_TRUE(platformtest::showActive(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().size() == Outer; }));
    window.resize(500, 300);
    window.showMaximized();
    ASSERT_TRUE(waitForState(window, Qt::WindowMaximized));
    window.showNormal();
    ASSERT_TRUE(waitForState(window, Qt::WindowNoState));
    // There is no event to wait for when nothing should happen, so late reports get a short time
    // to do their damage before the size is checked.
    QTest::qWait(20);
    EXPECT_EQ(window.size(), QSize(500, 300));
}
