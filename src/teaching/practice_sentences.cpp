/*
 * Builds the Russian texts of the practice session: the verdicts, hints, closing sentences and the
 * window's prompts. The functions keep no state and check no graph rule; they put into words the
 * edges, vertex lists and counts the caller has worked out, so a wrong argument gives a wrong
 * sentence, not an error. Small helpers at the top supply the parts that several sentences share.
 * Much of the rest is grammar, with word forms chosen to fit the counts.
 */
#include "teaching/practice_sentences.h"

#include "teaching/russian.h"
#include "teaching/sentences.h"

namespace teaching::sentences {

namespace {

// The bound is written out as text and not taken from graph::TreeBound, so a change there has to
// be repeated here.
const char* const Joinable = "с весом меньше 100";

// Walks 1..n and tree together in one pass, which works only if tree is ascending. With tree {1,
// 3} and n = 4, vertices 1 and 3 each move i on, and {2, 4} is returned.
std::vector<int> outsideOf(const std::vector<int>& tree, int n) {
    std::vector<int> out;
    size_t i = 0;
    for (int v = 1; v <= n; ++v) {
        if (i < tree.size() && tree[i] == v) {
            ++i;
        } else {
            out.push_back(v);
        }
    }
    return out;
}

// "дерево {1, 2} с вершинами {3, 4}", "дерево {1, 2} с вершиной 3", as the replay names its cut.
std::string cutName(const std::vector<int>& tree, const std::vector<int>& outside) {
    return "дерево " + vertexSet(tree) +
           (outside.size() == 1 ? " с вершиной " + number(outside[0]) : " с вершинами " + vertexSet(outside));
}

// "{1, 2}, {3} и {4}".
std::string partList(const std::vector<std::vector<int>>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += i + 1 == parts.size() ? " и " : ", ";
        }
        out += vertexSet(parts[i]);
    }
    return out;
}

// ": такой же вес у ребра 2–3" or "у рёбер 2–3 и 2–4"; empty without ties.
std::string tiedPart(const std::vector<Edge>& tiedWith) {
    if (tiedWith.empty()) {
        return {};
    }
    return std::string(": такой же вес у ") + (tiedWith.size() == 1 ? "ребра " : "рёбер ") +
           edgeList(tiedWith, false);
}

// "самое лёгкое из 4 рёбер, соединяющих", "одно из самых лёгких среди 4 рёбер, соединяющих",
// "единственное ребро, соединяющее".
std::string lightestOf(size_t count, bool tied) {
    // The noun stands after «из» or «среди», which govern the genitive, so the second and third
    // forms are the same word. A single candidate can have no tie, so tied is not consulted for
    // it.
    const int64_t k = static_cast<int64_t>(count);
    const std::string among = number(k) + " " + pluralForm(k, "ребра", "рёбер", "рёбер");
    if (k == 1) {
        return "единственное ребро, соединяющее";
    }
    return (tied ? "одно из самых лёгких среди " : "самое лёгкое из ") + among + ", соединяющих";
}

std::string score(int64_t mistakes, int64_t hints) {
    return "Ошибок: " + number(mistakes) + ", подсказок: " + number(hints) + ".";
}

}  // namespace

// tree is the tree before the edge is added, ascending as outsideOf needs; n serves just to find
// the other side of the cut. With tree {1, 2}, n = 3 and one crossing edge, the text calls it the
// only edge joining the tree with vertex 3.
std::string primRight(const Edge& edge, const std::vector<int>& tree, int n, size_t crossing,
                      const std::vector<Edge>& tiedWith) {
    return "Верно. Ребро " + edgeWithWeight(edge) + " — " + lightestOf(crossing, !tiedWith.empty()) + " " +
           cutName(tree, outsideOf(tree, n)) + tiedPart(tiedWith) + ".";
}

