// What a screen reader hears in the teaching window, read through Qt's accessibility interface:
// the method list by its name with the method as its value, the running total and the what-if
// answer as text at every step, and each picture described in words at its step.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "teaching/what_if.h"
#include "window_fixture.h"

namespace {

using namespace twtest;
using teaching_window::Method;

// Asks Qt for the accessibility interface of the object and returns one of its texts, such as
// Name, Value or Description. A missing interface is recorded as a failure and read as an empty
// string: a fatal ASSERT cannot be used in a function that returns a value, so the test goes on to
// its next check.
QString read(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face ? face->text(what) : QString();
}

class ScreenReader : public WindowFixture {};

TEST_F(ScreenReader, TheMethodListIsNamedMethodAndHasTheChosenOneAsItsValue) {
    window->showComputed(triangle());
    auto* methods = window->findChild<QComboBox*>("methods");
    EXPECT_EQ(read(methods, QAccessible::Name), QString::fromUtf8("Метод"));
    EXPECT_EQ(read(methods, QAccessible::Value), QString::fromUtf8("Прим"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(methods)->role(), QAccessible::ComboBox);
    // The method is changed from code, not by a choice in the list, and the same list must then
    // report the new value.
    window->setMethods(session::Methods::Kruskal);
    EXPECT_EQ(read(methods, QAccessible::Value), QString::fromUtf8("Краскал"));
}

TEST_F(ScreenReader, TheTotalAndTheWhatIfAnswerAreReadAtEveryStep) {
    window->showComputed(triangle());
    QLabel* total = window->panel(Method::Prim)->total();
    // Indexed by stepper position: the start has 0, taking 1–2 gives 1, taking 2–3 gives 1 + 2 =
    // 3, and the closing position takes no edge, so 3 stands twice.
    const char* totals[] = {"Сумма весов: 0", "Сумма весов: 1", "Сумма весов: 3", "Сумма весов: 3"};
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        window->stepper()->setPosition(k);
        // The name stays the same at every step; the changing sum is in the description.
        EXPECT_EQ(read(total, QAccessible::Name), QString::fromUtf8("Сумма весов: Прим"));
        EXPECT_EQ(read(total, QAccessible::Description), QString::fromUtf8(totals[k]));
    }
    // Read before any edge is selected, since the prompt to choose one is expected only in that
    // state.
    auto* whatIf = window->findChild<QLabel*>("whatIf");
    EXPECT_EQ(read(whatIf, QAccessible::Description),
              QString::fromUtf8("Выберите ребро на рисунке или в матрице, чтобы узнать, при каком весе оно "
                                "войдёт в остов или выйдет из него."));
    // The expected sentence comes from teaching::whatIf for edge 1–3 of weight 3, so this checks
    // that the label passes the answer on, not how it is worded.
    window->selectEdge(EdgeKey{1, 3});
    EXPECT_EQ(read(whatIf, QAccessible::Description),
              QString::fromStdString(teaching::whatIf(window->graph(), {1, 3, 3}).sentence));
    // Two empty strings would also pass the comparison above.
    EXPECT_FALSE(read(whatIf, QAccessible::Description).isEmpty());
}

TEST_F(ScreenReader, EachPictureSaysInWordsWhatItShowsAtItsStep) {
    window->showComputed(triangle());
    window->setMethods(session::Methods::Both);
    // At a step that takes an edge, the words list the tree or forest before it, while the weight
    // already counts it: Prim's step 2 names only 1–2 but gives 1 + 2 = 3. Kruskal's step 3 turns
    // 1–3 down, so its weight stays 3.
    const struct {
        const char* name;
        Method method;
        int position;
        const char* expected;
    } rows[] = {
        {"primStart", Method::Prim, 0,
         "Прим от вершины 1 · начало. В дереве вершина 1, рёбер пока нет. Через разрез идут рёбра 1–2 (вес "
         "1) "
         "и 1–3 (вес 3)."},
        {"primStep1", Method::Prim, 1,
         "Прим от вершины 1 · шаг 1 из 2 · вес 1. В дереве вершина 1, рёбер пока нет. Берём ребро 1–2 (вес "
         "1). Через разрез идёт также ребро 1–3 (вес 3)."},
        {"primStep2", Method::Prim, 2,
         "Прим от вершины 1 · шаг 2 из 2 · вес 3. В дереве вершины 1 и 2, ребро 1–2 (вес 1). Берём ребро 2–3 "
         "(вес 2). Через разрез идёт также ребро 1–3 (вес 3)."},
        {"primEnd", Method::Prim, 3,
         "Прим от вершины 1 · итог · вес 3. В дереве вершины 1, 2 и 3, рёбра 1–2 (вес 1) и 2–3 (вес 2)."},
        {"kruskalStart", Method::Kruskal, 0, "Краскал · начало. В лесу рёбер пока нет."},
        {"kruskalTakes", Method::Kruskal, 2,
         "Краскал · шаг 2 из 3 · вес 3. В лесу ребро 1–2 (вес 1). Берём ребро 2–3 (вес 2)."},
        {"kruskalTurnsDown", Method::Kruskal, 3,
         "Краскал · шаг 3 из 3 · вес 3. В лесу рёбра 1–2 (вес 1) и 2–3 (вес 2). Отбрасываем ребро 1–3 (вес "
         "3): оно замкнуло бы цикл 1–2–3–1."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One stepper drives both pictures, so each row sets its own position before reading; the
        // first Kruskal row goes back from 3 to 0.
        window->stepper()->setPosition(row.position);
        EXPECT_EQ(read(canvas(row.method), QAccessible::Description), QString::fromUtf8(row.expected));
        EXPECT_EQ(
            read(canvas(row.method), QAccessible::Name),
            QString::fromUtf8(row.method == Method::Prim ? "Рисунок графа: Прим" : "Рисунок графа: Краскал"));
    }
}

}  // namespace
