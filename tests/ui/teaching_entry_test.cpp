// The main window's additions for the teaching window: the button «Разбор по шагам» beside the
// original controls (which keep their places and tab order), F5, the pictures' context menu and
// saving a picture as drawn, and how the teaching window follows the computes.
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "form_fixture.h"
#include "help/help_launcher.h"
#include "platform/help_holder.h"
#include "platform/picture_box.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"
#include "ui/wrapping_check_box.h"

namespace {

// Adds nothing to the fixture. A type of its own gives these tests their own suite name, so they
// can be run alone with the filter TeachingEntry.*.
class TeachingEntry : public uitest::FormFixture {};

// Object names as findChild looks them up. Each must belong to a widget of the form, because the
// geometry test below uses the found widget directly.
const char* const OriginalControls[] = {"Label1", "Edit1",   "SpeedButton6", "Label3", "sg",
                                        "Label2", "sr",      "CheckBox1",    "Image1", "Image2",
                                        "Image3", "Button1", "OleContainer1"};

// Lists the controls in the order Tab reaches them. Qt's focus chain is a ring, so the walk starts
// at the given widget and stops when it comes round to it again; the do-while is needed because
// the start is also the end.
QStringList tabChain(QWidget* from) {
    QStringList names;
    QWidget* w = from;
    do {
        // The policy is a set of bits: StrongFocus (11) contains TabFocus (1), ClickFocus (2) does
        // not, so controls reached only by a click are left out. Unnamed widgets, such as the
        // inner parts of a compound control, are passed over too.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()) && !w->objectName().isEmpty())
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != from);
    return names;
}

// Waits for the pictures' menu while events keep running, and returns null when the time runs out,
// so a test can also use it to show that no menu came.
QMenu* shownPictureMenu(int wait = 5000) {
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // An open QMenu is a window of its own, so it is found among the top-level widgets.
            // The visibility check skips a menu that was closed earlier but not yet deleted.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "pictureMenu" && top->isVisible())
                    menu = qobject_cast<QMenu*>(top);
            return menu != nullptr;
        },
        wait);
    return menu;
}

// A right press's menu, as the platform asks for it.
QMenu* openPictureMenu(QWidget* picture, int wait = 5000) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            picture->mapToGlobal(QPoint(100, 100)));
    // sendEvent delivers before it returns, so the event may live on the stack. No mouse press
    // goes with it: only the menu request itself is exercised, unlike in pressThroughWindow.
    QApplication::sendEvent(picture, &event);
    return shownPictureMenu(wait);
}

// The menu key's request, as the platform sends it to the focused control.
void sendKeyboardContextMenu(QWidget* focus) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), focus->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(focus, &event);
}

// A press as the platform delivers it, through the window: a right press is followed by the
// context menu event, and a press while a menu is open only closes the menu.
void pressThroughWindow(QWidget* widget, Qt::MouseButton button, QPoint at) {
    // The click goes to the native window, so Qt itself picks the receiver and applies its popup
    // rules; a click sent straight to the widget would reach it even under an open menu. The
    // window must have been shown, or it has no handle yet.
    QTest::mouseClick(widget->window()->windowHandle(), button, Qt::NoModifier,
                      widget->mapTo(widget->window(), at));
}

QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    return texts;
}

// The expected texts in menu order. The empty entry stands for the separator, whose action has no
// text.
QStringList pictureMenuItems() {
    return {QString::fromUtf8("Разбор по шагам…"), QString(),
            QString::fromUtf8("Сохранить схему исходного графа…"), QString::fromUtf8("Сохранить остов…")};
}

QAction* action(QMenu* menu, const char* text) {
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8(text))
            return action;
    // ASSERT_* needs a function returning void, so a missing item is recorded as a failure and a
    // dummy action is returned. The caller's trigger() then does nothing instead of dereferencing
    // null, and the menu owns the dummy.
    ADD_FAILURE() << "no menu item " << text;
    return new QAction(menu);
}

