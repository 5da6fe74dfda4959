// Whole runs of the stepper for both methods on named graphs, driven from the keyboard and the
// buttons: the roles of the edges and vertices, the total, the pseudo-code line and the texts at
// every step, worked out by hand.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include "teaching_window/pseudo_code_view.h"
#include "window_fixture.h"

namespace {

using session::Methods;
using teaching_window::Method;
using namespace twtest;

// An edge by its two vertex numbers, counted from 1, and the role it must have at one step.
struct EdgeRow {
    int a, b;
    EdgeRole role;
};

// All that expectFrame checks for one method at one stepper position. Each table below holds one
// row per position, so a row's index is the position to set before comparing.
struct FrameRow {
    const char* name;
    std::vector<EdgeRow> edges;
    std::vector<VertexRole> vertices;  // vertex 1, 2, ...
    qint64 total;
    int line;
    const char* title;
    const char* mentions;  // an edge the sentence must name, "" for none
};

// Short names that keep the vertex lists to one line. New marks a vertex only at the step that
// brings it in; from the next step on it is expected as In.
const VertexRole In = VertexRole::InTree, Out = VertexRole::Outside, New = VertexRole::Joined,
                 Lone = VertexRole::Plain, Comp = VertexRole::Component;

// Edges 1–2, 2–3 and 1–3 weigh 1, 2 and 3. The total already counts the edge being taken: 1 at
// step 1, then 1 + 2 = 3 at step 2. A Candidate turns into Tree one step later, and 1–3 changes
// from Crossing to Rejected as soon as vertex 3 joins, without a step of its own.
const FrameRow primTriangle[] = {
    {"start",
     {{1, 2, EdgeRole::Crossing}, {1, 3, EdgeRole::Crossing}, {2, 3, EdgeRole::Plain}},
     {In, Out, Out},
     0,
     0,
     "Прим от вершины 1 · начало",
     ""},
    {"step1takes12",
     {{1, 2, EdgeRole::Candidate}, {1, 3, EdgeRole::Crossing}, {2, 3, EdgeRole::Plain}},
     {In, New, Out},
     1,
     2,
     "Прим от вершины 1 · шаг 1 из 2 · вес 1",
     "1–2"},
    {"step2takes23and13isUseless",
     {{1, 2, EdgeRole::Tree}, {1, 3, EdgeRole::Rejected}, {2, 3, EdgeRole::Candidate}},
     {In, In, New},
     3,
     2,
     "Прим от вершины 1 · шаг 2 из 2 · вес 3",
     "2–3"},
    {"end",
     {{1, 2, EdgeRole::Tree}, {1, 3, EdgeRole::Rejected}, {2, 3, EdgeRole::Tree}},
     {In, In, In},
     3,
     4,
     "Прим от вершины 1 · итог · вес 3",
     ""},
};

// Kruskal gives each edge a step, even one it turns down, so the same triangle needs five rows
// where Prim needs four. Edge 1–3 is RejectedNow at its own step and Rejected afterwards, and the
// total stays at 3 through both. The marked line tells the two decisions apart: 4 when an edge is
// taken, 5 when it is turned down.
const FrameRow kruskalTriangle[] = {
    {"start",
     {{1, 2, EdgeRole::Plain}, {1, 3, EdgeRole::Plain}, {2, 3, EdgeRole::Plain}},
     {Lone, Lone, Lone},
     0,
     0,
     "Краскал · начало",
     ""},
    {"takes12",
     {{1, 2, EdgeRole::Candidate}, {1, 3, EdgeRole::Plain}, {2, 3, EdgeRole::Plain}},
     {Comp, Comp, Lone},  // the edge taken has joined 1 and 2 at its own step, as the sum says
     1,
     4,
     "Краскал · шаг 1 из 3 · вес 1",
     "1–2"},
    {"takes23",
     {{1, 2, EdgeRole::Tree}, {1, 3, EdgeRole::Plain}, {2, 3, EdgeRole::Candidate}},
     {Comp, Comp, Comp},
     3,
     4,
     "Краскал · шаг 2 из 3 · вес 3",
     "2–3"},
    {"turnsDown13",
     {{1, 2, EdgeRole::Tree}, {1, 3, EdgeRole::RejectedNow}, {2, 3, EdgeRole::Tree}},
     {Comp, Comp, Comp},
     3,
     5,
     "Краскал · шаг 3 из 3 · вес 3",
     "1–3"},
    {"end",
     {{1, 2, EdgeRole::Tree}, {1, 3, EdgeRole::Rejected}, {2, 3, EdgeRole::Tree}},
     {In, In, In},  // a forest that spans every vertex is the tree, in the tree's colour
     3,
     6,
     "Краскал · итог · вес 3",
     ""},
};

// Adds to the window fixture one comparison of a whole table row with what the window shows, so
// that the key, button and slider tests can share the same tables.
class StepperRun : public WindowFixture {
protected:
    // Only reads the window and never moves the stepper: the caller must have brought it to the
    // row's position. The row's name goes into the trace, since one test calls this for many rows.
    void expectFrame(const FrameRow& row, Method method) {
        SCOPED_TRACE(row.name);
        for (const EdgeRow& edge : row.edges) {
            SCOPED_TRACE(testing::Message() << "edge " << edge.a << "-" << edge.b);
            EXPECT_EQ(roleOf(edge.a, edge.b, method), edge.role);
        }
        // The list is indexed from 0 and vertices are numbered from 1, so entry v belongs to
        // vertex v + 1.
        for (size_t v = 0; v < row.vertices.size(); ++v) {
            SCOPED_TRACE(testing::Message() << "vertex " << v + 1);
            EXPECT_EQ(roleOf(static_cast<int>(v) + 1, method), row.vertices[v]);
        }
        teaching_window::MethodPanel* panel = window->panel(method);
        EXPECT_EQ(panel->total()->text(), QString::fromUtf8("Сумма весов: ") + QString::number(row.total));
        EXPECT_EQ(panel->highlightedLine(), row.line);
        EXPECT_EQ(scene(method).title, QString::fromUtf8(row.title));
        EXPECT_FALSE(panel->explanation()->text().isEmpty());
        // Only the edge's name is looked for here, so the wording may change without touching the
        // tables; the full sentences are compared in a test of their own. The name is written with
        // an en dash, as in 1–2, not with a hyphen.
        EXPECT_TRUE(panel->explanation()->text().contains(QString::fromUtf8(row.mentions)))
            << panel->explanation()->text().toStdString();
    }
};

// Walks the run forwards and then backwards over the same rows, which shows that a frame depends
// on the position alone and not on the direction it was reached from.
TEST_F(StepperRun, PrimOnTheTriangleStepByStepWithTheArrowKeys) {
    window->showComputed(triangle());
    // Three vertices need two steps, and the end comes after them: positions 0 to 3. The test
    // stops here if that fails, because the loops below index the four rows by position.
    ASSERT_EQ(window->stepper()->last(), 3);
    // Right is pressed after the last row too, so the fourth press happens at position 3 and must
    // change nothing. The loop back does the same with Left at position 0.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(position(), k);
        expectFrame(primTriangle[k], Method::Prim);
        press(Qt::Key_Right);
    }
    EXPECT_EQ(position(), 3) << "Right at the end stays there";
    for (int k = 3; k >= 0; --k) {
        EXPECT_EQ(position(), k);
        expectFrame(primTriangle[k], Method::Prim);
        press(Qt::Key_Left);
    }
    EXPECT_EQ(position(), 0);
}