// lightestOf ends in a participle such as «соединяющих», and the words that follow are its object;
// both pieces of the text have to be changed together.
std::string kruskalRight(const Edge& edge, const std::vector<int>& partA, const std::vector<int>& partB,
                         size_t joining, const std::vector<Edge>& tiedWith) {
    return "Верно. Ребро " + edgeWithWeight(edge) + " — " + lightestOf(joining, !tiedWith.empty()) +
           " разные компоненты" + tiedPart(tiedWith) + ". Оно соединяет компоненты " + vertexSet(partA) +
           " и " + vertexSet(partB) + ".";
}

// Starts with a space because it is appended to a finished «Верно» sentence. treeEnd is read for
// SmallerTreeVertex alone and outsideEnd for SmallerOutsideVertex alone, so the Kruskal caller can
// pass 0 for both.
std::string programWouldTake(const Edge& program, TieReason reason, int treeEnd, int outsideEnd) {
    std::string out =
        " Программа взяла бы ребро " + edgeWithWeight(program) + ": при равных весах она берёт ";
    switch (reason) {
        case TieReason::SmallerTreeVertex:
            return out + "ребро от вершины дерева с меньшим номером — от вершины " + number(treeEnd) + ".";
        case TieReason::SmallerOutsideVertex:
            return out +
                   "из рёбер от одной вершины дерева то, что ведёт к вершине с меньшим номером, — к "
                   "вершине " +
                   number(outsideEnd) + ".";
        case TieReason::SmallerFirstVertex:
            return out + "ребро с меньшим номером первой вершины.";
        case TieReason::SmallerSecondVertex:
            return out + "при одной первой вершине ребро с меньшим номером второй.";
    }
    return out;
}

// Expects an entry that is not an edge, and gives the reason in one of three ways. The NoEdge
// marker is tested first, as it has to be shown as «-» and not as a number; whatever is left after
// 0 is reported as 900 or more.
std::string noEdge(int a, int b, int32_t entry) {
    const std::string head =
        "Неверно: между вершинами " + number(a < b ? a : b) + " и " + number(a < b ? b : a) + " нет ребра";
    if (entry == graph::NoEdge) {
        return head + ": в матрице «-».";
    }
    if (entry == 0) {
        return head + ": в матрице 0.";
    }
    return head + ": в матрице " + number(entry) + ", а число 900 и больше означает, что ребра нет.";
}

std::string loop(int v) {
    return "Неверно: вершина " + number(v) + " не соединяется ребром сама с собой.";
}

std::string tooHeavy(const Edge& edge) {
    return "Неверно: ребро " + edgeWithWeight(edge) +
           " нарисовано, но в дерево не входит: в дерево берутся " + "только рёбра " + Joinable + ".";
}

std::string alreadyTaken(const Edge& edge) {
    return "Неверно: ребро " + edgeWithWeight(edge) + " уже взято.";
}

// cycle is a closed walk whose last vertex repeats the first: for edge 1–3 closing over 1–2–3 it
// is 1, 2, 3, 1.
std::string bothInTree(const Edge& edge, const std::vector<int>& tree, const std::vector<int>& cycle) {
    return "Неверно: обе вершины ребра " + edgeWithWeight(edge) + " уже в дереве " + vertexSet(tree) +
           ": оно замкнуло бы цикл " + walkName(cycle) + ".";
}

std::string notTouching(const Edge& edge, const std::vector<int>& tree) {
    return "Неверно: ребро " + edgeWithWeight(edge) + " не касается дерева " + vertexSet(tree) +
           ": ни вершина " + number(edge.a) + ", ни вершина " + number(edge.b) +
           " ещё не в дереве. Метод Прима берёт ребро, соединяющее дерево с вершиной вне его.";
}

// lighter is empty on the first wrong pick of a step with no hint asked; the sentence is complete
// with or without it.
std::string lighterCrosses(const Edge& edge, int outsideEnd, const std::optional<Edge>& lighter) {
    return "Неверно: ребро " + edgeWithWeight(edge) + " соединяет дерево с вершиной " + number(outsideEnd) +
           ", но из дерева выходит более лёгкое ребро" +
           (lighter ? " " + edgeWithWeight(*lighter) : std::string()) + ".";
}

