// The rest of the teaching window around the stepper: the read-only matrix and its marks, picking
// and hovering an edge in the picture or the matrix, what-if weights and «Сбросить», the summary
// and another minimum tree, the protocol on the clipboard, the picture export, the vertex layout
// switch, the keyboard and the names a screen reader reads.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "keyboard.h"
#include "modal_answer.h"
#include "scene/scene_painter.h"
#include "scene/style.h"
#include "teaching_window/matrix_view.h"
#include "window_fixture.h"

namespace {

using session::Methods;
using teaching_window::Method;
using namespace twtest;

// The point a quarter of the way along an edge in the picture: on its line, off its label.
QPoint onEdge(teaching_window::GraphCanvas* canvas, int a, int b) {
    // Both vertices must be in the canvas's scene, since the centres are dereferenced unchecked.
    // The geometry is rebuilt from the scene and size of the moment, so a point taken before a
    // resize or a layout switch no longer fits the picture.
    const scene::SceneGeometry geometry(canvas->scene(), QRectF(canvas->rect()));
    const QPointF from = *geometry.centreOf(a), to = *geometry.centreOf(b);
    return (from + (to - from) * 0.3).toPoint();
}

// A pointer move as the platform delivers it to a widget that tracks the mouse.
void hover(QWidget* widget, QPoint at) {
    // No button is held, so the widget takes the move as hovering and not as a drag. The event
    // carries the position twice, in the widget's own coordinates and in the screen's.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so a mark the handler sets directly can be
    // checked on the next line; an effect that comes later has to be waited for.
    QApplication::sendEvent(widget, &move);
}

// Takes a point in logical units and scales it by the image's own ratio: at ratio 2 the point (10,
// 20) reads the pixel (20, 40), at ratio 1 the pixel (10, 20). The same vertex centre therefore
// serves the PNG and the rendered SVG.
QColor pixelAt(const QImage& image, QPointF logical) {
    const QPointF device = logical * image.devicePixelRatio();
    return image.pixelColor(device.toPoint());
}

// Fixture for the tests below. Controls are found by object name at each call, so a renamed widget
// gives a null pointer here and not a compile error.
class Panels : public WindowFixture {
protected:
    QSpinBox* weight() const { return window->findChild<QSpinBox*>("weight"); }
    QLabel* whatIf() const { return window->findChild<QLabel*>("whatIf"); }
    QPlainTextEdit* summary() const { return window->findChild<QPlainTextEdit*>("summary"); }
    teaching_window::MatrixView* matrix() const { return window->matrix(); }
    // Works while an edge is picked, because the field is disabled otherwise. Selecting the old
    // text first lets the typed text replace it instead of adding to it, and Return commits the
    // value as a user would.
    void typeWeight(const QString& text) {
        weight()->setFocus();
        weight()->selectAll();
        testsupport::typeText(weight(), text);
        QTest::keyClick(weight(), Qt::Key_Return);
    }
};

// Runs on the window as the fixture opens it, with no showComputed call: the notice must stand
// both in the label and in the picture's own scene.
TEST_F(Panels, BeforeAnyComputeTheWindowSaysSoAndOffersOnlyTheCompute) {
    EXPECT_FALSE(window->hasGraph());
    EXPECT_TRUE(window->findChild<QLabel*>("notice")->isVisible());
    EXPECT_FALSE(scene().notice.isEmpty());
    // Every control that works on a graph is off; the compute button alone is on.
    for (const char* name : {"methods", "start", "mainLayout", "savePicture", "copyProtocol", "matrix",
                             "weight", "reset", "summary", "alternative", "stepper", "toStart", "back",
                             "step", "play", "toEnd", "speed", "timeline"}) {
        QWidget* control = window->findChild<QWidget*>(name);
        // The assertion ends the test on a missing name, so the next line never dereferences null,
        // and the message tells which name it was.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
    }
    auto* button = window->findChild<QPushButton*>("compute");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    // The spy is connected before the click, as it counts only signals sent after its creation.
    QSignalSpy compute(window.get(), &teaching_window::TeachingWindow::computeRequested);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(compute.count(), 1);
}

TEST_F(Panels, TheMatrixIsAReadOnlyCopyWithTheTreeAndTheCandidateMarked) {
    window->showComputed(triangle());
    ASSERT_EQ(matrix()->rowCount(), 3);
    const char* expected[3][3] = {{"-", "1", "3"}, {"1", "-", "2"}, {"3", "2", "-"}};
    // Grid indices start at 0 and vertices at 1: item(0, 2) holds the weight of edge 1–3, while
    // isTreeCell and isCandidateCell below take the vertex numbers themselves.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(matrix()->item(r, c)->text(), expected[r][c]);
            EXPECT_FALSE(matrix()->item(r, c)->flags() & Qt::ItemIsEditable);
        }
    EXPECT_EQ(matrix()->editTriggers(), QAbstractItemView::NoEditTriggers);
    window->stepper()->setPosition(2);  // Prim's second step: 1–2 in the tree, 2–3 taken
    // An undirected edge fills two cells, one on each side of the diagonal, so both orders of the
    // vertices are asked.
    EXPECT_TRUE(matrix()->isTreeCell(1, 2));
    EXPECT_TRUE(matrix()->isTreeCell(2, 1));
    EXPECT_FALSE(matrix()->isTreeCell(2, 3));
    EXPECT_TRUE(matrix()->isCandidateCell(2, 3));
    EXPECT_TRUE(matrix()->isCandidateCell(3, 2));
    EXPECT_FALSE(matrix()->isCandidateCell(1, 3));
    window->stepper()->toEnd();
    // One position further on, edge 2–3 has moved from candidate to tree; the two marks must not
    // stay on together.
    EXPECT_TRUE(matrix()->isTreeCell(2, 3));
    EXPECT_FALSE(matrix()->isCandidateCell(2, 3));
}

