// Practice mode of the teaching window: the toggle and F6, whole sessions picked by a click on
// the picture, by a matrix cell and Enter or Space, and by the field «Ребро»; the verdict with
// its sign, colour and accessible description; hints, undo, restart, the solution, the protocol,
// and a new compute that asks before it ends a practice.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "keyboard.h"
#include "modal_answer.h"
#include "session/practice_state.h"
#include "teaching_window/matrix_view.h"
#include "teaching_window/practice_panel.h"
#include "window_fixture.h"

namespace {

using session::Methods;
using teaching_window::Method;
using teaching_window::PracticePanel;
using namespace twtest;

// Prim from 1 takes 1–2 (3), 2–4 (2), then 1–3 or 2–3 (both 4), then 4–5 (5): weight 14.
// Kruskal: 2–4, 1–2, then 1–3 or 2–3, then 4–5. 1–4 (150) never joins.
graph::GraphState fiveVertices() {
    // Each triple is two vertices and a weight. The tie between 1–3 and 2–3 gives two minimal
    // trees, both 3 + 2 + 4 + 5 = 14, so tests can build either the program's tree or the other
    // one. Changing a weight here breaks the literal messages in the tests below.
    return graphOf(5, {{1, 2, 3}, {1, 3, 4}, {2, 3, 4}, {2, 4, 2}, {3, 5, 6}, {4, 5, 5}, {1, 4, 150}});
}

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The point lies 30 percent of the way from a to b, so the order of the arguments matters: with
// centres at x = 0 and x = 100 it is x = 30, and with a and b swapped x = 70. The geometry is
// built from the canvas's present scene and size, so the point must be computed anew for each
// click. Both vertices must be in the scene, since their centres are dereferenced unchecked.
QPoint onEdge(teaching_window::GraphCanvas* canvas, int a, int b) {
    const scene::SceneGeometry geometry(canvas->scene(), QRectF(canvas->rect()));
    const QPointF from = *geometry.centreOf(a), to = *geometry.centreOf(b);
    return (from + (to - from) * 0.3).toPoint();
}

// Each test starts with the five-vertex graph already computed and the practice off. The helpers
// find widgets by object name and act through mouse and key events, so the tests cover the wiring
// of the window as well as the rules of the practice.
class PracticeWindow : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window->showComputed(fiveVertices());
    }
    // Looks a widget up by type and object name together. ASSERT cannot be used in a function that
    // returns a value, so a missing widget is reported by name here and the null pointer goes on
    // to the caller.
    template <typename W>
    W* child(const char* name) const {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* pushButton(const char* name) const { return child<QPushButton>(name); }
    QLabel* verdict() const { return child<QLabel>("practiceVerdict"); }
    QString score() const { return child<QLabel>("practiceScore")->text(); }
    session::PracticeState* practice() const { return window->session()->practice(); }
    // The methods are set before the toggle is clicked because the practice takes its method from
    // what the window shows at that moment. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    void start(Methods methods) {
        window->setMethods(methods);
        QTest::mouseClick(pushButton("practiceToggle"), Qt::LeftButton);
        ASSERT_TRUE(practice()->active());
    }
    // The default is Prim's canvas; a Kruskal session must pass its own method, because Prim's
    // panel is hidden then.
    void clickEdge(int a, int b, Method method = Method::Prim) {
        QTest::mouseClick(canvas(method), Qt::LeftButton, Qt::NoModifier, onEdge(canvas(method), a, b));
    }
    // Return submits the text. An accepted edge empties the field, but unreadable text stays in
    // it, so a caller must clear the field before typing the next edge.
    void type(const QString& typed) {
        QLineEdit* field = child<QLineEdit>("practiceEdge");
        field->setFocus();
        testsupport::typeText(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void matrixPick(int a, int b, Qt::Key key) {
        window->matrix()->setFocus();
        // Vertices count from 1 and cells from 0: the pick 4, 2 goes to row 3, column 1.
        window->matrix()->setCurrentCell(a - 1, b - 1);
        QTest::keyClick(window->matrix(), key);
    }
};

TEST_F(PracticeWindow, TheToggleAndF6SwitchThePracticeOnAndOff) {
    QPushButton* toggle = pushButton("practiceToggle");
    EXPECT_EQ(toggle->accessibleName(), u("Решать самому"));
    EXPECT_EQ(toggle->text(), u("Решать самому"));
    EXPECT_FALSE(child<PracticePanel>("practicePanel")->isVisible());
    // The key goes to the window and not to the button, which shows that F6 works without the
    // focus being on the toggle.
    QTest::keyClick(window.get(), Qt::Key_F6);
    ASSERT_TRUE(practice()->active());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(child<PracticePanel>("practicePanel")->isVisible());
    EXPECT_FALSE(window->stepper()->isVisible());
    EXPECT_EQ(child<QLineEdit>("practiceEdge")->accessibleName(), u("Ребро"));
    // The tree so far is the start vertex: no cut and no candidate until a hint asks.
    EXPECT_EQ(roleOf(1), VertexRole::InTree);
    for (int v = 2; v <= 5; ++v) EXPECT_EQ(roleOf(v), VertexRole::Outside) << v;
    // 1–4 with weight 150 is the one edge that may be too heavy; the check lets both roles through
    // and so rules out any crossing or candidate mark given away early.
    for (const auto& edge : scene().edges)
        EXPECT_TRUE(edge.role == EdgeRole::Plain || edge.role == EdgeRole::TooHeavy)
            << edge.a << "-" << edge.b;
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_FALSE(practice()->active());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(window->stepper()->isVisible());
    EXPECT_FALSE(child<PracticePanel>("practicePanel")->isVisible());
}

TEST_F(PracticeWindow, AWholePrimSessionByClicksOnThePicture) {
    start(Methods::Prim);
    // The tree is vertex 1 alone, and 1–2 (3) is lighter than 1–3 (4), so this pick is a mistake.
    // It is counted but adds nothing to the tree, and the right picks can follow.
    clickEdge(1, 3);
    EXPECT_EQ(verdict()->text(), u("✗ Неверно: ребро 1–3 (вес 4) соединяет дерево с вершиной 3, но из дерева "
                                   "выходит более лёгкое ребро."));
    EXPECT_EQ(verdict()->accessibleDescription(), verdict()->text());
    EXPECT_EQ(verdict()->accessibleName(), u("Проверка"));
    EXPECT_TRUE(verdict()->styleSheet().contains(QStringLiteral("#b03a00")))
        << verdict()->styleSheet().toStdString();
    // At the third pick 1–3 and 2–3 both weigh 4 and either is right. Taking 2–3 leads to the tree
    // that differs from the program's.
    for (auto [a, b] : {std::pair(1, 2), std::pair(2, 4), std::pair(2, 3), std::pair(4, 5)}) {
        clickEdge(a, b);
        EXPECT_TRUE(verdict()->text().startsWith(u("✓ Верно. Ребро "))) << verdict()->text().toStdString();
    }
    EXPECT_TRUE(verdict()->styleSheet().contains(QStringLiteral("#006b4a")));
    // The verdict describes the tree as it was before the pick, so vertex 5 is still outside it.
    EXPECT_TRUE(verdict()->text().endsWith(u("соединяющих дерево {1, 2, 3, 4} с вершиной 5.")));
    for (auto [a, b] : {std::pair(1, 2), std::pair(2, 4), std::pair(2, 3), std::pair(4, 5)})
        EXPECT_EQ(roleOf(a, b), EdgeRole::Tree) << a << "-" << b;
    // Pressing the button is itself an answer that gets checked: the student claims that no usable
    // edge leaves the tree.
    QTest::mouseClick(pushButton("practiceDone"), Qt::LeftButton);
    EXPECT_EQ(verdict()->text(),
              u("✓ Верно: из дерева {1, 2, 3, 4, 5} не выходит ни одного ребра с весом меньше "
                "100 — остов готов."));
    EXPECT_EQ(score(),
              u("Остов построен: 4 ребра, вес 14. Ошибок: 1, подсказок: 0. Это другой минимальный "
                "остов того же веса: в нём нет ребра 1–3 из решения программы, зато есть ребро 2–3."));
    EXPECT_FALSE(child<QLineEdit>("practiceEdge")->isEnabled());

    // Emptied first, so that text left from an earlier copy cannot pass for the protocol.
    QApplication::clipboard()->clear();
    QTest::mouseClick(pushButton("copyProtocol"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One mistake, four right picks, the right final claim and the summary make seven lines; the
    // comparison with the program's tree is the eighth. Index 0 is the mistake, 1 to 5 are the
    // right answers and 6 is the summary.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith(u("Неверно")));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(lines[k].startsWith(u("Верно"))) << k;
    EXPECT_EQ(lines[6], u("Остов построен: 4 ребра, вес 14. Ошибок: 1, подсказок: 0."));
}

TEST_F(PracticeWindow, AWholeKruskalSessionByMatrixCellsAndEnterOrSpace) {
    start(Methods::Kruskal);
    EXPECT_FALSE(window->panel(Method::Prim)->isVisible());
    // The cell below the diagonal stands for the same edge as the one above it: row 4, column 2 is
    // reported as 2–4.
    matrixPick(4, 2, Qt::Key_Return);
    EXPECT_TRUE(verdict()->text().startsWith(u("✓ Верно. Ребро 2–4 (вес 2)")));
    matrixPick(1, 2, Qt::Key_Space);
    // Qt has separate codes for the main Return key and the keypad's Enter, and both have to pick.
    matrixPick(1, 3, Qt::Key_Enter);
    // A wrong pick: the cycle it would close is marked and the edge itself shown as refused.
    matrixPick(2, 3, Qt::Key_Return);
    EXPECT_EQ(verdict()->text(),
              u("✗ Неверно: ребро 2–3 (вес 4) замкнуло бы цикл 2–1–3–2: обе его вершины уже "
                "в компоненте {1, 2, 3, 4}."));
    EXPECT_EQ(roleOf(2, 3, Method::Kruskal), EdgeRole::RejectedNow);
    EXPECT_TRUE(edgeOf(1, 2, Method::Kruskal)->onCycle);
    EXPECT_TRUE(edgeOf(1, 3, Method::Kruskal)->onCycle);
    // 2–4 lies in the same component but not on the path 2–1–3, so it must stay unmarked: the
    // cycle is a path between the two ends, not the whole part.
    EXPECT_FALSE(edgeOf(2, 4, Method::Kruskal)->onCycle);
    // The parts in their colours: {1, 2, 3, 4} in one, vertex 5 alone.
    const int colour = scene(Method::Kruskal).vertices[0].component;
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(roleOf(v, Method::Kruskal), VertexRole::Component) << v;
    for (int v = 2; v <= 4; ++v) EXPECT_EQ(scene(Method::Kruskal).vertices[v - 1].component, colour);
    EXPECT_EQ(roleOf(5, Method::Kruskal), VertexRole::Plain);
    matrixPick(5, 4, Qt::Key_Space);
    QTest::mouseClick(pushButton("practiceDone"), Qt::LeftButton);
    EXPECT_TRUE(practice()->practice().finished());
    EXPECT_EQ(score(), u("Остов построен: 4 ребра, вес 14. Ошибок: 1, подсказок: 0. Это тот же остов, что "
                         "строит программа."));
}

TEST_F(PracticeWindow, AWholeSessionTypedIntoTheEdgeField) {
    start(Methods::Prim);
    type(QStringLiteral("1-2"));
    EXPECT_TRUE(verdict()->text().startsWith(u("✓ Верно. Ребро 1–2 (вес 3)")));
    EXPECT_TRUE(child<QLineEdit>("practiceEdge")->text().isEmpty());
    type(u("2–4"));
    // Text that cannot be read as an edge gets an instruction and not a verdict, and it stays in
    // the field for correction. It does not count as a mistake.
    type(QStringLiteral("two"));
    EXPECT_EQ(verdict()->text(),
              u("Введите ребро как две вершины: «2-4», «2–4» или «2 4», и нажмите Enter."));
    EXPECT_EQ(child<QLineEdit>("practiceEdge")->text(), QStringLiteral("two"));
    child<QLineEdit>("practiceEdge")->clear();
    type(QStringLiteral("1 4"));
    EXPECT_EQ(verdict()->text(),
              u("✗ Неверно: ребро 1–4 (вес 150) нарисовано, но в дерево не входит: в дерево "
                "берутся только рёбра с весом меньше 100."));
    // Outer spaces and reversed vertices are accepted. Of the two edges of weight 4 this is the
    // one the program takes, so the final score speaks of the same tree.
    type(QStringLiteral(" 3 1 "));
    type(QStringLiteral("5-4"));
    // A vertex outside 1 to 5 is an input error. The score below still shows one mistake, the one
    // made with 1–4.
    type(QStringLiteral("4-9"));
    EXPECT_EQ(verdict()->text(), u("В графе нет вершины 9: вершины пронумерованы от 1 до 5."));
    QTest::mouseClick(pushButton("practiceDone"), Qt::LeftButton);
    EXPECT_EQ(score(), u("Остов построен: 4 ребра, вес 14. Ошибок: 1, подсказок: 0. Это тот же остов, что "
                         "строит программа."));
}

TEST_F(PracticeWindow, HintsMarkTheCutThenNameAnEdge) {
    start(Methods::Prim);
    clickEdge(1, 2);
    QTest::mouseClick(pushButton("practiceHint"), Qt::LeftButton);
    QLabel* hint = child<QLabel>("practiceHintText");
    // The edge 1–4 also joins the two sides, but its weight of 150 is over the limit of 100, so
    // the hint counts three edges and not four.
    EXPECT_EQ(hint->text(),
              u("Подсказка: дерево {1, 2} с вершинами {3, 4, 5} соединяют 3 ребра: 1–3 (вес 4), "
                "2–3 (вес 4) и 2–4 (вес 2). Нужно самое лёгкое из них."));
    for (auto [a, b] : {std::pair(1, 3), std::pair(2, 3), std::pair(2, 4)})
        EXPECT_EQ(roleOf(a, b), EdgeRole::Crossing) << a << "-" << b;
    // A second request at the same step goes further and names the edge; each of the two adds to
    // the hint count.
    QTest::mouseClick(pushButton("practiceHint"), Qt::LeftButton);
    EXPECT_EQ(hint->text(), u("Подсказка: возьмите ребро 2–4 (вес 2)."));
    EXPECT_EQ(roleOf(2, 4), EdgeRole::Candidate);
    // Taking the edge ends the hint: its text goes and the other crossing edges turn plain again.
    // The score is then 3 + 2 = 5 with two hints.
    clickEdge(2, 4);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(roleOf(1, 3), EdgeRole::Plain);
    EXPECT_EQ(score(), u("Взято 2 ребра из 4, вес 5. Ошибок: 0, подсказок: 2."));
}

TEST_F(PracticeWindow, UndoByCtrlZAndRestart) {
    start(Methods::Prim);
    clickEdge(1, 2);
    clickEdge(2, 4);
    // The button's shortcut clicks it as a person would see it: pressed for a moment.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The shortcut takes effect only when the button is released again, so the size is polled for
    // up to two seconds rather than compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(practice()->practice().tree().size(), 1u, 2000);
    EXPECT_EQ(roleOf(2, 4), EdgeRole::Plain);
    EXPECT_EQ(roleOf(4), VertexRole::Outside);
    // In the field too, Ctrl+Z takes back the edge rather than the typing.
    type(QStringLiteral("2-4"));
    ASSERT_EQ(practice()->practice().tree().size(), 2u);
    QTest::keyClick(child<QLineEdit>("practiceEdge"), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(practice()->practice().tree().size(), 1u, 2000);
    // With the tree {1, 2} neither end of 4–5 is in it, so this is a mistake. It gives the restart
    // an error count and a verdict to clear besides the edge.
    clickEdge(4, 5);
    QTest::mouseClick(pushButton("practiceRestart"), Qt::LeftButton);
    EXPECT_TRUE(practice()->practice().tree().empty());
    EXPECT_TRUE(verdict()->text().isEmpty());
    EXPECT_EQ(score(), u("Взято 0 рёбер из 4, вес 0. Ошибок: 0, подсказок: 0."));
    EXPECT_FALSE(pushButton("practiceUndo")->isEnabled());
}

TEST_F(PracticeWindow, AFreshMistakeBlinksAndThenStaysMarked) {
    start(Methods::Prim);
    clickEdge(4, 5);
    EXPECT_EQ(roleOf(4, 5), EdgeRole::RejectedNow);
    // The two waits follow one blink, off and on again; the longer pause after them leaves time
    // for further blinks to end before the lasting mark is checked.
    QTRY_COMPARE_WITH_TIMEOUT(roleOf(4, 5), EdgeRole::Plain, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(roleOf(4, 5), EdgeRole::RejectedNow, 2000);
    QTest::qWait(1200);
    EXPECT_EQ(roleOf(4, 5), EdgeRole::RejectedNow);
}

TEST_F(PracticeWindow, TheSolutionOpensTheReplayAtTheStudentsStep) {
    start(Methods::Kruskal);
    clickEdge(2, 4, Method::Kruskal);
    clickEdge(1, 2, Method::Kruskal);
    QTest::mouseClick(pushButton("practiceSolution"), Qt::LeftButton);
    EXPECT_FALSE(practice()->active());
    EXPECT_TRUE(window->stepper()->isVisible());
    // Leaving through the solution keeps the method that was practised, so the replay shows the
    // algorithm the student was working on.
    EXPECT_EQ(window->methods(), Methods::Kruskal);
    // Kruskal's replay accepts 2–4 at step 1 and 1–2 at step 2.
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(roleOf(1, 2, Method::Kruskal), EdgeRole::Candidate);
}

TEST_F(PracticeWindow, ANewComputeAsksBeforeItEndsAPracticeWithPicks) {
    start(Methods::Prim);
    window->showComputed(triangle());  // no picks yet: no question
    EXPECT_FALSE(practice()->active());
    EXPECT_EQ(window->graph().n, 3);

    QTest::mouseClick(pushButton("practiceToggle"), Qt::LeftButton);
    clickEdge(1, 2);
    {
        // The question blocks showComputed until it is answered, so the answerer has to exist
        // before the call. The block around it ends its life before the second answerer is made.
        testsupport::ModalAnswerer no([](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::No)->click();
        });
        window->showComputed(fiveVertices());
        ASSERT_EQ(no.answered(), 1);
        EXPECT_EQ(
            no.texts().front(),
            u("В главном окне просчитан новый граф. Закончить решение (1 попытка) и показать новый граф?"));
    }
    EXPECT_TRUE(practice()->active());
    // Refusing keeps the practice and its triangle on the screen; the new graph is only put aside.
    EXPECT_EQ(window->graph().n, 3);
    // Ending the practice shows the graph that was held.
    QTest::mouseClick(pushButton("practiceToggle"), Qt::LeftButton);
    EXPECT_EQ(window->graph().n, 5);

    QTest::mouseClick(pushButton("practiceToggle"), Qt::LeftButton);
    // In this graph 1–3 is a wrong first pick, since 1–2 is lighter. A wrong attempt is enough for
    // the window to ask.
    clickEdge(1, 3);
    testsupport::ModalAnswerer yes([](QWidget* dialog) { testsupport::acceptDialog(dialog); });
    window->showComputed(triangle());
    EXPECT_EQ(yes.answered(), 1);
    EXPECT_FALSE(practice()->active());
    EXPECT_EQ(window->graph().n, 3);
}

TEST_F(PracticeWindow, BothMethodsShownPractisePrimAloneAndSaveItsPictureOnly) {
    start(Methods::Both);
    EXPECT_EQ(practice()->method(), teaching::PracticeMethod::Prim);
    EXPECT_TRUE(window->panel(Method::Prim)->isVisible());
    EXPECT_FALSE(window->panel(Method::Kruskal)->isVisible());
    // A saved picture covers the visible panels only: one canvas during the practice, and both
    // widths added together once it has ended.
    EXPECT_EQ(window->pictureSize(), canvas(Method::Prim)->size());
    QTest::mouseClick(pushButton("practiceToggle"), Qt::LeftButton);
    EXPECT_TRUE(window->panel(Method::Kruskal)->isVisible());
    EXPECT_EQ(window->pictureSize().width(),
              canvas(Method::Prim)->width() + canvas(Method::Kruskal)->width());
}

// No window is needed, because the parser is called on the class itself. The pair keeps the typed
// order, so 10 and 3 are not sorted. A hyphen, both longer dashes and spaces separate; a comma
// does not. A leading minus, a third number and a number of three digits are refused.
TEST(PracticeEdgeField, ReadsTwoVertexNumbers) {
    struct Row {
        const char* typed;
        std::optional<std::pair<int, int>> read;
    };
    const Row rows[] = {
        {"2-4", std::pair(2, 4)},       {"2–4", std::pair(2, 4)}, {"2 4", std::pair(2, 4)},
        {" 10 - 3 ", std::pair(10, 3)}, {"2—4", std::pair(2, 4)}, {"2  4", std::pair(2, 4)},
        {"24", std::nullopt},           {"2-", std::nullopt},     {"a-b", std::nullopt},
        {"2-4-5", std::nullopt},        {"", std::nullopt},       {"2,4", std::nullopt},
        {"-2-4", std::nullopt},         {"123 4", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PracticePanel::parseEdge(QString::fromUtf8(row.typed)), row.read) << row.typed;
}

}  // namespace