std::string closesCycle(const Edge& edge, const std::vector<int>& cycle, const std::vector<int>& component) {
    return "Неверно: ребро " + edgeWithWeight(edge) + " замкнуло бы цикл " + walkName(cycle) +
           ": обе его вершины уже в компоненте " + vertexSet(component) + ".";
}

std::string lighterJoins(const Edge& edge, const std::vector<int>& partA, const std::vector<int>& partB,
                         const std::optional<Edge>& lighter) {
    const std::string head = "Неверно: ребро " + edgeWithWeight(edge) + " соединяет компоненты " +
                             vertexSet(partA) + " и " + vertexSet(partB) + ", но осталось более лёгкое ребро";
    return head + (lighter ? " " + edgeWithWeight(*lighter) : std::string()) +
           ", соединяющее разные компоненты.";
}

// An empty unreached list means the tree spans the graph, and only then is it called «остов».
std::string primDone(const std::vector<int>& tree, const std::vector<int>& unreached, int start) {
    std::string out = "Верно: из дерева " + vertexSet(tree) + " не выходит ни одного ребра " + Joinable +
                      " — " + (unreached.empty() ? "остов готов." : "дерево готово.");
    if (!unreached.empty()) {
        // The parameter hides the function of the same name, so the call needs its namespace.
        out += " " + sentences::unreached(unreached, start);
    }
    return out;
}

std::string kruskalDone(const std::vector<std::vector<int>>& parts) {
    // Joinable is a plain C string, and two of those cannot be joined with +, so the first piece
    // is made a std::string.
    const std::string head =
        std::string("Верно: рёбер ") + Joinable + ", соединяющих разные компоненты, не осталось — ";
    // The test also covers a graph without vertices, which has no parts at all.
    if (parts.size() <= 1) {
        return head + "остов готов.";
    }
    return head + "остовный лес готов: граф несвязен, его компоненты " + partList(parts) + ".";
}

// crossing counts edges and towards lists vertices, so the two may differ: 1–3, 2–3 and 1–4 are
// three edges towards {3, 4}. The verb agrees with the edges.
std::string primNotDone(const std::vector<int>& tree, const std::vector<int>& towards, size_t crossing) {
    const int64_t k = static_cast<int64_t>(crossing);
    return "Неверно: дерево ещё не готово — из дерева " + vertexSet(tree) +
           (towards.size() == 1 ? " к вершине " + number(towards[0]) : " к вершинам " + vertexSet(towards)) +
           " " + pluralForm(k, "ведёт", "ведут", "ведут") + " " + plural(k, "ребро", "ребра", "рёбер") + " " +
           Joinable + ".";
}

std::string kruskalNotDone(const std::vector<std::vector<int>>& parts, size_t joining) {
    const int64_t k = static_cast<int64_t>(joining);
    return "Неверно: дерево ещё не готово — " + plural(k, "ребро", "ребра", "рёбер") + " " + Joinable + " " +
           pluralForm(k, "соединяет", "соединяют", "соединяют") + " разные компоненты: " + partList(parts) +
           ".";
}

std::string noSuchVertex(int v, int n) {
    // An empty graph needs its own text, as the range would read from 1 to 0.
    if (n == 0) {
        return "В графе нет вершин.";
    }
    return "В графе нет вершины " + number(v) + ": вершины пронумерованы от 1 до " + number(n) + ".";
}

std::string sessionOver() {
    return "Дерево уже построено: начните заново или посмотрите решение.";
}

std::string hintCut(const std::vector<int>& tree, const std::vector<int>& outside,
                    const std::vector<Edge>& cut) {
    const int64_t k = static_cast<int64_t>(cut.size());
    return "Подсказка: " + cutName(tree, outside) + " " +
           pluralForm(k, "соединяет", "соединяют", "соединяют") + " " + plural(k, "ребро", "ребра", "рёбер") +
           ": " + edgeList(cut, true) + (k == 1 ? "." : ". Нужно самое лёгкое из них.");
}