// The row numbers' column fits its widest number with room on both sides, and the header row
// runs to the view's right edge: no empty header strip after the last column.
TEST_F(Panels, TheMatrixHeadersFitTheirNumbersAndFillTheViewsWidth) {
    // From 9 to 10 vertices the widest row number gains a second digit, so the header has to be
    // measured anew at each compute.
    for (int n : {3, 9, 10}) {
        SCOPED_TRACE(testing::Message() << n << " vertices");
        window->showComputed(graphOf(n, {{1, 2, 1}}));
        // Lets pending layout and resize events run; the widths read below could otherwise still
        // belong to the previous graph.
        QApplication::processEvents();
        QHeaderView* rows = matrix()->verticalHeader();
        const int digits = QFontMetrics(rows->font()).horizontalAdvance(QString::number(n));
        // The number 6 is the room on one side, so a text 14 px wide needs a header of at least 26
        // px.
        EXPECT_GE(rows->width(), digits + 2 * 6) << "at least 6 px either side of the number";
        QHeaderView* columns = matrix()->horizontalHeader();
        EXPECT_GE(columns->length(), matrix()->viewport()->width());
        for (int c = 0; c < n; ++c) EXPECT_GE(columns->sectionSize(c), 38);
        // Ten columns at the least width of 38 take 380 px. When the view is at least that wide,
        // the columns must fill it exactly; when it is narrower, they may run past its edge and
        // the length is not pinned down.
        if (38 * n <= matrix()->viewport()->width()) {
            EXPECT_EQ(columns->length(), matrix()->viewport()->width()) << "the columns share the width";
        }
    }
}