TEST_F(StepperRun, TheMarkedPseudoCodeLineMovesOnTheScreenWithEveryStep) {
    // Read from what the window shows (its backing store), where a step repaints only the line
    // that loses the mark and the one that gets it.
    window->showComputed(triangle());
    const teaching_window::PseudoCodeView* code = window->panel(Method::Prim)->code();
    // Compared pixel by pixel for exact equality, so this must be the very colour the view paints
    // behind the marked line.
    const QColor band(0xFF, 0xE9, 0xA8);
    // The ASSERT checks in here leave only the lambda, not the test: after a failure the loops
    // below still go on to the next step.
    auto expectBandAtTheMarkedLine = [&] {
        // Lets the pending repaint run first; otherwise the grab could still show the mark of the
        // previous step.
        QApplication::processEvents();
        // The grab takes its offset from the window's corner, so the view's own origin has to be
        // mapped to the window.
        const QPoint topLeft = code->mapTo(window.get(), QPoint(0, 0));
        const QImage shown =
            window->screen()
                ->grabWindow(window->winId(), topLeft.x(), topLeft.y(), code->width(), code->height())
                .toImage();
        // The rows of the image are used as the view's own y coordinates below, which holds only
        // when one image pixel stands for one unit of the view's height.
        ASSERT_EQ(shown.height(), code->height());
        // The right-hand padding of each line holds no text: the band's colour or none.
        std::vector<int> marked;
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixelColor(shown.width() - 2, y) == band)
                marked.push_back(y);
        const int line = code->currentLine();
        ASSERT_GE(line, 0);
        ASSERT_FALSE(marked.empty()) << "no marked line at step " << position();
        const int height = static_cast<int>(marked.size());
        EXPECT_EQ(marked.back() - marked.front() + 1, height) << "one band at step " << position();
        EXPECT_EQ(marked.front() - 4, line * height)
            << "the band on line " << line << " at step " << position();
    };
    for (int k = 0; k <= window->stepper()->last(); ++k) {
        window->stepper()->setPosition(k);
        expectBandAtTheMarkedLine();
    }
    // Going back makes the mark move up as well as down, so lines above the old mark are repainted
    // too.
    for (int k = window->stepper()->last(); k >= 0; --k) {
        window->stepper()->setPosition(k);
        expectBandAtTheMarkedLine();
    }
}

