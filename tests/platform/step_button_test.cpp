/*
 * Checks a button without any widget behind it, whose click is made by code and runs the connected
 * handler. It keeps a name, a rectangle and a visibility flag as plain values. Clicks are plain
 * calls, so the tests need no window and no event loop and can read the result on the next line. A
 * handler may click another button, and what it throws travels back through both clicks.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QWidget>
#include <stdexcept>
#include <type_traits>

#include "platform/step_button.h"

using platform::StepButton;

static_assert(!std::is_base_of_v<QWidget, StepButton>, "a step button is nothing a user can reach");

TEST(StepButton, KeepsItsNameLayoutAndVisibility) {
    QObject owner;
    // The owner deletes the button as its QObject parent. The parent link and the object name are
    // what findChild uses below.
    auto* button = new StepButton(&owner, QStringLiteral("SpeedButton8"), QRect(155, 283, 2, 2), false);
    EXPECT_EQ(button->parent(), &owner);
    EXPECT_EQ(owner.findChild<StepButton*>(QStringLiteral("SpeedButton8")), button);
    EXPECT_EQ(button->geometry(), QRect(155, 283, 2, 2));
    EXPECT_FALSE(button->isVisible());
    StepButton shown(nullptr, QStringLiteral("SpeedButton1"), QRect(64, 539, 1, 2), true);
    EXPECT_TRUE(shown.isVisible());
}

TEST(StepButton, ClickRunsTheHandlerAtOnceEveryTime) {
    StepButton button(nullptr, QStringLiteral("SpeedButton3"), QRect(119, 539, 1, 11), true);
    int runs = 0;
    QObject::connect(&button, &StepButton::clicked, &button, [&] { ++runs; });
    // The count is read directly after the call; a queued handler would still leave it at 0.
    button.click();
    EXPECT_EQ(runs, 1);
    button.click();
    EXPECT_EQ(runs, 2);
}

// The outer handler records 1 and clicks the inner button, which records 2 and throws. The
// exception leaves the outer handler before it reaches 3, so the order ends as {1, 2}.
TEST(StepButton, StepsNestAndExceptionsReachTheCaller) {
    StepButton inner(nullptr, QStringLiteral("SpeedButton4"), QRect(), false);
    StepButton outer(nullptr, QStringLiteral("SpeedButton3"), QRect(), true);
    std::vector<int> order;
    QObject::connect(&inner, &StepButton::clicked, &inner, [&] {
        order.push_back(2);
        throw std::runtime_error("inner failed");
    });
    QObject::connect(&outer, &StepButton::clicked, &outer, [&] {
        order.push_back(1);
        inner.click();
        order.push_back(3);
    });
    EXPECT_THROW(
        {
            try {
                outer.click();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "inner failed");
                // Thrown again so that EXPECT_THROW, which sees only what leaves the block, can
                // check the type after the message was checked here.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(StepButton, ClickWithoutHandlerDoesNothing) {
    StepButton button(nullptr, QStringLiteral("SpeedButton5"), QRect(), true);
    EXPECT_NO_THROW(button.click());
}