// Ten vertices, every pair joined with weights of up to three characters: at the window's 1280 px
// all ten columns show whole, with no scrolling, for one method and for both.
TEST_F(Panels, TheMatrixShowsAllTenColumnsWithoutScrollingAt1280Pixels) {
    graph::GraphState state = graphOf(10, {});
    // Each pair is written to both halves of the matrix to keep it symmetric. As 37 and 11 are
    // odd, the sum is odd when just one of a and b is odd: 1–2 gives 59 and weight -2, 1–3 gives
    // 70 and weight 804. The extremes are -90 for 9–10 and 818 for 8–10, three characters each and
    // below the 900 from which a weight is no edge.
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            state.WeightMatrix[a][b] = state.WeightMatrix[b][a] =
                (a * 37 + b * 11) % 2 ? -(a * b) : 800 + a + b;
    for (session::Methods methods : {session::Methods::Prim, session::Methods::Kruskal}) {
        window->setMethods(methods);
        window->showComputed(state);
        window->resize(1280, 800);
        // The resize reaches the matrix through the layout, so events must run before its columns
        // are measured.
        QApplication::processEvents();
        ASSERT_EQ(window->width(), 1280);
        ASSERT_EQ(matrix()->columnCount(), 10);
        // A scroll bar whose maximum is 0 has nowhere to go, which means that the columns fit the
        // view.
        EXPECT_EQ(matrix()->horizontalScrollBar()->maximum(), 0);
        // The scroll range alone would not show a last column that is cut off, so its rectangle is
        // checked against both edges of the view.
        const QRect last = matrix()->visualRect(matrix()->model()->index(0, 9));
        EXPECT_LE(last.right(), matrix()->viewport()->width());
        EXPECT_GE(last.left(), 0);
        for (int c = 0; c < 10; ++c) {
            const int text = matrix()->fontMetrics().horizontalAdvance(matrix()->item(1, c)->text());
            // The 4 px on top of the text leave a little air, so that a weight does not touch the
            // grid lines.
            EXPECT_GE(matrix()->horizontalHeader()->sectionSize(c), text + 4) << "column " << c + 1;
        }
    }
}

TEST_F(Panels, PickingAnEdgeInThePictureMarksItsCellAndTheOtherWayRound) {
    window->showComputed(triangle());
    // Checks first that the helper's point does hit edge 1–3; if a later line fails, the marking
    // is to blame and not the aim.
    ASSERT_EQ(canvas()->edgeAt(onEdge(canvas(), 1, 3)), (EdgeKey{1, 3}));
    hover(canvas(), onEdge(canvas(), 1, 3));
    // The mark is polled for up to two seconds, so the test does not depend on the canvas passing
    // the hover on at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return matrix()->isHoveredCell(1, 3); }, 2000));
    EXPECT_TRUE(matrix()->isHoveredCell(3, 1));
    EXPECT_FALSE(matrix()->isHoveredCell(1, 2));

    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, onEdge(canvas(), 2, 3));
    ASSERT_TRUE(window->selectedEdge().has_value());
    EXPECT_EQ(*window->selectedEdge(), (EdgeKey{2, 3}));
    // Edge 2–3 becomes row 1 and column 2, one less than each vertex number.
    EXPECT_EQ(matrix()->currentRow(), 1);
    EXPECT_EQ(matrix()->currentColumn(), 2);

    // A cell picks its edge in every picture.
    window->setMethods(Methods::Both);
    matrix()->setFocus();
    // Row 2 and column 0 stand for vertices 3 and 1. The window must report them as 1–3, smaller
    // number first, as an edge key is written the same way from either cell of the pair.
    matrix()->setCurrentCell(2, 0);
    ASSERT_TRUE(window->selectedEdge().has_value());
    EXPECT_EQ(*window->selectedEdge(), (EdgeKey{1, 3}));
    for (Method method : {Method::Prim, Method::Kruskal}) {
        EXPECT_EQ(canvas(method)->selected(), (EdgeKey{1, 3}));
        bool marked = false;
        // selected() tells what the canvas was given; the marked scene tells what it draws. Both
        // are checked, since a canvas could know the edge and still not show it.
        for (const auto& edge : canvas(method)->markedScene().edges)
            if (edge.a == 1 && edge.b == 3)
                marked = edge.selected;
        EXPECT_TRUE(marked);
    }
    // Hovering a cell marks its edge in the pictures; leaving the matrix unmarks it.
    hover(matrix()->viewport(), matrix()->visualRect(matrix()->model()->index(1, 2)).center());
    // Row 1 and column 2 give edge 2–3. The mark must reach both pictures, although the pointer is
    // over neither of them.
    EXPECT_EQ(canvas()->hovered(), (EdgeKey{2, 3}));
    EXPECT_EQ(canvas(Method::Kruskal)->hovered(), (EdgeKey{2, 3}));
    QEvent leave(QEvent::Leave);
    // The leave event goes to the matrix itself, while the move above went to its viewport, the
    // child widget that lies under the pointer.
    QApplication::sendEvent(matrix(), &leave);
    EXPECT_FALSE(canvas()->hovered().has_value());
    // A click beside every edge picks none.
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, canvas()->height() / 2));
    EXPECT_FALSE(window->selectedEdge().has_value());
}