// Compares whole sentences, where the tables only look for the edge's name. Both panels are shown,
// so one stepper position serves both methods.
TEST_F(StepperRun, EachStepShowsTheSentenceOfThatStepOfTheCoresTrace) {
    window->showComputed(triangle());
    window->setMethods(Methods::Both);
    const char* const prim[] = {
        "Ребро 1–2 (вес 1) — самое лёгкое из 2 рёбер, соединяющих дерево {1} с вершинами {2, 3}.",
        "Ребро 2–3 (вес 2) — самое лёгкое из 2 рёбер, соединяющих дерево {1, 2} с вершиной 3. Ребро 1–3 (вес "
        "3) "
        "больше не нужно: обе его вершины уже в дереве.",
    };
    // The cycle in the last sentence runs along the edges already taken, 1–2 and 2–3, and returns
    // to 1 over the edge turned down.
    const char* const kruskal[] = {
        "Ребро 1–2 (вес 1) принято: оно соединяет компоненты {1} и {2}.",
        "Ребро 2–3 (вес 2) принято: оно соединяет компоненты {1, 2} и {3}.",
        "Ребро 1–3 (вес 3) отброшено: оно замкнуло бы цикл 1–2–3–1.",
    };
    // Position 0 is the start, so step k has its sentence at index k - 1. Prim has two steps here
    // and Kruskal three, hence the two loops.
    for (int k = 1; k <= 2; ++k) {
        window->stepper()->setPosition(k);
        EXPECT_EQ(window->panel(Method::Prim)->explanation()->text(), QString::fromUtf8(prim[k - 1]));
    }
    for (int k = 1; k <= 3; ++k) {
        window->stepper()->setPosition(k);
        EXPECT_EQ(window->panel(Method::Kruskal)->explanation()->text(), QString::fromUtf8(kruskal[k - 1]));
    }
    // Before the first step the panel explains the method instead of an edge, including the rule
    // for equal weights that the square's test relies on.
    window->stepper()->setPosition(0);
    EXPECT_EQ(
        window->panel(Method::Kruskal)->explanation()->text(),
        QString::fromUtf8("Метод Краскала просматривает 3 ребра с весом меньше 100 по возрастанию веса; при "
                          "равном весе раньше идёт ребро с меньшим номером первой вершины, затем — второй."));
}

TEST_F(StepperRun, KruskalOnTheTriangleWithHomeEndAndTheButtons) {
    window->showComputed(triangle());
    window->setMethods(Methods::Kruskal);
    ASSERT_EQ(window->stepper()->last(), 4);
    auto* step = window->stepper()->findChild<QPushButton*>("step");
    // Five frames need only four clicks: the last frame is the end, where the button is disabled,
    // as checked after the loop.
    for (int k = 0; k < 5; ++k) {
        expectFrame(kruskalTriangle[k], Method::Kruskal);
        if (k < 4)
            QTest::mouseClick(step, Qt::LeftButton);
    }
    EXPECT_FALSE(step->isEnabled()) << "nothing after the end";
    press(Qt::Key_Home);
    expectFrame(kruskalTriangle[0], Method::Kruskal);
    press(Qt::Key_End);
    expectFrame(kruskalTriangle[4], Method::Kruskal);
    // One step back from the end is the step of 1–3, so the edge must turn from Rejected to
    // RejectedNow again.
    QTest::mouseClick(window->stepper()->findChild<QPushButton*>("back"), Qt::LeftButton);
    expectFrame(kruskalTriangle[3], Method::Kruskal);
    QTest::mouseClick(window->stepper()->findChild<QPushButton*>("toStart"), Qt::LeftButton);
    EXPECT_EQ(position(), 0);
    for (const char* name : {"back", "toStart"}) {
        EXPECT_FALSE(window->stepper()->findChild<QPushButton*>(name)->isEnabled())
            << "nothing before the start";
    }
}

