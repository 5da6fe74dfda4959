// Fails the running test when a modal dialog that nothing answers stays open, and closes it, so
// that an unexpected report or input box costs one failure with its title and text, not a hang.
#pragma once

#include <gtest/gtest.h>

#include <QString>

class QWidget;

namespace testsupport {

// How long a modal dialog may stay open before the watchdog takes it for unexpected. The
// answerers of modal_answer.h take theirs within a few milliseconds.
constexpr int UnexpectedDialogMs = 1500;

// The dialog's title and its text (a message box's text, an input box's prompt, or its labels).
QString describeDialog(QWidget* dialog);

// Installed once by the test main: watches for modal dialogs from the start to the end of
// every test, and closes any that is still open when the test ends.
class ModalWatchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace testsupport
