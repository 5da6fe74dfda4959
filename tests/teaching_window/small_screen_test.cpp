// The teaching window on a 1024 x 768 screen (this suite's ctest entry sets it): it opens inside
// the screen, and in every method's layout each control lies inside the window, the start-up
// line's button and the pseudo-code keep the width their texts need.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "teaching_window/pseudo_code_view.h"
#include "window_fixture.h"

namespace {

using session::Methods;
using teaching_window::Method;
using teaching_window::TeachingWindow;
using namespace twtest;

TEST(SmallScreenPlace, TheWindowTakesItsPreferredSizeWhereThereIsRoomAndNeverPassesTheScreen) {
    struct Row {
        const char* name;
        QRect available, expected;
    };
    const Row rows[] = {
        {"large", {0, 0, 1920, 1080}, {30, 30, 1280, 820}},
        {"small", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"narrowButTall", {0, 0, 1024, 1200}, {0, 30, 1024, 820}},
        {"underATopPanel", {0, 28, 1280, 836}, {0, 44, 1280, 820}},
        {"secondScreen", {1920, 0, 1366, 768}, {1950, 0, 1280, 768}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect place = TeachingWindow::screenRect(row.available);
        EXPECT_EQ(place, row.expected);
        EXPECT_TRUE(row.available.contains(place));
    }
}

class SmallScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768))
            << "run with tests/support/small_screen.json";
        window = std::make_unique<TeachingWindow>();
        window->showComputed(square());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<TeachingWindow> window;
};

TEST_F(SmallScreen, TheWindowOpensInsideTheScreen) {
    // The window's own area; a window manager's frame, where there is one, comes on top of it.
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 768);
    EXPECT_GE(window->frameGeometry().left(), 0);
    EXPECT_GE(window->frameGeometry().top(), 0);
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->minimumSizeHint().height(), 768);
}

TEST(SmallScreenStartUp, TheComputeButtonKeepsRoomAroundItsTextBeforeAnyCompute) {
    TeachingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* compute = window.findChild<QPushButton*>("compute");
    ASSERT_NE(compute, nullptr);
    ASSERT_TRUE(compute->isVisible());
    const int text = compute->fontMetrics().horizontalAdvance(compute->text());
    EXPECT_GE(compute->width(), text + 2 * 16) << "at least 16 px either side of «Просчитать результат»";
    const QRect inWindow(compute->mapTo(&window, QPoint(0, 0)), compute->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << describe(inWindow);
}

TEST_F(SmallScreen, EveryControlLiesInsideTheWindowAndKeepsTheWidthOfItsText) {
    const struct {
        const char* name;
        Methods methods;
    } layouts[] = {{"prim", Methods::Prim}, {"kruskal", Methods::Kruskal}, {"both", Methods::Both}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        window->setMethods(layout.methods);
        QApplication::processEvents();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(window.get()) ||
                control->focusPolicy() == Qt::NoFocus)
                continue;
            const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(inWindow))
                << control->objectName().toStdString() << " at " << describe(inWindow);
        }
        for (Method method : {Method::Prim, Method::Kruskal}) {
            teaching_window::MethodPanel* panel = window->panel(method);
            if (!panel->isVisibleTo(window.get()))
                continue;
            auto* code = panel->findChild<teaching_window::PseudoCodeView*>();
            ASSERT_NE(code, nullptr);
            SCOPED_TRACE(code->objectName().toStdString());
            // The longest line is drawn whole: the view is as wide as it asks, and the panel
            // (and so the window) shows all of it.
            EXPECT_GE(code->width(), code->sizeHint().width());
            const QRect inPanel(code->mapTo(panel, QPoint(0, 0)), code->size());
            EXPECT_TRUE(panel->rect().contains(inPanel))
                << describe(inPanel) << " in " << describe(panel->rect());
            const QRect inWindow(code->mapTo(window.get(), QPoint(0, 0)), code->size());
            EXPECT_TRUE(window->rect().contains(inWindow)) << describe(inWindow);
        }
    }
}

}  // namespace