TEST_F(TeachingEntry, TeachingButtonStandsRightOfTheComputeButtonWithItsTextHintAndCursor) {
    auto* button = form->findChild<QPushButton*>("Button2");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(640, 594, 202, 47));
    EXPECT_EQ(button->text(), QString::fromUtf8("Разбор по шагам"));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("Показать, как строится минимальный остов, шаг за шагом"));
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->accessibleName(), button->text());
    EXPECT_EQ(button->height(), form->Button1->height());
    EXPECT_TRUE(QRect(QPoint(0, 0), ui::TForm1::ContentSize).contains(button->geometry()));
    // It covers none of the original controls, and the content (so the scrolling) is unchanged.
    for (const char* name : OriginalControls) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form->findChild<QWidget*>(name)->geometry().intersects(button->geometry()));
    }
    EXPECT_EQ(form->widget()->minimumSize(), ui::TForm1::ContentSize);
    // QRect's bottom is top + height - 1, hence the + 1: the new button ends at 594 + 47 - 1 =
    // 640, which gives 641. Uniting with a pixel at the origin makes the measured area start at
    // the content's corner.
    EXPECT_EQ(form->widget()->childrenRect().united(QRect(0, 0, 1, 1)).bottomRight().y() + 1, 641);
}

TEST_F(TeachingEntry, TeachingButtonComesLastInTheTabOrderAfterTheHelpHolder) {
    // The walk starts at the weight grid, so being last here means that one more Tab from Button2
    // leads back to "sg".
    const QStringList expected = {"sg", "sr", "Edit1", "CheckBox1", "Button1", "OleContainer1", "Button2"};
    EXPECT_EQ(tabChain(form->sg), expected);
}

TEST_F(TeachingEntry, ButtonAndF5OpenOneTeachingWindowAndBringItToTheFront) {
    EXPECT_EQ(form->teachingWindow(), nullptr) << "made only when first opened";
    QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    teaching_window::TeachingWindow* window = form->teachingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));

    // Shortcuts are matched against the active window, so the main window has to be in front again
    // before F5 is sent; otherwise the key would test nothing.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->sg, Qt::Key_F5);
    EXPECT_EQ(form->teachingWindow(), window) << "opening again reuses the window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));

    // Closing only hides the teaching window. The same object is still there for the checks below,
    // and F5 shows it again.
    window->close();
    EXPECT_FALSE(window->isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Sent to the form itself this time, where the first F5 went to the grid: the key must work
    // wherever the focus is.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TeachingEntry, ClosingTheMainWindowClosesTheTeachingWindow) {
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    ASSERT_TRUE(window->isVisible());
    form->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TeachingEntry, BeforeTheFirstComputeTheWindowSaysWhereItsWeightsComeFromAndOffersTheCompute) {
    typeIntoCell(form->sg, 2, 1, "5");
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    // A typed weight alone gives the window no graph; it gets one from a compute.
    EXPECT_FALSE(window->hasGraph());
    auto* notice = window->findChild<QLabel*>("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              QString::fromUtf8("Веса берутся из главного окна при нажатии «Просчитать результат»."));
    auto* compute = window->findChild<QPushButton*>("compute");
    ASSERT_NE(compute, nullptr);
    EXPECT_EQ(compute->text(), QString::fromUtf8("Просчитать результат"));

    // The offer runs the main window's own compute: the timer, the file, the result grid.
    QTest::mouseClick(compute, Qt::LeftButton);
    // The compute runs on the timer's tick, not inside the click, so right after the press only
    // the timer is running and the graph has to be waited for.
    EXPECT_TRUE(form->Timer2->enabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasGraph(); }, 3000));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(form->sr->cells(2, 1), "5");
    EXPECT_EQ(window->graph().n, 4);
    // Grid cells are addressed column first and the matrix row first: the text typed at column 2,
    // row 1 is the weight [1][2].
    EXPECT_EQ(window->graph().weights[1][2], 5);
}