// One edge from outside the tree and one from inside it, because the sentence runs the other way
// for each: below which weight the edge enters, or up to which weight it stays.
TEST_F(Panels, ASelectedEdgeShowsItsThresholdSentenceFromTheCore) {
    window->showComputed(triangle());
    const struct {
        EdgeKey key;
        int weight;
        const char* sentence;
    } rows[] = {
        // At 2 the tie between 1–3 and 2–3 goes to tree vertex 1, so 1–3 enters below 3.
        {{1, 3}, 3, "Ребро 1–3 (вес 3) войдёт в дерево при весе меньше 3 и заменит ребро 2–3 (вес 2)."},
        // Without 1–2 vertex 2 is reached through 1–3 (3) and 2–3; at 3, 1–2 wins its tie with 1–3.
        {{1, 2},
         1,
         "Ребро 1–2 (вес 1) остаётся в дереве при весе до 3 включительно; при большем весе его заменит ребро "
         "1–3 "
         "(вес 3)."},
    };
    for (const auto& row : rows) {
        window->selectEdge(row.key);
        // The whole sentence is compared, so the threshold, the edge that takes part in the swap
        // and its weight are all pinned down.
        EXPECT_EQ(whatIf()->text(), QString::fromUtf8(row.sentence));
        EXPECT_EQ(weight()->value(), row.weight);
        EXPECT_TRUE(weight()->isEnabled());
    }
    window->selectEdge(std::nullopt);
    EXPECT_FALSE(weight()->isEnabled());
}

TEST_F(Panels, AnotherWeightChangesTheTreeAndTheSummaryAtOnceAndResetRestoresThem) {
    window->showComputed(triangle());
    window->selectEdge(EdgeKey{1, 3});
    // The weight goes from 3 to 1 and the total from 1 + 2 = 3 to 1 + 1 = 2, which makes the tree
    // unique: any other one would need edge 2–3 of weight 2.
    typeWeight("1");
    // 1–2 (1), 2–3 (2), 1–3 (1): Prim takes 1–2 (first of the tie) and then 1–3.
    EXPECT_EQ(window->graph().weights[1][3], 1);
    EXPECT_EQ(position(), window->stepper()->last()) << "the new tree is shown at once";
    EXPECT_EQ(roleOf(1, 3), EdgeRole::Tree);
    // Edge 2–3 would close a cycle now, so it has to change its role along with 1–3; a tree still
    // showing both would have one edge too many.
    EXPECT_EQ(roleOf(2, 3), EdgeRole::Rejected);
    EXPECT_EQ(window->summary().total, 2);
    EXPECT_EQ(summary()->toPlainText(),
              QString::fromUtf8("Минимальный остов: 2 ребра, вес 2.\n"
                                "Метод Краскала строит тот же остов, что и программа.\n"
                                "Минимальный остов единственный."));
    EXPECT_EQ(matrix()->item(0, 2)->text(), "1");
    // The italic font tells a tried weight from a computed one; the untouched cell of 1–2 two
    // lines below shows that the mark stays on the changed edge.
    EXPECT_TRUE(matrix()->item(0, 2)->font().italic()) << "a tried weight is marked as changed";
    EXPECT_FALSE(matrix()->item(0, 1)->font().italic());
    auto* reset = window->findChild<QPushButton*>("reset");
    EXPECT_TRUE(reset->isEnabled());

    // Reset must undo everything the tried weight touched: graph, roles, total, cell text and
    // font. The button then goes off, as no tried weight is left.
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(window->graph().weights[1][3], 3);
    EXPECT_EQ(roleOf(1, 3), EdgeRole::Rejected);
    EXPECT_EQ(roleOf(2, 3), EdgeRole::Tree);
    EXPECT_EQ(window->summary().total, 3);
    EXPECT_EQ(matrix()->item(0, 2)->text(), "3");
    EXPECT_FALSE(matrix()->item(0, 2)->font().italic());
    EXPECT_FALSE(reset->isEnabled());
}

