// The stepper's keys wherever the focus is in the teaching window, except in a text or number
// field and in the matrix, whose arrows pick an edge; and the picture holding the focus on every
// opening, after the window was closed with the focus elsewhere.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "teaching_window/matrix_view.h"
#include "window_fixture.h"

namespace {

using namespace twtest;

class Keys : public WindowFixture {
protected:
    QWidget* named(const char* name) const {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A key pressed where the focus is, as the keyboard delivers it.
    void pressAt(QWidget* widget, Qt::Key key) {
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClick(QApplication::focusWidget(), key);
    }
};

TEST_F(Keys, TheStepperKeysStepFromEveryControlButTheFieldsAndTheMatrix) {
    const struct {
        const char* name;
        bool steps;
    } rows[] = {
        {"picturePrim", true}, {"explanationPrim", true}, {"whatIf", true},  {"methods", true},
        {"mainLayout", true},  {"savePicture", true},     {"step", true},    {"timeline", true},
        {"speed", true},       {"start", false},          {"weight", false}, {"summary", false},
        {"matrix", false},
    };
    window->showComputed(square());
    window->selectEdge(EdgeKey{1, 2});  // so that the weight field takes the focus
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->stepper()->setPosition(1);
        pressAt(named(row.name), Qt::Key_Right);
        EXPECT_EQ(position(), row.steps ? 2 : 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        EXPECT_EQ(position(), row.steps ? window->stepper()->last() : 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        EXPECT_EQ(position(), row.steps ? 0 : 1);
    }
    EXPECT_EQ(window->session()->methods(), session::Methods::Prim) << "the method list kept its item";
}

TEST_F(Keys, TheMatrixArrowsMoveThePickAndSpacePressesTheFocusedButton) {
    window->showComputed(square());
    window->selectEdge(EdgeKey{1, 2});
    window->stepper()->setPosition(1);
    pressAt(window->matrix(), Qt::Key_Right);
    EXPECT_EQ(window->selectedEdge(), (EdgeKey{1, 3})) << "the next cell of row 1";
    EXPECT_EQ(position(), 1);
    // Space on a button presses it; on the picture it plays.
    pressAt(named("toEnd"), Qt::Key_Space);
    EXPECT_EQ(position(), window->stepper()->last());
    EXPECT_FALSE(window->stepper()->isPlaying());
    pressAt(named("picturePrim"), Qt::Key_Space);
    EXPECT_TRUE(window->stepper()->isPlaying());
    pressAt(named("explanationPrim"), Qt::Key_Space);
    EXPECT_FALSE(window->stepper()->isPlaying());
}

TEST_F(Keys, AfterClosingWithTheFocusElsewhereTheNextOpeningFocusesThePicture) {
    window->showComputed(triangle());
    for (const char* elsewhere : {"explanationPrim", "summary", "copyProtocol"}) {
        SCOPED_TRACE(elsewhere);
        named(elsewhere)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(window->isVisible());
        window->stepper()->toStart();
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(QApplication::focusWidget(), canvas());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(position(), 1);
    }
}

}  // namespace
