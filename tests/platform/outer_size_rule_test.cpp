// When the outer-size keeper sets the client size, replayed in the orders a window manager
// reports a restored window: its moves and resizes, then its frame, sometimes late.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <ostream>
#include <vector>

#include "platform/outer_size_rule.h"

using platform::KeeperStep;
using platform::LookReason;
using platform::OuterSizeRule;
using platform::WindowLook;

namespace platform {

// The value indexes the list, so the list has to keep the order and length of the enum. It sits in
// the enum's namespace, where gtest's lookup for printers finds it.
void PrintTo(KeeperStep step, std::ostream* out) {
    static const char* const names[] = {"Wait", "Settle", "Apply", "Finish"};
    *out << names[static_cast<int>(step)];
}

}  // namespace platform

namespace {

const QSize Outer{1024, 768};
// A manager draws no side borders and no bottom handle around a maximized window.
const QMargins MaximizedFrame{0, 23, 0, 0};
// Takes 1 + 1 px off the width and 23 + 6 px off the height, so an outer 1024x768 leaves a client
// of 1022x739.
const QMargins NormalFrame{1, 23, 1, 6};
// Takes 3 + 3 px off the width and the same 29 px off the height, leaving 1018x739, so only the
// width tells it from NormalFrame.
const QMargins WiderFrame{3, 23, 3, 6};

// One report to the rule: why it is asked and what the window looks like then, followed by the
// expected answer.
struct Look {
    LookReason reason;
    bool normal;
    QMargins frame;
    QSize client;
    KeeperStep step;
    QSize setClient;  // the client size to set, where the step is Apply
};

// The looks go to one rule in order, so an expected step can depend on the looks before it.
struct Case {
    const char* name;
    std::vector<Look> looks;
};

// In frameReportedBeforeTheSetSizeArrived the first Apply asks for 1024x745, which is 768 less the
// 23 px title. The new frame arrives while the client is still 1024x768, so the rule waits. Only
// when 1024x745 is reported does it ask for 1022x739. The last case differs: 800x600 is not the
// size that was set, so the rule finishes.
const Case Cases[] = {
    {"firstShowInTheNormalState",
     {{LookReason::FirstShow, true, NormalFrame, {1024, 768}, KeeperStep::Apply, {1022, 739}},
      {LookReason::Resize, true, NormalFrame, {1022, 739}, KeeperStep::Wait, {}}}},
    {"maximizedWaitsForTheRestore",
     {{LookReason::FirstShow, false, MaximizedFrame, {1024, 768}, KeeperStep::Wait, {}},
      {LookReason::Resize, false, MaximizedFrame, {1920, 1057}, KeeperStep::Wait, {}},
      {LookReason::FrameReport, false, MaximizedFrame, {1920, 1057}, KeeperStep::Wait, {}}}},
    {"restoreSettlesBeforeTheSizeIsSet",
     {{LookReason::Change, true, NormalFrame, {1920, 1057}, KeeperStep::Settle, {}},
      {LookReason::Resize, true, NormalFrame, {1024, 768}, KeeperStep::Settle, {}},
      {LookReason::Change, true, NormalFrame, {1024, 768}, KeeperStep::Settle, {}},
      {LookReason::Settled, true, NormalFrame, {1024, 768}, KeeperStep::Apply, {1022, 739}},
      {LookReason::Resize, true, NormalFrame, {1022, 739}, KeeperStep::Wait, {}},
      {LookReason::FrameReport, true, NormalFrame, {1022, 739}, KeeperStep::Wait, {}}}},
    {"restoredFrameReportedAfterTheSizeWasSet",
     {{LookReason::Change, true, MaximizedFrame, {1024, 768}, KeeperStep::Settle, {}},
      {LookReason::Settled, true, MaximizedFrame, {1024, 768}, KeeperStep::Apply, {1024, 745}},
      {LookReason::Resize, true, MaximizedFrame, {1024, 745}, KeeperStep::Wait, {}},
      {LookReason::FrameReport, true, NormalFrame, {1024, 745}, KeeperStep::Apply, {1022, 739}},
      {LookReason::Resize, true, NormalFrame, {1022, 739}, KeeperStep::Wait, {}}}},
    {"frameReportedBeforeTheSetSizeArrived",
     {{LookReason::Settled, true, MaximizedFrame, {1024, 768}, KeeperStep::Apply, {1024, 745}},
      {LookReason::FrameReport, true, NormalFrame, {1024, 768}, KeeperStep::Wait, {}},
      {LookReason::Resize, true, NormalFrame, {1024, 745}, KeeperStep::Apply, {1022, 739}}}},
    {"outerSizeHoldingAlreadyIsKeptForANewFrame",
     {{LookReason::Change, true, NormalFrame, {1022, 739}, KeeperStep::Wait, {}},
      {LookReason::FrameReport, true, WiderFrame, {1022, 739}, KeeperStep::Apply, {1018, 739}}}},
    {"aResizeToAnotherSizeIsTheUsers",
     {{LookReason::FirstShow, true, NormalFrame, {1024, 768}, KeeperStep::Apply, {1022, 739}},
      {LookReason::Resize, true, NormalFrame, {800, 600}, KeeperStep::Finish, {}}}},
};

// A rule is made per case, so nothing remembered from one sequence reaches the next.
TEST(OuterSizeRule, SetsTheClientSizeForTheFrameTheWindowReports) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        OuterSizeRule rule(Outer);
        for (size_t i = 0; i < c.looks.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "look " << i);
            const Look& look = c.looks[i];
            const KeeperStep step = rule.look(look.reason, WindowLook{look.normal, look.frame, look.client});
            EXPECT_EQ(step, look.step);
            // The size is compared only where both steps are Apply; a differing step has already
            // failed above, and other steps have no size to expect.
            if (step == KeeperStep::Apply && look.step == KeeperStep::Apply) {
                EXPECT_EQ(rule.client(), look.setClient);
            }
        }
    }
}

}  // namespace