// remaining must come in ascending weight, since the text says so and points at the first fitting
// edge. Some of the listed edges may close a cycle, hence the condition at the end.
std::string hintRemaining(const std::vector<Edge>& remaining) {
    const int64_t k = static_cast<int64_t>(remaining.size());
    return "Подсказка: ещё не " + std::string(pluralForm(k, "взято", "взяты", "взято")) + " " +
           plural(k, "ребро", "ребра", "рёбер") + " " + Joinable +
           ", по возрастанию веса: " + edgeList(remaining, true) +
           ". Нужно первое из них, которое соединяет разные компоненты.";
}

std::string hintTake(const Edge& edge, const std::vector<Edge>& alsoRight) {
    std::string out = "Подсказка: возьмите ребро " + edgeWithWeight(edge) + ".";
    if (alsoRight.size() == 1) {
        out += " Так же верно ребро " + edgeList(alsoRight, false) + ".";
    } else if (alsoRight.size() > 1) {
        out += " Так же верны рёбра " + edgeList(alsoRight, false) + ".";
    }
    return out;
}

std::string hintNothingLeft() {
    return "Подсказка: рёбер, которые можно взять, не осталось — ответьте «Дерево готово».";
}

std::string hintSessionOver() {
    return "Подсказка не нужна: дерево уже построено.";
}

std::string progress(int64_t taken, int64_t goal, int64_t total, int64_t mistakes, int64_t hints) {
    return "Взято " + plural(taken, "ребро", "ребра", "рёбер") + " из " + number(goal) + ", вес " +
           number(total) + ". " + score(mistakes, hints);
}

std::string built(Built what, int64_t edges, int64_t total, int64_t mistakes, int64_t hints) {
    const char* head = what == Built::Spanning ? "Остов построен"
                       : what == Built::Forest ? "Остовный лес построен"
                                               : "Дерево построено";
    return std::string(head) + ": " + plural(edges, "ребро", "ребра", "рёбер") + ", вес " + number(total) +
           ". " + score(mistakes, hints);
}

// Testing one list is enough: both trees join the same components with the same number of edges,
// so if the program has no edge of its own, neither has the student. Otherwise, say program 2–3
// against student 1–3 of equal weight, each list holds at least one edge and the two are equally
// long.
std::string sameAsProgram(Built what, const std::vector<Edge>& programOnly,
                          const std::vector<Edge>& studentOnly) {
    if (programOnly.empty()) {
        return what == Built::Spanning ? "Это тот же остов, что строит программа."
               : what == Built::Forest ? "Это тот же остовный лес, что строит программа."
                                       : "Это то же дерево, что строит программа.";
    }
    const char* other = what == Built::Spanning ? "Это другой минимальный остов"
                        : what == Built::Forest ? "Это другой минимальный остовный лес"
                                                : "Это другое минимальное дерево";
    return std::string(other) + " того же веса: в нём нет " +
           (programOnly.size() == 1 ? "ребра " : "рёбер ") + edgeList(programOnly, false) +
           " из решения программы, зато есть " + (studentOnly.size() == 1 ? "ребро " : "рёбра ") +
           edgeList(studentOnly, false) + ".";
}

std::string practiceTask(bool prim) {
    // Kruskal's edges may lie in separate pieces until the end, hence «леса» where Prim has
    // «дерева».
    return std::string("Выберите следующее ребро ") + (prim ? "дерева" : "леса") +
           ": щелчком по рисунку, в матрице (ячейка и Enter) или в поле «Ребро». Когда брать больше нечего, "
           "нажмите «Дерево готово».";
}

std::string practiceTitle(bool prim, int64_t total) {
    return std::string(prim ? "Решаю сам: Прим" : "Решаю сам: Краскал") + " · вес " + number(total);
}

std::string edgeFieldHelp() {
    return "Введите ребро как две вершины: «2-4», «2–4» или «2 4», и нажмите Enter.";
}

std::string endPracticeQuestion(int64_t attempts) {
    return "В главном окне просчитан новый граф. Закончить решение (" +
           plural(attempts, "попытка", "попытки", "попыток") + ") и показать новый граф?";
}

}  // namespace teaching::sentences