TEST_F(Panels, BothPicturesShowEveryStepATriedWeightAndANewSizeAsTheirScenes) {
    window->showComputed(square());
    window->setMethods(Methods::Both);
    // Pending events run first, so that the widget has repainted before its picture is compared
    // with a drawing of its scene. The bound of 2 leaves room for a slight difference, and the
    // message names the stage and the step.
    auto bothMatch = [&](const char* when) {
        QApplication::processEvents();
        for (Method method : {Method::Prim, Method::Kruskal})
            EXPECT_LE(differenceFromItsDrawing(canvas(method)), 2) << when << ", at step " << position();
    };
    // The bound is inclusive because last() is itself a position, the one that shows the result.
    for (int p = 0; p <= window->stepper()->last(); ++p) {
        window->stepper()->setPosition(p);
        bothMatch("stepping");
    }
    // 1–2 weighs 7 instead of 1: a label of the same width, at the same place.
    window->selectEdge(EdgeKey{1, 2});
    typeWeight("7");
    // Makes sure that the new weight has reached the scene; without this, an old picture matching
    // an old scene would pass the comparison below.
    ASSERT_EQ(edgeOf(1, 2, Method::Kruskal)->label, "7");
    bothMatch("after another weight");
    // Not picked any more, it looks like the edges of weight 1 that its role had before.
    window->selectEdge(std::nullopt);
    bothMatch("after another weight, not picked");
    window->stepper()->toStart();
    bothMatch("after another weight, back at the start");
    // Growing by different amounts in width and height changes the proportions too, so a picture
    // kept from the old size cannot match by mere scaling.
    window->resize(window->size() + QSize(37, 23));
    bothMatch("after a resize");
}

TEST_F(Panels, WeightZeroTakesTheEdgeAwayAndANewComputeDropsEveryTriedWeight) {
    window->showComputed(triangle());
    window->selectEdge(EdgeKey{1, 2});
    // Zero means no edge. With 1–2 gone the triangle has two edges left, both are needed to join
    // three vertices, and the total becomes 3 + 2 = 5.
    typeWeight("0");
    EXPECT_EQ(matrix()->item(0, 1)->text(), "-");
    EXPECT_EQ(window->graph().edges.size(), 2u);
    EXPECT_EQ(window->summary().total, 5) << "1–3 (3) and 2–3 (2)";
    // The same graph is computed again, so the weight 1 seen below can only come back if the tried
    // zero was dropped; the picked edge goes with it.
    window->showComputed(triangle());
    EXPECT_EQ(window->graph().edges.size(), 3u);
    EXPECT_EQ(matrix()->item(0, 1)->text(), "1");
    EXPECT_FALSE(window->selectedEdge().has_value());
}