TEST_F(TeachingEntry, TheWindowFollowsEveryComputeAndGoesBackToTheStart) {
    typeIntoCell(form->sg, 2, 1, "5");
    typeIntoCell(form->sg, 3, 2, "7");
    compute();
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    ASSERT_TRUE(window->hasGraph()) << "opened after a compute, it shows that compute";
    EXPECT_EQ(window->graph().weights[2][3], 7);
    // Moves away from the start, so that position 0 after the next compute proves a reset and not
    // just an untouched stepper.
    window->stepper()->toEnd();
    EXPECT_GT(window->stepper()->position(), 0);

    typeIntoCell(form->sg, 3, 2, "2");
    EXPECT_EQ(window->graph().weights[2][3], 7) << "typing alone changes nothing; the compute does";
    compute();
    EXPECT_EQ(window->graph().weights[2][3], 2);
    EXPECT_EQ(window->stepper()->position(), 0);
}

TEST_F(TeachingEntry, AFailedComputeLeavesTheWindowWithTheLastSuccessfulOne) {
    typeIntoCell(form->sg, 2, 1, "5");
    compute();
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    typeIntoCell(form->sg, 2, 1, "x");
    // The answerer has to exist before the click, because the report on the bad cell is modal and
    // needs someone to close it.
    testsupport::ModalAnswerer report(testsupport::acceptDialog, 1);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.answered() == 1; }, 3000));
    EXPECT_EQ(window->graph().weights[1][2], 5);
}

TEST_F(TeachingEntry, TheTreePicturesMenuOffersTheTeachingWindowAndSavingEitherPicture) {
    QMenu* menu = openPictureMenu(form->Image2);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionTexts(menu), pictureMenuItems());
    menu->close();
    menu = openPictureMenu(form->Image2);
    ASSERT_NE(menu, nullptr);
    action(menu, "Разбор по шагам…")->trigger();
    ASSERT_NE(form->teachingWindow(), nullptr);
    EXPECT_TRUE(form->teachingWindow()->isVisible());
}

TEST_F(TeachingEntry, TheSourcePictureOpensNoMenuFromTheMouse) {
    // When no menu comes the whole wait is spent, so it is cut from 5000 to 300 ms.
    EXPECT_EQ(openPictureMenu(form->Image1, 300), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TeachingEntry, RightPressesOnTheSourcePicturePlaceVerticesAndTheComputeStillRuns) {
    typeIntoCell(form->sg, 2, 1, "5");
    form->CheckBox1->setChecked(false);
    pressThroughWindow(form->Image1, Qt::RightButton, QPoint(40, 50));
    pressThroughWindow(form->Image1, Qt::RightButton, QPoint(300, 120));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // PlaceIndex is the number of the vertex the next press places: it starts at 1, and two
    // presses bring it to 3. After the compute it is back at 1.
    EXPECT_EQ(form->graphState().PlaceIndex, 3) << "both presses placed a vertex";
    // Also pressed through the window: had a right press left a menu open, this press would only
    // close it and the compute would never start.
    pressThroughWindow(form->Button1, Qt::LeftButton, QPoint(100, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->sr->cells(2, 1) == "5"; }, 3000)) << "the compute ran";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Timer2->enabled(); }));
    EXPECT_EQ(form->graphState().PlaceIndex, 1);
    // Drawn at the pressed places: vertex 1's square at (40, 50), vertex 2's at (300, 120).
    const QImage& tree = form->Image2->bitmap();
    EXPECT_EQ(tree.pixel(40, 50), qRgb(0, 0, 255));
    // Two pixels right and ten down from the corner (40, 50) lies inside the blue outline, where
    // the square is filled green.
    EXPECT_EQ(tree.pixel(42, 60), qRgb(0, 255, 0));
    EXPECT_EQ(tree.pixel(300, 120), qRgb(0, 0, 255));
    // The outline is met again 14 pixels right and down, at the far corner, so the square is 15
    // pixels wide and high.
    EXPECT_EQ(tree.pixel(300 + 14, 120 + 14), qRgb(0, 0, 255));
}