TEST_F(StepperRun, TheRejectedEdgeShowsTheCycleItWouldCloseAtItsStepOnly) {
    window->showComputed(triangle());
    window->setMethods(Methods::Kruskal);
    window->stepper()->setPosition(3);
    EXPECT_TRUE(edgeOf(1, 2, Method::Kruskal)->onCycle);
    EXPECT_TRUE(edgeOf(2, 3, Method::Kruskal)->onCycle);
    EXPECT_FALSE(edgeOf(1, 3, Method::Kruskal)->onCycle) << "the rejected edge itself is no part of the walk";
    // The forest is one component: one colour for all three vertices.
    const auto& vertices = scene(Method::Kruskal).vertices;
    EXPECT_EQ(vertices[0].component, vertices[1].component);
    EXPECT_EQ(vertices[1].component, vertices[2].component);
    // Needed beside the two comparisons above: vertices that stand alone all carry -1, so they
    // would compare equal as well.
    EXPECT_GE(vertices[0].component, 0);
    window->stepper()->setPosition(4);
    for (const auto& edge : scene(Method::Kruskal).edges) EXPECT_FALSE(edge.onCycle);
}

// At each Kruskal step the picture shows the forest after the step's decision: the parts an edge
// taken joins are one part, in one colour, at that step, consistent with the sentence and the sum.
TEST_F(StepperRun, KruskalJoinsThePartsInThePictureAtTheStepThatTakesTheEdge) {
    // What must hold once the step's edge has been decided. An edge turned down leaves both the
    // forest and the total as they were: in the first graph 1–3 and 3–4 keep "AAAA" and 2 + 3 + 4
    // = 9.
    struct StepRow {
        int a, b;            // the step's edge
        const char* forest;  // vertex 1, 2, ...: the same letter for one part, '-' for a vertex alone
        qint64 total;
    };
    const struct {
        const char* name;
        graph::GraphState graph;
        std::vector<StepRow> steps;
    } runs[] = {
        // Sorted: 2–4 (2), 1–2 (3), 2–3 (4), 1–3 (5), 3–4 (6).
        {"fourVertices",
         graphOf(4, {{1, 2, 3}, {1, 3, 5}, {2, 3, 4}, {2, 4, 2}, {3, 4, 6}}),
         {{2, 4, "-A-A", 2}, {1, 2, "AA-A", 5}, {2, 3, "AAAA", 9}, {1, 3, "AAAA", 9}, {3, 4, "AAAA", 9}}},
        // Two parts of two vertices each, then the edge that joins the two parts into one.
        {"twoPairsJoined",
         graphOf(4, {{1, 2, 1}, {3, 4, 2}, {2, 3, 3}}),
         {{1, 2, "AA--", 1}, {3, 4, "AABB", 3}, {2, 3, "AAAA", 6}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        window->showComputed(run.graph);
        window->setMethods(Methods::Kruskal);
        // Every edge has its own step and the end follows, so five edges give a last position of
        // 6. Stopping here also keeps the loop from setting positions that do not exist.
        ASSERT_EQ(window->stepper()->last(), static_cast<int>(run.steps.size()) + 1);
        for (size_t k = 0; k < run.steps.size(); ++k) {
            const StepRow& row = run.steps[k];
            SCOPED_TRACE(testing::Message() << "step " << k + 1);
            window->stepper()->setPosition(static_cast<int>(k) + 1);
            EXPECT_EQ(window->panel(Method::Kruskal)->total()->text(),
                      QString::fromUtf8("Сумма весов: ") + QString::number(row.total));
            // Either role will do, since the row does not say whether the edge is taken; the
            // forest and the total show that.
            const EdgeRole current = roleOf(row.a, row.b, Method::Kruskal);
            EXPECT_TRUE(current == EdgeRole::Candidate || current == EdgeRole::RejectedNow)
                << "the step's own edge stays marked";
            const auto& vertices = scene(Method::Kruskal).vertices;
            for (int v = 0; v < 4; ++v) {
                SCOPED_TRACE(testing::Message() << "vertex " << v + 1);
                if (row.forest[v] == '-') {
                    EXPECT_EQ(vertices[v].role, Lone);
                    EXPECT_EQ(vertices[v].component, -1);
                    continue;
                }
                EXPECT_EQ(vertices[v].role, Comp);
                EXPECT_GE(vertices[v].component, 0);
                // The letters only say which vertices belong together, so components are compared
                // in pairs and never with a fixed number. For "AABB" vertices 1 and 2 must agree,
                // while 1 and 3 must differ. Lone vertices are left out, as their own turn checks
                // them for -1.
                for (int u = 0; u < 4; ++u) {
                    if (u == v || row.forest[u] == '-')
                        continue;
                    EXPECT_EQ(vertices[u].component == vertices[v].component, row.forest[u] == row.forest[v])
                        << "vertex " << u + 1;
                }
            }
        }
    }
}

TEST_F(StepperRun, BothMethodsStepTogetherAndTheShorterRunStaysAtItsEnd) {
    window->showComputed(triangle());
    window->setMethods(Methods::Both);
    EXPECT_TRUE(window->panel(Method::Prim)->isVisible());
    EXPECT_TRUE(window->panel(Method::Kruskal)->isVisible());
    EXPECT_EQ(window->stepper()->last(), 4) << "the longer of the two runs";
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        window->stepper()->setPosition(k);
        // Prim's run ends at position 3 while Kruskal's goes on to 4, so at position 4 Prim must
        // still show its last row.
        expectFrame(primTriangle[std::min(k, 3)], Method::Prim);
        expectFrame(kruskalTriangle[k], Method::Kruskal);
    }
    window->setMethods(Methods::Prim);
    EXPECT_FALSE(window->panel(Method::Kruskal)->isVisible());
    EXPECT_EQ(window->stepper()->last(), 3);
}

TEST_F(StepperRun, OnTheSquareTiesGoByScanOrderAndByVertexNumbers) {
    window->showComputed(square());
    window->setMethods(Methods::Both);
    // Prim: 1–2 and 1–4 tie at the first step, 1–2 is first in scan order; then 1–4 (tree
    // vertex 1 before 2); then 2–3 (tree vertex 2 before 4), and 3–4 is useless.
    const EdgeKey primOrder[] = {{1, 2}, {1, 4}, {2, 3}};
    // Kruskal: all of weight 1, so by vertex numbers: 1–2, 1–4, 2–3 taken, 3–4 turned down.
    const EdgeKey kruskalOrder[] = {{1, 2}, {1, 4}, {2, 3}, {3, 4}};
    // Prim joins four vertices in three steps, so only Kruskal has an edge to check at k = 4. By
    // then three edges connect all four vertices, and the fourth can only close a cycle.
    for (int k = 1; k <= 4; ++k) {
        window->stepper()->setPosition(k);
        const EdgeKey k2 = kruskalOrder[k - 1];
        EXPECT_EQ(roleOf(k2.a, k2.b, Method::Kruskal), k == 4 ? EdgeRole::RejectedNow : EdgeRole::Candidate);
        if (k <= 3) {
            const EdgeKey p = primOrder[k - 1];
            EXPECT_EQ(roleOf(p.a, p.b, Method::Prim), EdgeRole::Candidate);
        }
    }
    window->stepper()->setPosition(3);
    EXPECT_EQ(roleOf(3, 4, Method::Prim), EdgeRole::Rejected) << "useless once 3 joins";
}

// From vertex 3 the edges come in another order, 2–3 (2) and then 1–2 (1), but they are the same
// two edges, so the total is 3 again and 1–3 is again the one left over.
TEST_F(StepperRun, PrimFromAnotherStartVertex) {
    window->showComputed(triangle());
    window->setStart(3);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(roleOf(3), VertexRole::InTree);
    EXPECT_EQ(roleOf(1), VertexRole::Outside);
    press(Qt::Key_Right);
    EXPECT_EQ(roleOf(2, 3), EdgeRole::Candidate) << "2–3 (2) is lighter than 1–3 (3)";
    press(Qt::Key_Right);
    EXPECT_EQ(roleOf(1, 2), EdgeRole::Candidate);
    EXPECT_EQ(roleOf(1, 3), EdgeRole::Rejected);
    EXPECT_EQ(scene().title, QString::fromUtf8("Прим от вершины 3 · шаг 2 из 2 · вес 3"));
}

// The run covers only what vertex 1 can reach: one edge brings in vertex 2, and the end follows at
// once. Vertices 3 and 4 must then be told apart from those that are merely still outside.
TEST_F(StepperRun, AnUnreachablePartIsShownAsSuchAtTheEnd) {
    window->showComputed(cutOff());
    ASSERT_EQ(window->stepper()->last(), 2) << "start, one step, end";
    press(Qt::Key_End);
    EXPECT_EQ(roleOf(1), VertexRole::InTree);
    EXPECT_EQ(roleOf(2), VertexRole::InTree);
    EXPECT_EQ(roleOf(3), VertexRole::Unreached);
    EXPECT_EQ(roleOf(4), VertexRole::Unreached);
    EXPECT_EQ(roleOf(3, 4), EdgeRole::TooHeavy);
    EXPECT_EQ(roleOf(1, 2), EdgeRole::Tree);
}

TEST_F(StepperRun, SpacePlaysOneStepPerIntervalAndStopsAtTheEnd) {
    window->showComputed(triangle());
    auto* speed = window->stepper()->findChild<QSlider*>("speed");
    // The top of the slider is the shortest interval, which keeps the waiting below short.
    speed->setValue(speed->maximum());
    auto* play = window->stepper()->findChild<QPushButton*>("play");
    EXPECT_EQ(play->text(), QString::fromUtf8("Воспроизвести"));
    press(Qt::Key_Space);
    EXPECT_TRUE(window->stepper()->isPlaying());
    EXPECT_EQ(window->stepper()->interval(), 300) << "the fastest speed";
    EXPECT_EQ(play->text(), QString::fromUtf8("Пауза"));
    EXPECT_EQ(play->accessibleName(), QString::fromUtf8("Пауза"));
    // Starts with the present position, so the list grows only when the stepper moves.
    std::vector<int> seen{position()};
    // The condition is checked again and again while events run, so it also serves to record each
    // new position; a skipped step would leave a gap in the list. It ends when playing stops by
    // itself. Three steps of 300 ms take about a second, well within the limit of 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (position() != seen.back())
                seen.push_back(position());
            return !window->stepper()->isPlaying();
        },
        10000));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3})) << "one step at a time";
    EXPECT_EQ(play->text(), QString::fromUtf8("Воспроизвести"));
    // Play at the end starts over; Space again pauses.
    press(Qt::Key_Space);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(window->stepper()->isPlaying());
    press(Qt::Key_Space);
    EXPECT_FALSE(window->stepper()->isPlaying());
}