TEST_F(Panels, TheSummaryComesAtTheEndWithAnotherMinimumTreeOnDemand) {
    window->showComputed(square());
    // The four edges 1–2, 2–3, 3–4 and 1–4 weigh 1 each and form a cycle. Leaving out any one of
    // them gives a tree of weight 3, hence the 4 minimum trees.
    const QString text = QString::fromUtf8(
        "Минимальный остов: 3 ребра, вес 3.\n"
        "Метод Краскала строит тот же остов, что и программа.\n"
        "Существует 4 минимальных остова с весом 3.\n"
        "Другой минимальный остов получится, если заменить ребро 2–3 (вес 1) на ребро 3–4 (вес 1).");
    auto* alternative = window->findChild<QPushButton*>("alternative");
    EXPECT_FALSE(alternative->isEnabled()) << "only at the end";
    // Compares the first line alone: the summary field may say something else before the end, but
    // not the result.
    EXPECT_FALSE(summary()->toPlainText().contains(text.section('\n', 0, 0)));

    window->stepper()->toEnd();
    EXPECT_EQ(summary()->toPlainText(), text);
    EXPECT_TRUE(summary()->isReadOnly());
    ASSERT_TRUE(alternative->isEnabled());
    QTest::mouseClick(alternative, Qt::LeftButton);
    EXPECT_TRUE(scene().title.startsWith(QString::fromUtf8("Другой минимальный остов")));
    // Collects the edges drawn as tree or as candidate, since the edge swapped in may be drawn in
    // either role. The comparison keeps the scene's order of edges.
    std::vector<EdgeKey> shown;
    for (const auto& edge : scene().edges)
        if (edge.role == EdgeRole::Tree || edge.role == EdgeRole::Candidate)
            shown.push_back({edge.a, edge.b});
    // The window's tree 1–2, 1–4, 2–3 with 3–4 in place of 2–3.
    EXPECT_EQ(shown, (std::vector<EdgeKey>{{1, 2}, {1, 4}, {3, 4}}));
    // Stepping leaves the alternative.
    press(Qt::Key_Left);
    // The button is a toggle, so stepping has to release it as well as bring back the title of the
    // step.
    EXPECT_FALSE(alternative->isChecked());
    EXPECT_FALSE(scene().title.startsWith(QString::fromUtf8("Другой")));
}

TEST_F(Panels, AUniqueTreeOffersNoOtherOne) {
    window->showComputed(triangle());
    window->stepper()->toEnd();
    // Hidden and not merely disabled: at the end the square's button can be pressed, while here no
    // other tree exists to show.
    EXPECT_FALSE(window->findChild<QPushButton*>("alternative")->isVisible());
    EXPECT_TRUE(window->summary().unique);
}

TEST_F(Panels, TheProtocolPutsEveryStepsSentenceOnTheClipboard) {
    window->showComputed(triangle());
    window->setMethods(Methods::Both);
    // Emptied first, so that text left by an earlier test cannot pass for the protocol.
    QApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>("copyProtocol"), Qt::LeftButton);
    // Prim's steps, then Kruskal's, each numbered in order after its opening line, then the summary.
    const char* const expected[] = {
        "Алгоритм Прима, начало в вершине 1",
        "В дереве пока одна вершина 1. Пунктиром показаны рёбра через разрез: они ведут из дерева к "
        "остальным "
        "вершинам.",
        "Шаг 1. Ребро 1–2 (вес 1) — самое лёгкое из 2 рёбер, соединяющих дерево {1} с вершинами {2, 3}.",
        "Шаг 2. Ребро 2–3 (вес 2) — самое лёгкое из 2 рёбер, соединяющих дерево {1, 2} с вершиной 3. Ребро "
        "1–3 "
        "(вес 3) больше не нужно: обе его вершины уже в дереве.",
        "Итог. Готово: в дереве 2 ребра, его вес 3.",
        "",
        "Алгоритм Краскала",
        "Метод Краскала просматривает 3 ребра с весом меньше 100 по возрастанию веса; при равном весе раньше "
        "идёт "
        "ребро с меньшим номером первой вершины, затем — второй.",
        "Шаг 1. Ребро 1–2 (вес 1) принято: оно соединяет компоненты {1} и {2}.",
        "Шаг 2. Ребро 2–3 (вес 2) принято: оно соединяет компоненты {1, 2} и {3}.",
        "Шаг 3. Ребро 1–3 (вес 3) отброшено: оно замкнуло бы цикл 1–2–3–1.",
        "Итог. Все рёбра просмотрены: в остове 2 ребра, его вес 3.",
        "",
        "Итог",
        "Минимальный остов: 2 ребра, вес 3.",
        "Метод Краскала строит тот же остов, что и программа.",
        "Минимальный остов единственный.",
        "",
    };
    // The empty entries turn into blank lines between the parts, and the last one makes the text
    // end with a line break. The whole text is compared, so a missing, extra or reordered line
    // fails.
    QStringList lines;
    for (const char* line : expected) lines << QString::fromUtf8(line);
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n'));
}