TEST_F(TeachingEntry, TheMenuKeyAndShiftF10OpenThePicturesMenuWhereTheControlHasNoMenuOfItsOwn) {
    const struct {
        const char* name;
        std::function<void(QWidget*)> ask;
    } ways[] = {
        {"menu key", [](QWidget* focus) { sendKeyboardContextMenu(focus); }},
        {"Shift+F10", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto& way : ways) {
        for (QWidget* control : std::initializer_list<QWidget*>{form->sg, form->Button1,
                                                                static_cast<QWidget*>(form->CheckBox1)}) {
            SCOPED_TRACE(std::string(way.name) + " on " + control->objectName().toStdString());
            control->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
            way.ask(control);
            QMenu* menu = shownPictureMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(actionTexts(menu), pictureMenuItems());
            // Overlap is enough: the menu may be larger than the space left in the picture, or be
            // moved to stay on the screen.
            EXPECT_TRUE(menu->geometry().intersects(
                QRect(form->Image2->mapToGlobal(QPoint(0, 0)), form->Image2->size())))
                << "the menu opens on the tree picture";
            menu->close();
            // While a popup is open it takes the keys, so the next control is not tried until this
            // menu is really gone.
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        }
        // The count box keeps its own editing menu.
        SCOPED_TRACE(std::string(way.name) + " on Edit1");
        form->Edit1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Edit1->hasFocus(); }));
        way.ask(form->Edit1);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget* popup = QApplication::activePopupWidget();
        // Some popup must open here, but not ours: the edit box handles the request before it can
        // reach the form.
        EXPECT_NE(popup->objectName(), "pictureMenu");
        popup->close();
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

TEST_F(TeachingEntry, SavingEitherPictureWritesItsPixelsAsPngOrSvg) {
    typeIntoCell(form->sg, 2, 1, "5");
    typeIntoCell(form->sg, 3, 1, "150");
    compute();
    // The two pictures must differ, or saving the wrong one would go unnoticed in the comparisons
    // below.
    ASSERT_FALSE(form->Image1->bitmap() == form->Image2->bitmap())
        << "the 150 is drawn in the source picture only";
    const struct {
        const char* item;
        platform::PictureBox* picture;
        const char* file;
    } saves[] = {
        {"Сохранить остов…", form->Image2, "tree.png"},
        {"Сохранить остов…", form->Image2, "tree.svg"},
        {"Сохранить схему исходного графа…", form->Image1, "source.png"},
        {"Сохранить схему исходного графа…", form->Image1, "source.svg"},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.file);
        // QImages of different formats never compare equal, so both sides of each comparison are
        // brought to RGB32.
        const QImage drawn = save.picture->bitmap().convertToFormat(QImage::Format_RGB32);
        const QString path = folder() + "/" + save.file;
        // Both items are taken from the tree picture's menu, since the source picture opens none
        // from the mouse.
        QMenu* menu = openPictureMenu(form->Image2);
        ASSERT_NE(menu, nullptr);
        // The save dialog is modal: trigger() returns only after it has been answered. The
        // answerer is therefore set up first, and its count can be checked at once, without
        // waiting.
        testsupport::ModalAnswerer answer([&](QWidget* dialog) { testsupport::saveAs(dialog, path); }, 1);
        action(menu, save.item)->trigger();
        ASSERT_EQ(answer.answered(), 1);
        ASSERT_TRUE(QFile::exists(path)) << QDir(folder()).entryList().join(" | ").toStdString();
        if (QString(save.file).endsWith("png")) {
            EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), drawn);
        } else {
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            // A view box of exactly the bitmap's size makes the rendering below one to one;
            // scaling would blend neighbouring pixels and spoil the exact comparison.
            EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), drawn.size()));
            QImage rendered(drawn.size(), QImage::Format_RGB32);
            // A new QImage holds undefined pixels. With a black ground, parts the SVG fails to
            // cover have a known colour.
            rendered.fill(Qt::black);
            QPainter painter(&rendered);
            svg.render(&painter);
            painter.end();
            EXPECT_EQ(rendered, drawn) << "the SVG holds the very pixels drawn";
        }
    }
}

TEST_F(TeachingEntry, SavingIntoAFolderThatCannotTakeTheFileSaysSoInsteadOfSucceeding) {
    // Calls the saving function without the dialog. It does not create the missing folder; it
    // returns the message to show.
    const QString error = teaching_window::saveBitmap(folder() + "/missing/tree.png", form->Image1->bitmap());
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("Не удалось сохранить рисунок"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(folder() + "/missing/tree.png"));
}

