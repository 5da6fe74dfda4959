// How the teaching window prints and takes weights: a negative one with the typographic minus in
// the picture, the matrix, the total and the texts; the running total with room for its largest
// value; the what-if field over every weight the main window takes, empty while no edge is picked;
// and the start vertex after a compute of fewer vertices.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

#include "keyboard.h"
#include "teaching_window/matrix_view.h"
#include "window_fixture.h"

namespace {

using namespace twtest;
using teaching_window::Method;

constexpr int32_t Least = std::numeric_limits<int32_t>::min();

class Numbers : public WindowFixture {
protected:
    QSpinBox* weight() const { return window->findChild<QSpinBox*>("weight"); }
    void typeWeight(const QString& text) {
        weight()->setFocus();
        weight()->selectAll();
        testsupport::typeText(weight(), text);
        QTest::keyClick(weight(), Qt::Key_Return);
    }
};

TEST_F(Numbers, ANegativeWeightIsPrintedWithTheTypographicMinusEverywhereInTheWindow) {
    window->showComputed(graphOf(3, {{1, 2, -4}, {2, 3, 7}}));
    window->stepper()->setPosition(1);
    const QString minus4 = QString::fromUtf8("−4");
    EXPECT_EQ(edgeOf(1, 2, Method::Prim)->label, minus4);
    EXPECT_EQ(edgeOf(2, 3, Method::Prim)->label, "7");
    EXPECT_EQ(window->matrix()->item(0, 1)->text(), minus4);
    EXPECT_EQ(window->matrix()->item(0, 2)->text(), "-") << "no edge keeps the grid's dash";
    EXPECT_EQ(window->panel(Method::Prim)->total()->text(), QString::fromUtf8("Сумма весов: −4"));
    EXPECT_EQ(scene().title, QString::fromUtf8("Прим от вершины 1 · шаг 1 из 2 · вес −4"));
    EXPECT_TRUE(window->panel(Method::Prim)->explanation()->text().contains(QString::fromUtf8("(вес −4)")));
    EXPECT_FALSE(window->protocolText().contains(QString::fromUtf8("-4")));
}

// Nine edges of the least weight: the largest total there is, and it shows whole.
TEST_F(Numbers, TheRunningTotalHasRoomForItsLargestValue) {
    graph::GraphState state = graphOf(10, {});
    for (int v = 1; v < 10; ++v) state.WeightMatrix[v][v + 1] = state.WeightMatrix[v + 1][v] = Least;
    window->showComputed(state);
    window->setMethods(session::Methods::Both);
    window->stepper()->toEnd();
    for (Method method : {Method::Prim, Method::Kruskal}) {
        QLabel* total = window->panel(method)->total();
        ASSERT_EQ(total->text(), QString::fromUtf8("Сумма весов: −19327352832"));
        EXPECT_GE(total->contentsRect().width(), total->fontMetrics().horizontalAdvance(total->text()));
    }
}

TEST_F(Numbers, TheWhatIfFieldTakesTheFullRangeOfWeightsAndResetBringsThemBack) {
    window->showComputed(graphOf(3, {{1, 2, Least}, {2, 3, 5}, {1, 3, 7}}));
    window->selectEdge(EdgeKey{1, 2});
    EXPECT_EQ(weight()->value(), Least);
    EXPECT_EQ(weight()->minimum(), Least);
    EXPECT_EQ(weight()->maximum(), std::numeric_limits<int32_t>::max());
    auto* reset = window->findChild<QPushButton*>("reset");
    EXPECT_FALSE(reset->isEnabled()) << "nothing tried yet";

    typeWeight("-2147483647");
    EXPECT_EQ(window->graph().weights[1][2], Least + 1);
    EXPECT_TRUE(reset->isEnabled());
    typeWeight("2147483647");
    EXPECT_EQ(window->graph().edges.size(), 2u) << "from 900 up no edge, as in the main window";
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(window->graph().weights[1][2], Least);
    EXPECT_EQ(weight()->value(), Least);
    EXPECT_FALSE(reset->isEnabled());
}

TEST_F(Numbers, TheWeightFieldIsEmptyWhileNoEdgeIsPicked) {
    window->showComputed(triangle());
    EXPECT_FALSE(weight()->isEnabled());
    EXPECT_EQ(weight()->text(), QString());
    window->selectEdge(EdgeKey{1, 3});
    EXPECT_EQ(weight()->text(), "3");
    window->selectEdge(std::nullopt);
    EXPECT_FALSE(weight()->isEnabled());
    EXPECT_EQ(weight()->text(), QString()) << "no stale weight";
    window->selectEdge(EdgeKey{2, 3});
    EXPECT_EQ(weight()->text(), "2");
}

// The student's start vertex stays while the new graph has it; otherwise Prim starts from 1.
TEST_F(Numbers, TheStartVertexIsKeptWhenInRangeAndIs1AfterASmallerCompute) {
    const struct {
        const char* name;
        int before, start, after, expected;
    } rows[] = {{"smaller", 5, 4, 3, 1}, {"inRange", 5, 3, 4, 3}};
    auto* start = window->findChild<QSpinBox*>("start");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        graph::GraphState before = graphOf(row.before, {});
        for (int v = 1; v < row.before; ++v)
            before.WeightMatrix[v][v + 1] = before.WeightMatrix[v + 1][v] = 1;
        window->showComputed(before);
        window->setStart(row.start);
        graph::GraphState after = graphOf(row.after, {});
        for (int v = 1; v < row.after; ++v) after.WeightMatrix[v][v + 1] = after.WeightMatrix[v + 1][v] = 1;
        window->showComputed(after);
        EXPECT_EQ(start->value(), row.expected);
        EXPECT_EQ(start->maximum(), row.after);
        EXPECT_EQ(scene().title, QString::fromUtf8("Прим от вершины %1 · начало").arg(row.expected));
    }
}

}  // namespace