TEST_F(Panels, ThePictureOfTheCurrentStepSavesAsPngAndSvgThatParseBack) {
    window->showComputed(triangle());
    window->stepper()->setPosition(1);  // vertex 1 in the tree, 2 joining, 3 outside
    QTemporaryDir folder;
    const QSize size = window->pictureSize();
    // The geometry is built for the size of the exported picture, not for the canvas on screen, so
    // its centres can be looked up in the saved files.
    const scene::SceneGeometry geometry(scene(), QRectF(QPointF(0, 0), QSizeF(size)));

    const QString png = folder.filePath("step.png");
    // savePicture returns the error message; an empty string means that the file was written.
    ASSERT_EQ(window->savePicture(png), QString());
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size * 2) << "twice the pixels, for print";
    // With the ratio set, pixelAt takes the geometry's logical points: one at (100, 60) is read at
    // pixel (200, 120) of the doubled image.
    image.setDevicePixelRatio(2);
    // Ten units below the centre the sample hits the fill of the vertex and misses its number.
    EXPECT_EQ(pixelAt(image, *geometry.centreOf(1) + QPointF(0, 10)), scene::style::TreeColour);
    EXPECT_EQ(pixelAt(image, *geometry.centreOf(3) + QPointF(0, 10)), scene::style::Paper);

    const QString svg = folder.filePath("step.svg");
    ASSERT_EQ(window->savePicture(svg), QString());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int texts = 0;
    // atEnd is also true after a parse error, so the loop ends on a broken file too and hasError
    // has to be asked afterwards. Text drawn as outlines would leave no text elements to count.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            ++texts;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(texts, 6) << "three vertex numbers and three weights at least, as text";
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The view box keeps the logical size; the doubling applies to the bitmap alone, since a
    // vector picture scales without it.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QImage rendered(size, QImage::Format_RGB32);
    // A black ground cannot be taken for the tree colour, so the pixel read below must have been
    // painted by the renderer.
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    renderer.render(&painter);
    // The painter is ended before the image is read, so that its drawing is complete.
    painter.end();
    EXPECT_EQ(pixelAt(rendered, *geometry.centreOf(1) + QPointF(0, 10)), scene::style::TreeColour);
}

TEST_F(Panels, TheSaveButtonAsksForTheFileAndSavesThere) {
    window->showComputed(triangle());
    QTemporaryDir folder;
    const QString path = folder.filePath("handout.svg");
    // The answerer must exist before the click: a modal dialog keeps the click from returning
    // until someone closes it, so nothing after the click could answer it.
    testsupport::ModalAnswerer answer([&](QWidget* dialog) { testsupport::saveAs(dialog, path); }, 1);
    QTest::mouseClick(window->findChild<QPushButton*>("savePicture"), Qt::LeftButton);
    EXPECT_EQ(answer.answered(), 1);
    // The file must hold a valid SVG, which shows that the name chosen in the dialog reached the
    // export with its format.
    EXPECT_TRUE(QSvgRenderer(path).isValid());
}

TEST_F(Panels, TheLayoutSwitchPutsTheVerticesWhereTheMainWindowHasThemAndKeepsTheStep) {
    window->showComputed(triangle());
    window->stepper()->setPosition(2);
    // Kept to prove that switching back restores the very same place and does not lay the circle
    // out anew somewhere else.
    const QPointF onCircle = scene().vertices[0].position;
    window->findChild<QCheckBox*>("mainLayout")->setChecked(true);
    EXPECT_EQ(position(), 2);
    // Vertex 1 is expected at (47, 27), vertex 2 at (87, 47) and vertex 3 at (127, 67); the vertex
    // list starts at 0, hence v - 1.
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(scene().vertices[v - 1].position, QPointF(40 * v + 7, 20 * v + 7));
    window->findChild<QCheckBox*>("mainLayout")->setChecked(false);
    EXPECT_EQ(scene().vertices[0].position, onCircle);
}