TEST_F(TeachingEntry, PrimFromVertexOneEndsWithTheMainWindowsTree) {
    // A 5-vertex graph with ties: 1–2 (4), 1–3 (4), 2–3 (1), 3–4 (4), 2–5 (6), 4–5 (6).
    const struct {
        int column, row;
        const char* text;
    } cells[] = {{2, 1, "4"}, {3, 1, "4"}, {3, 2, "1"}, {4, 3, "4"}, {5, 2, "6"}, {5, 4, "6"}};
    form->Edit1->setText("5");
    // The OK button must come before the typing, because setting the count fills the weight cells
    // with "-" again.
    form->SpeedButton6->click();
    for (const auto& cell : cells) typeIntoCell(form->sg, cell.column, cell.row, cell.text);
    compute();
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    window->stepper()->toEnd();
    std::vector<teaching_window::EdgeKey> shown, grown;
    // The vectors are compared in order, so the scene must list its tree edges with the smaller
    // vertex first and ascending, as the loops over the matrix do. The ties allow four minimal
    // trees of weight 15: 2–3 and 3–4 are in each, joined by 1–2 or 1–3 and by 2–5 or 4–5.
    // Equality therefore also means that both sides break ties the same way.
    for (const auto& edge : window->panel(teaching_window::Method::Prim)->canvas()->scene().edges)
        if (edge.role == scene::EdgeRole::Tree)
            shown.push_back({edge.a, edge.b});
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (form->graphState().TreeMatrix[a][b] != 0)
                grown.push_back({a, b});
    EXPECT_EQ(shown, grown);
    // A tree on 5 vertices has 4 edges. Without this check two empty lists would pass as equal.
    EXPECT_EQ(grown.size(), 4u);
}

TEST_F(TeachingEntry, WhatIfWeightsStayInTheTeachingWindow) {
    typeIntoCell(form->sg, 2, 1, "5");
    typeIntoCell(form->sg, 3, 2, "7");
    typeIntoCell(form->sg, 3, 1, "9");
    compute();
    // A copy, not a reference, so that it keeps the values from before the change.
    const graph::GraphState before = form->graphState();
    const QByteArray file = exchangeBytes();
    const QStringList grid = cells(form->sg, 4);
    const QStringList result = cells(form->sr, 4);
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    // The spin box edits the selected edge, so the selection has to come first.
    window->selectEdge(teaching_window::EdgeKey{1, 3});
    window->findChild<QSpinBox*>("weight")->setValue(1);
    EXPECT_EQ(window->graph().weights[1][3], 1);
    EXPECT_EQ(window->summary().total, 6) << "1–3 (1) and 1–2 (5) now";
    EXPECT_EQ(cells(form->sg, 4), grid);
    EXPECT_EQ(cells(form->sr, 4), result);
    EXPECT_EQ(exchangeBytes(), file);
    EXPECT_EQ(form->graphState().WeightMatrix, before.WeightMatrix);
    EXPECT_EQ(form->graphState().TreeMatrix, before.TreeMatrix);
    QTest::mouseClick(window->findChild<QPushButton*>("reset"), Qt::LeftButton);
    EXPECT_EQ(window->graph().weights[1][3], 9);
    // Back to 1–2 (5) and 2–3 (7): at weight 9 the edge 1–3 is the heaviest of the triangle and
    // drops out.
    EXPECT_EQ(window->summary().total, 12);
}

TEST_F(TeachingEntry, F1InTheTeachingWindowOpensTheProgramsHelp) {
    // The launcher is shared by the whole process, so a help window left open by an earlier test
    // would satisfy the wait below without F1 doing anything.
    if (QWidget* help = help::launcher().window())
        help->close();
    form->openTeachingWindow();
    auto* window = form->teachingWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key goes to the focused widget, as a real one would, and that exists only once the
    // window is active, hence the wait above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            QWidget* help = help::launcher().window();
            return help && help->isVisible() &&
                   help->windowTitle() ==
                       QString::fromUtf8("Справка по работе с программой нахождения минимального остова");
        },
        5000));
    help::launcher().window()->close();
}

}  // namespace
