/*
 * Checks that a job given to app::runAfterFirstPaint runs once, after the first paint of its own
 * window, and not at all if that window is destroyed unpainted. A child widget counts its paints
 * and the job copies that count when it runs, so the order of the two can be read afterwards.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/after_first_paint.h"

namespace {

// The job is queued from a paint, so two passes of the event loop would run one that was due.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A child that counts its paints, so a job can tell whether the window was painted before it.
class CountingChild : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

struct Window {
    QWidget window;
    CountingChild* child = new CountingChild(&window);
    int runs = 0;
    // Stays -1 until the job runs, which keeps that apart from 0, a job that ran before the child
    // had painted.
    int paintsSeenByJob = -1;

    Window() {
        window.resize(200, 100);
        child->setGeometry(10, 10, 50, 30);
        app::runAfterFirstPaint(&window, [this] {
            ++runs;
            paintsSeenByJob = child->paints;
        });
    }
};

}  // namespace

TEST(AfterFirstPaint, RunsOnceAfterTheWindowHasPaintedAndNotBefore) {
    Window w;
    settle();
    EXPECT_EQ(w.runs, 0) << "ran before the window was shown";

    w.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.runs > 0; }));
    EXPECT_EQ(w.runs, 1);
    EXPECT_GE(w.paintsSeenByJob, 1) << "ran before the window's first paint";

    // repaint() paints at once and update() only queues a paint, so a later paint is provoked in
    // both ways.
    w.child->repaint();
    w.window.update();
    settle();
    EXPECT_EQ(w.runs, 1) << "ran again on a later paint";
}

TEST(AfterFirstPaint, AnotherWindowsPaintDoesNotCount) {
    Window w;
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    settle();
    EXPECT_EQ(w.runs, 0);
    w.window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.runs == 1; }));
}

TEST(AfterFirstPaint, AWindowThatGoesUnpaintedRunsNothing) {
    int runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        app::runAfterFirstPaint(window.get(), [&runs] { ++runs; });
    }
    // A real paint elsewhere, after the first window is gone, gives a job left waiting its chance
    // to show up in the count.
    QWidget later;
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    later.repaint();
    settle();
    EXPECT_EQ(runs, 0);
}