TEST_F(Panels, EveryControlHasANameAndTabReachesThemAll) {
    window->showComputed(triangle());
    window->setMethods(Methods::Both);
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A spin box's inner edit is no control of its own: the spin box is named.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        // Looks at widgets that Tab can reach and that are not hidden within the window. Names are
        // collected instead of failing at the first gap, so that one run lists them all.
        if (w->isVisibleTo(window.get()) && (w->focusPolicy() & Qt::TabFocus) &&
            w->accessibleName().isEmpty())
            unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    // The weight field is disabled while no edge is picked, and Tab skips disabled widgets;
    // without this line it could not be visited.
    window->selectEdge(EdgeKey{1, 2});
    window->findChild<QComboBox*>("methods")->setFocus();
    QStringList visited;
    // Forty presses are far more than the fifteen names looked for below, and Tab wraps round at
    // the end of the chain, so neither the starting control nor the order matters.
    for (int i = 0; i < 40; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name :
         {"methods", "start", "mainLayout", "savePicture", "copyProtocol", "picturePrim", "pictureKruskal",
          "explanationPrim", "matrix", "weight", "summary", "step", "play", "speed", "timeline"})
        EXPECT_TRUE(visited.contains(name)) << name;
}

TEST_F(Panels, AScreenReaderReadsTheExplanationAndTheSummary) {
    window->showComputed(triangle());
    window->stepper()->setPosition(1);
    QAccessibleInterface* explanation =
        QAccessible::queryAccessibleInterface(window->panel(Method::Prim)->explanation());
    ASSERT_NE(explanation, nullptr);
    EXPECT_FALSE(explanation->text(QAccessible::Name).isEmpty());
    // The label's name says what it is and its description carries the sentence, so a reader gets
    // both; the description has to follow the step shown.
    EXPECT_EQ(explanation->text(QAccessible::Description),
              window->panel(Method::Prim)->explanation()->text());
    window->stepper()->toEnd();
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(summary());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    // A text edit gives its content through the text interface, here from the first character to
    // the last.
    const QString read = text->textInterface()->text(0, text->textInterface()->characterCount());
    EXPECT_EQ(read, summary()->toPlainText());
    // Without this check an empty summary would equal an empty reading and pass.
    EXPECT_FALSE(read.isEmpty());
}

TEST_F(Panels, ThePictureHoldsTheFocusAtOpeningAndEscapeClosesTheWindow) {
    window->showComputed(triangle());
    EXPECT_EQ(QApplication::focusWidget(), canvas()) << "so Home, End and the arrows step at once";
    QTest::keyClick(canvas(), Qt::Key_End);
    EXPECT_EQ(position(), window->stepper()->last());
    window->setMethods(Methods::Kruskal);
    // The picture that held the focus is hidden by the switch; unless the focus moves on to the
    // one now shown, the keys would no longer step.
    EXPECT_EQ(QApplication::focusWidget(), canvas(Method::Kruskal));
    QTest::keyClick(canvas(Method::Kruskal), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Panels, ACountOfZeroLeavesNothingToStepThrough) {
    // A real graph comes first, so that the checks below also show that its matrix, scene and
    // steps were cleared.
    window->showComputed(triangle());
    window->showComputed(graphOf(0, {}));
    // A compute of zero vertices still counts as a graph, unlike a window that has seen no
    // compute, yet the picture shows a notice in both cases.
    EXPECT_TRUE(window->hasGraph());
    EXPECT_TRUE(scene().vertices.empty());
    EXPECT_FALSE(scene().notice.isEmpty());
    EXPECT_EQ(window->stepper()->last(), 0);
    EXPECT_EQ(matrix()->rowCount(), 0);
    // With last() at 0 the End key has nowhere to go, and the position must stay in range.
    press(Qt::Key_End);
    EXPECT_EQ(position(), 0);
    QApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>("copyProtocol"), Qt::LeftButton);
    // Trimmed, because line breaks alone are accepted; what matters is that no sentence is copied
    // for an empty graph.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QString());
}

TEST_F(Panels, F1AsksForTheHelp) {
    window->showComputed(triangle());
    // The window opens no help itself here: it sends a signal, once for each press, and leaves the
    // rest to whoever is connected. The key goes to the canvas, where the focus is after a
    // compute.
    QSignalSpy help(window.get(), &teaching_window::TeachingWindow::helpRequested);
    QTest::keyClick(canvas(), Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
}

}  // namespace
