// The window after start-up: state, grids, pictures, focus, and every control's place and texts.
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include "form_fixture.h"
#include "help/help_picture.h"
#include "platform/help_holder.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"
#include "ui/wrapping_check_box.h"

namespace {

using uitest::FormFixture;

// Checks a freshly built window against fixed expectations: the graph state and grids, fonts and
// frame, the place and texts of the controls, the Tab order, the scroll bars and the effect of
// activation. The tests take the window the fixture has made, except for three that destroy it and
// build another to watch construction or the first show themselves. Changes that pass through the
// window system are waited for with qWaitFor, since they arrive as events. This helper compares
// colours without their alpha byte and stops at the first pixel that differs.
bool allPixels(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
    return true;
}

TEST_F(FormFixture, StartsWithFourVerticesAndDashesInTheWeightGrid) {
    const graph::GraphState& state = form->graphState();
    EXPECT_EQ(state.NodeCount, 4);
    EXPECT_EQ(state.PlaceIndex, 1);
    // The whole matrices are checked up to MaxNodes, not just the four vertices in use. The
    // weights are still 0 here although the grid already shows dashes.
    for (int i = 1; i <= graph::MaxNodes; ++i)
        for (int j = 1; j <= graph::MaxNodes; ++j) {
            EXPECT_EQ(state.TreeMatrix[i][j], 0);
            EXPECT_EQ(state.WeightMatrix[i][j], 0) << "only a load fills the weights";
        }
    EXPECT_EQ(form->Edit1->text(), "4");

    for (platform::StringGrid* grid : {form->sg, form->sr}) {
        // Four vertices plus one heading column and one heading row make 5. cells() takes the
        // column first, so (k, 0) is a column heading and (0, k) a row heading.
        EXPECT_EQ(grid->colCount(), 5);
        EXPECT_EQ(grid->rowCount(), 5);
        EXPECT_EQ(grid->cells(0, 0), "");
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(grid->cells(k, 0), QString::number(k));
            EXPECT_EQ(grid->cells(0, k), QString::number(k));
        }
    }
    // 16 is the 4 by 4 cells without the headings. The result grid holds empty texts, not dashes,
    // until something is computed.
    EXPECT_EQ(cells(form->sg, 4), QStringList(16, "-"));
    EXPECT_EQ(cells(form->sr, 4), QStringList(16, ""));

    EXPECT_TRUE(allPixels(form->Image1->bitmap(), qRgb(255, 255, 255)));
    EXPECT_TRUE(allPixels(form->Image2->bitmap(), qRgb(255, 255, 255)));
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->Timer2->interval(), 100);
    EXPECT_EQ(QApplication::focusWidget(), form->sg);
    // The model's indexes leave out the headings: column 0, row 0 of the model is the grid's cell
    // (1, 1).
    EXPECT_EQ(form->sg->currentIndex().column(), 0);
    EXPECT_EQ(form->sg->currentIndex().row(), 0);
}

TEST_F(FormFixture, WindowHasItsCaptionSizeAndNavyFont) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Поиск минимального остова.Алгоритм Краскала."));
    EXPECT_EQ(form->font().pixelSize(), 13);
    // QFontInfo reports the font actually matched, not the one asked for, so this fails on a
    // machine that would substitute another family.
    EXPECT_EQ(QFontInfo(form->font()).family(), "Liberation Sans");
    EXPECT_EQ(form->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form->Button1->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    // 1024 x 768 is the window with its frame; the offscreen platform reports a frame.
    ASSERT_FALSE(form->windowHandle()->frameMargins().isNull());
    EXPECT_EQ(form->frameGeometry().size(), QSize(1024, 768));
    // pos() of a window counts its frame, as frameGeometry() does, so both expectations speak of
    // the same outer rectangle.
    EXPECT_EQ(form->pos(), QPoint(126, 80));
}

