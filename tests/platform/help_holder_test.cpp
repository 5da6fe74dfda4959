/*
 * Checks a tiny widget that emits activated when the focus comes in, by Tab, click or setFocus,
 * and again on a click or Enter while it has the focus. Each test builds a HolderWindow and needs
 * show() to succeed first, because the focus moves only in an active window; then it compares the
 * count of activations. The last test puts a throwing slot in place of the counting one.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "modal_answer.h"
#include "platform/help_holder.h"
#include "reconnect.h"
#include "shown_window.h"

using platform::HelpHolder;

namespace {

// A compute button followed by the 9 x 1 holder in the tab order, as in the window.
struct HolderWindow {
    // Declared first because the button and the holder take it as their parent while they are
    // being initialised; it also deletes them. Creating the button before the holder sets their
    // tab order.
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("compute"), &window);
    HelpHolder* holder = new HelpHolder(&window);
    int activations = 0;

    HolderWindow() {
        window.resize(300, 200);
        button->setGeometry(10, 10, 100, 30);
        holder->setGeometry(20, 60, 9, 1);
        QObject::connect(holder, &HelpHolder::activated, holder, [this] { ++activations; });
    }
    // Leaves the focus on the button, so the first move into the holder is the one the test makes.
    // False means the window did not become active or the button did not get the focus.
    bool show() {
        if (!platformtest::showActive(window))
            return false;
        button->setFocus();
        return button->hasFocus();
    }
};

}  // namespace

TEST(HelpHolder, TakesTheFocusByTabAndByClick) {
    HolderWindow w;
    ASSERT_TRUE(w.show());
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.holder) << "Tab from the button moves into the holder";
    // Only these two widgets take the focus, so Tab from the last wraps round to the first.
    QTest::keyClick(w.holder, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.button) << "and on out of it";
    // The holder is one pixel high, so 0 is the only y inside it.
    QTest::mouseClick(w.holder, Qt::LeftButton, {}, QPoint(4, 0));
    EXPECT_EQ(QApplication::focusWidget(), w.holder) << "a click on its 9 x 1 area focuses it";
}

TEST(HelpHolder, ActivatesWhenTabMovesTheFocusIn) {
    HolderWindow w;
    ASSERT_TRUE(w.show());
    EXPECT_EQ(w.activations, 0);
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_TRUE(w.holder->hasFocus());
    EXPECT_EQ(w.activations, 1);
}

TEST(HelpHolder, ActivatesWhenTheProgramMovesTheFocusIn) {
    HolderWindow w;
    ASSERT_TRUE(w.show());
    w.holder->setFocus();
    EXPECT_EQ(w.activations, 1);
    // Setting the focus where it already is sends no focus-in event, so the count stays at 1.
    w.holder->setFocus();
    EXPECT_EQ(w.activations, 1) << "no focus moved";
}

TEST(HelpHolder, AClickActivatesOnceAndAgainWhileFocused) {
    HolderWindow w;
    ASSERT_TRUE(w.show());
    QTest::mouseClick(w.holder, Qt::LeftButton, {}, QPoint(4, 0));
    EXPECT_TRUE(w.holder->hasFocus());
    // The press both moves the focus in and is a click, yet the two together must count once.
    EXPECT_EQ(w.activations, 1);
    QApplication::processEvents();
    QTest::mouseClick(w.holder, Qt::LeftButton, {}, QPoint(4, 0));
    EXPECT_EQ(w.activations, 2);
}

TEST(HelpHolder, EnterAndReturnActivateWhileFocused) {
    HolderWindow w;
    ASSERT_TRUE(w.show());
    w.holder->setFocus();
    ASSERT_EQ(w.activations, 1);
    QTest::keyClick(w.holder, Qt::Key_Return);
    QTest::keyClick(w.holder, Qt::Key_Enter, Qt::KeypadModifier);
    // One from the focus, one from Return and one from the keypad's Enter.
    EXPECT_EQ(w.activations, 3);
    QTest::keyClick(w.holder, Qt::Key_A);
    EXPECT_EQ(w.activations, 3);
}

TEST(HelpHolder, AFailedActivationIsReportedOnceAndTheReturningFocusOpensNothing) {
    HolderWindow w;
    // Replaces the slot connected in the constructor, so this one has to count for itself before
    // it throws.
    testsupport::reconnect(w.holder, &HelpHolder::activated, [&] {
        ++w.activations;
        throw std::runtime_error("OLE error 80004005");
    });
    ASSERT_TRUE(w.show());
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 3);
    // Returns only after the report has been answered. The box took the focus from the holder, so
    // closing it brings a second focus-in, which must not activate again or the report would keep
    // reopening.
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_EQ(answerer.answered(), 1);
    // The offscreen platform leaves no window active after a dialog; a desktop gives the
    // activation back to the window, and with it the focus to the holder.
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.holder->hasFocus(); }, 2000));
    // The holder activates inside its focus-in event, so by now it would have done so.
    EXPECT_EQ(w.activations, 1);
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts(), QStringList{QStringLiteral("OLE error 80004005.")});
}