// Checks the link both ways: moving the slider moves the stepper, and the End key moves the
// slider. The slider counts positions, 0 to 3, while the text counts the method's steps, so
// position 2 reads as step 2 of 2 and position 3 as the result.
TEST_F(StepperRun, TheTimelineJumpsToAnyStepAndNamesIt) {
    window->showComputed(triangle());
    auto* timeline = window->stepper()->findChild<QSlider*>("timeline");
    auto* text = window->stepper()->findChild<QLabel*>("stepText");
    EXPECT_EQ(timeline->maximum(), 3);
    EXPECT_EQ(text->text(), QString::fromUtf8("Начало"));
    timeline->setValue(2);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(text->text(), QString::fromUtf8("Шаг 2 из 2"));
    expectFrame(primTriangle[2], Method::Prim);
    press(Qt::Key_End);
    EXPECT_EQ(timeline->value(), 3);
    EXPECT_EQ(text->text(), QString::fromUtf8("Итог"));
}

// The triangle's end is position 3, which is also a valid step of the square's longer run. The
// position must therefore be reset outright; limiting it to the new range would leave it in the
// middle.
TEST_F(StepperRun, ANewComputeReloadsAndGoesBackToTheStart) {
    window->showComputed(triangle());
    press(Qt::Key_End);
    window->showComputed(square());
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(window->stepper()->last(), 4);
    EXPECT_EQ(window->graph().n, 4);
    EXPECT_EQ(scene().vertices.size(), 4u);
}

}  // namespace