// The window's font stands in for the application's while the count box is made; other windows
// (the reports, the input box, the help) keep the application's own font.
TEST_F(FormFixture, BuildingTheWindowLeavesTheApplicationFont) {
    // The fixture's window goes first, so that the font is read with no form alive and the
    // construction below is the only thing between the two readings.
    form.reset();
    const QFont before = QGuiApplication::font();
    // If the application already used the window's family, a font left behind by the constructor
    // could go unnoticed.
    ASSERT_NE(QFontInfo(before).family(), "Liberation Sans");
    form = std::make_unique<ui::TForm1>();
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_EQ(form->Edit1->font(), form->font());
    // Made after the form, so it picks up whatever application font the constructor left in force.
    QLineEdit elsewhere;
    EXPECT_EQ(elsewhere.font(), before);
    EXPECT_EQ(QFontInfo(elsewhere.font()).family(), QFontInfo(before).family());
}

TEST_F(FormFixture, ShownMaximizedItRestoresTo1024By768WithItsFrame) {
    form.reset();
    form = std::make_unique<ui::TForm1>();
    form->setExchangeDirectory(folder());
    form->showMaximized();
    // Waiting for the dash as well as the maximized state makes sure that the first fill of the
    // weight grid is over before the window is restored.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isMaximized() && form->sg->cells(1, 1) == "-"; }));
    form->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->frameGeometry().size() == QSize(1024, 768); }));
    // Repeats the awaited condition because a wait that times out reports just false, while this
    // comparison prints the size reached.
    EXPECT_EQ(form->frameGeometry().size(), QSize(1024, 768));
}

TEST_F(FormFixture, FirstShowAsksForActivationWithoutAnyCall) {
    // As the program starts it: shown maximized, nobody activates it; the start-up fill and
    // the focus in the weight grid at (1, 1) still come.
    form.reset();
    // No activateWindow() follows in this test; a call to it would hide a window that fails to ask
    // for activation when shown.
    form = std::make_unique<ui::TForm1>();
    form->setExchangeDirectory(folder());
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->sg->cells(4, 4) == "-"; }));
    EXPECT_EQ(cells(form->sg, 4), QStringList(16, "-"));
    EXPECT_EQ(QApplication::focusWidget(), form->sg);
    EXPECT_EQ(form->sg->currentIndex(), form->sg->model()->index(0, 0));
}

// One expected control. The name is the object name by which findChild() looks it up, the bounds
// are relative to the parent widget, and the texts are UTF-8 that the test decodes before
// comparing. A control without text or hint has "" and not a null pointer.
struct ControlRow {
    const char* name;
    QRect bounds;
    const char* text;
    const char* hint;
    Qt::CursorShape cursor;
    const char* spokenName;  // what a screen reader announces
};

// Every visible control: its place, text, hint, cursor and the name a screen reader says.
const ControlRow controlRows[] = {
    {"Label1", {9, 9, 67, 16}, "Узлов ----->", "", Qt::ArrowCursor, "Узлов ----->"},
    {"Edit1",
     {118, 3, 103, 24},
     "4",
     "Введите количество строк и столбцов матрицы",
     Qt::IBeamCursor,
     "Введите количество строк и столбцов матрицы"},
    {"SpeedButton6", {229, 3, 26, 26}, "OK", "", Qt::PointingHandCursor, "OK"},
    {"Label3", {9, 30, 38, 16}, "Дано :", "", Qt::ArrowCursor, "Дано :"},
    {"sg",
     {7, 46, 259, 229},
     "",
     "Введите сюда занчения, обозначающие вес ребер графа",
     Qt::ArrowCursor,
     "Введите сюда занчения, обозначающие вес ребер графа"},
    {"Label2", {9, 274, 68, 16}, "Результат :", "", Qt::ArrowCursor, "Результат :"},
    {"sr",
     {7, 293, 259, 229},
     "",
     "Вывод подграфа в виде матрицы",
     Qt::ArrowCursor,
     "Вывод подграфа в виде матрицы"},
    {"CheckBox1",
     {9, 530, 200, 64},
     "Произвольное расположение вершин графа на рисунке",
     "",
     Qt::ArrowCursor,
     "Произвольное расположение вершин графа на рисунке"},
    {"Image1", {274, 9, 568, 285}, "", "Схема исходного графа", Qt::ArrowCursor, "Схема исходного графа"},
    {"Image2",
     {274, 297, 568, 285},
     "",
     "Схема полученного подграфа",
     Qt::ArrowCursor,
     "Схема полученного подграфа"},
    {"Image3", {859, 37, 75, 65}, "", "Получение справки", Qt::PointingHandCursor, "Получение справки"},
    {"Button1",
     {393, 594, 202, 47},
     "Просчитать результат",
     "Нажмите для вывода графов на экран",
     Qt::PointingHandCursor,
     "Просчитать результат"},
    {"OleContainer1", {202, 558, 9, 1}, "", "", Qt::ArrowCursor, "Справка"},
};

