// The teaching window on the smallest screens it meets (this suite runs on a 1024 x 768 screen,
// and again on a 1920 x 1200 one at 200 %, which leaves 960 x 600): it opens inside the available
// area, and in every method's layout, before a compute and after one of four or ten vertices,
// each control shows whole: no button, field, list or slider is cut by the window, and where the
// pictures and the column scroll, each shows whole once scrolled to; the rows above and the
// stepper stay in view.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include "teaching_window/matrix_view.h"
#include "window_fixture.h"

namespace {

using namespace twtest;
using teaching_window::TeachingWindow;

graph::GraphState complete10() {
    graph::GraphState state = graphOf(10, {});
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            state.WeightMatrix[a][b] = state.WeightMatrix[b][a] = (a * b) % 97 - 20;
    return state;
}

class SmallScreenFits : public ::testing::Test {
protected:
    void SetUp() override {
        available = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_LE(available.width(), 1024) << "run on a small screen";
        window = std::make_unique<TeachingWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Fitted once the platform has told the frame and the window's events have gone quiet.
        (void)QTest::qWaitFor([&] { return available.contains(window->frameGeometry()); }, 2000);
    }

    // Every control that takes the focus, as far as it shows.
    void expectEveryControlWhole(const char* when) {
        // Laid out as shown: a scroll bar that comes or goes lays the area out once more.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << when << ": " << describe(window->frameGeometry());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(window.get()) ||
                control->focusPolicy() == Qt::NoFocus)
                continue;
            // The matrix's own cells may scroll; the matrix itself shows.
            if (control != window->matrix() && window->matrix()->isAncestorOf(control))
                continue;
            if (qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue;
            // In the scrolling middle, a control lies whole in the scrolled area and is no larger
            // than its view, so scrolling shows it whole; elsewhere it shows whole at once.
            auto* middle = window->findChild<QScrollArea*>("middle");
            if (middle && middle->isAncestorOf(control)) {
                const QRect inArea(control->mapTo(middle->widget(), QPoint(0, 0)), control->size());
                EXPECT_TRUE(middle->widget()->rect().contains(inArea))
                    << when << ": " << control->objectName().toStdString() << " at " << describe(inArea);
                EXPECT_LE(control->height(), middle->viewport()->height())
                    << control->objectName().toStdString();
                EXPECT_LE(control->width(), middle->viewport()->width())
                    << control->objectName().toStdString();
                // Not cut by its own parents inside the area.
                QRect clipped = control->rect();
                for (QWidget* w = control; w != middle->widget(); w = w->parentWidget())
                    clipped &=
                        QRect(control->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
                EXPECT_EQ(clipped, control->rect())
                    << when << ": " << control->objectName().toStdString() << " cut to " << describe(clipped);
                continue;
            }
            EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect())
                << when << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " shows "
                << describe(control->visibleRegion().boundingRect()) << " of " << describe(control->rect());
        }
    }

    QRect available;
    std::unique_ptr<TeachingWindow> window;
};

TEST_F(SmallScreenFits, TheWindowOpensInsideTheAvailableArea) {
    EXPECT_TRUE(available.contains(window->frameGeometry())) << describe(window->frameGeometry());
    EXPECT_LE(window->minimumSizeHint().width(), available.width());
    EXPECT_LE(window->minimumSizeHint().height(), available.height());
}

TEST_F(SmallScreenFits, EveryControlShowsWholeInEveryLayout) {
    expectEveryControlWhole("before a compute");
    const struct {
        const char* name;
        graph::GraphState graph;
    } graphs[] = {{"square", square()}, {"complete10", complete10()}};
    const struct {
        const char* name;
        session::Methods methods;
    } layouts[] = {{"prim", session::Methods::Prim},
                   {"kruskal", session::Methods::Kruskal},
                   {"both", session::Methods::Both}};
    for (const auto& graph : graphs)
        for (const auto& layout : layouts) {
            SCOPED_TRACE(testing::Message() << graph.name << ", " << layout.name);
            window->setMethods(layout.methods);
            window->showComputed(graph.graph);
            window->selectEdge(EdgeKey{1, 2});
            window->stepper()->toEnd();
            expectEveryControlWhole("at the end");
        }
}

}  // namespace
