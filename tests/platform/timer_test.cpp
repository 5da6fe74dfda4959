/*
 * Runs the platform timer against a real event loop: apart from the first test, a handler on
 * timeout counts ticks while QTest's waiting calls process events. Expected ticks are awaited with
 * a deadline far longer than the interval, and a further fixed wait then shows that no extra tick
 * follows. The last test has a modal answerer running beforehand, since the failing handler's
 * error is shown in a dialog.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "modal_answer.h"
#include "platform/timer.h"

using platform::Timer;

// Timing margins are generous: the machine may be busy building while the tests run.

TEST(Timer, StartsDisarmedWithItsInterval) {
    Timer timer(nullptr, 100);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 100);
}

TEST(Timer, AnArmedTimerKeepsTickingUntilDisarmed) {
    Timer timer(nullptr, 30);
    int ticks = 0;
    QObject::connect(&timer, &Timer::timeout, &timer, [&] { ++ticks; });
    timer.setEnabled(true);
    EXPECT_TRUE(timer.enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    timer.setEnabled(false);
    EXPECT_FALSE(timer.enabled());
    const int seen = ticks;
    QTest::qWait(200);
    EXPECT_EQ(ticks, seen);
}

TEST(Timer, ArmingAnArmedTimerKeepsTheDueTick) {
    // Re-armed every 40 ms, a timer that restarted its interval would never reach 300 ms.
    Timer timer(nullptr, 300);
    int ticks = 0;
    QObject::connect(&timer, &Timer::timeout, &timer, [&] { ++ticks; });
    timer.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    while (ticks == 0 && clock.elapsed() < 3000) {
        QTest::qWait(40);
        timer.setEnabled(true);
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(Timer, DisarmingDropsThePendingTick) {
    Timer timer(nullptr, 50);
    int ticks = 0;
    QObject::connect(&timer, &Timer::timeout, &timer, [&] { ++ticks; });
    timer.setEnabled(true);
    // No events are processed between arming and disarming, so a tick left pending could only show
    // up in the 300 ms wait, six intervals long.
    timer.setEnabled(false);
    QTest::qWait(300);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, AHandlerThatDisarmsRunsOncePerArming) {
    Timer timer(nullptr, 20);
    int ticks = 0;
    QObject::connect(&timer, &Timer::timeout, &timer, [&] {
        ++ticks;
        timer.setEnabled(false);
    });
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, AFailingTickIsReportedOnceAndTheLoopGoesOn) {
    QWidget window;
    auto* timer = new Timer(&window, 20);
    int ticks = 0;
    QObject::connect(timer, &Timer::timeout, timer, [&] {
        ++ticks;
        // Must come before the throw, which leaves the handler; still armed, the timer would tick
        // and fail again every 20 ms.
        timer->setEnabled(false);
        throw std::runtime_error("tick failed");
    });
    // Up to five dialogs would be answered, so a repeated report raises the count instead of
    // leaving a dialog open.
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 5);
    timer->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.answered() == 1; }, 5000));
    bool later = false;
    // Runs only if the event loop still dispatches after the exception.
    QTimer::singleShot(0, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 2000));
    QTest::qWait(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts(), QStringList{QStringLiteral("tick failed.")});
}