QString textOf(QWidget* widget) {
    // The check box comes first and answers with caption(), so the general button case below never
    // speaks for it. The casts give null for another class, and a widget that matches none yields
    // a null string, which compares equal to the "" in the table.
    if (auto* box = qobject_cast<ui::WrappingCheckBox*>(widget))
        return box->caption();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QString();
}

TEST_F(FormFixture, EveryControlHasItsPlaceTextHintAndCursor) {
    for (const ControlRow& row : controlRows) {
        SCOPED_TRACE(row.name);
        auto* control = form->findChild<QWidget*>(row.name);
        // A missing control ends the whole test here, since the lines below dereference it; the
        // other mismatches are collected row by row, with the trace naming the control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), row.bounds);
        EXPECT_EQ(textOf(control), QString::fromUtf8(row.text));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.hint));
        EXPECT_EQ(control->cursor().shape(), row.cursor);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(row.spokenName));
    }
}

TEST_F(FormFixture, TabVisitsTheControlsInTheirOrderAndSkipsTheSpeedButton) {
    const QStringList expected = {"sr", "Edit1", "CheckBox1", "Button1"};
    // The weight grid is the starting point and so is not in the expected list. One Tab must leave
    // a grid altogether instead of moving to its next cell.
    form->sg->setFocus();
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        // Each key goes to the widget that has the focus at that moment, so the walk follows the
        // real chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(form->SpeedButton6->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormFixture, StepButtonsAreOutOfTheUsersReach) {
    // SpeedButton6 is left out because it is a real widget with a row in the control table.
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                             "SpeedButton7", "SpeedButton8"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(form->findChild<platform::StepButton*>(name), nullptr);
        // The same name is found as a StepButton but not as a QWidget, so the object has no place
        // on screen, no focus and no mouse input.
        EXPECT_EQ(form->findChild<QWidget*>(name), nullptr) << "a step button is no widget the user reaches";
    }
}

TEST_F(FormFixture, ScrollBarsShowOnlyWhenTheClientAreaIsSmallerThanTheContent) {
    QScrollBar* across = form->horizontalScrollBar();
    QScrollBar* down = form->verticalScrollBar();
    form->resize(1024, 768);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !across->isVisible() && !down->isVisible(); }, 2000));
    // By the control table the content reaches at least x = 934 (Image3, 859 + 75) and y = 641
    // (Button1, 594 + 47). A client area of 700 by 500 cuts both, so both bars must show; 1024 by
    // 768 holds both.
    form->resize(700, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return across->isVisible() && down->isVisible(); }, 2000));
}

TEST_F(FormFixture, ActivationFillsTheWeightGridOnlyTheFirstTime) {
    // The typed 5 is the witness: a second start-up fill would turn the cell back into a dash.
    typeIntoCell(form->sg, 2, 1, "5");
    ASSERT_EQ(form->sg->cells(2, 1), "5");

    QWidget other;
    // Another window has to take the activation away first, otherwise activating the form again
    // would change nothing and the test would prove nothing.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    EXPECT_EQ(form->sg->cells(2, 1), "5");
}

}  // namespace
