/*
 * Turns finished traces and analysis results into Russian sentences; nothing here runs an
 * algorithm or keeps state. Each step function explains one recorded decision, while the closing
 * and summary functions assemble several sentences in reading order. Choices between singular and
 * plural wording are made next to the text they affect, and shared phrases come from the helpers.
 * Functions with nothing to report may return an empty string, so callers check first or accept an
 * empty text.
 */
#include "teaching/sentences.h"

#include <algorithm>

#include "teaching/russian.h"
#include "teaching/sentence_parts.h"

namespace teaching::sentences {

namespace {

// "{1, 2, 3}, {4, 5} и {6}".
std::string componentList(const std::vector<Component>& components) {
    std::vector<std::vector<int>> parts;
    for (const Component& c : components) {
        parts.push_back(c.vertices);
    }
    return setList(parts);
}

// "вершину 4" or "вершины 4 и 5", as the object of a verb.
std::string verticesObject(const std::vector<int>& vertices) {
    return (vertices.size() == 1 ? "вершину " : "вершины ") + vertexList(vertices);
}

// The edges with both ends among `vertices` (ascending).
std::vector<Edge> within(const std::vector<Edge>& edges, const std::vector<int>& vertices) {
    // The binary search is why the vertices must be ascending. An edge with just one end in the
    // set is dropped.
    std::vector<Edge> out;
    for (const Edge& e : edges) {
        if (std::binary_search(vertices.begin(), vertices.end(), e.a) &&
            std::binary_search(vertices.begin(), vertices.end(), e.b)) {
            out.push_back(e);
        }
    }
    return out;
}

// "в нём нет ребра 3–4, зато есть ребро 2–5".
std::string differences(const std::vector<Edge>& missing, const std::vector<Edge>& extra) {
    // Both lists should be non-empty, since an empty one would leave its noun with nothing after
    // it. kruskalComparison calls this only after finding a difference.
    return std::string("в нём нет ") + (missing.size() == 1 ? "ребра " : "рёбер ") +
           edgeList(missing, false) + ", зато есть " + (extra.size() == 1 ? "ребро " : "рёбра ") +
           edgeList(extra, false);
}

}  // namespace

std::string component(const Component& c) {
    const std::string head = "Компонента " + vertexSet(c.vertices) + ": ";
    // A lone vertex has no edges, so its weight is written as a literal 0 and the tree count is
    // not mentioned.
    if (c.vertices.size() == 1) {
        return head + "одна вершина, вес 0.";
    }
    std::string out = head + "вес минимального остова " + number(c.total);
    // A single minimum tree goes unmentioned; the count is added from two upwards.
    if (c.minimumTreeCount > 1) {
        const int64_t count = static_cast<int64_t>(c.minimumTreeCount);
        out += "; у неё " + plural(count, "минимальный остов", "минимальных остова", "минимальных остовов");
    }
    return out + ".";
}

std::string edgeList(const std::vector<Edge>& edges, bool withWeights) {
    std::string out;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i > 0) {
            out += i + 1 == edges.size() ? " и " : ", ";
        }
        out += withWeights ? edgeWithWeight(edges[i]) : edgeName(edges[i]);
    }
    return out;
}

// Explains one step from the state before the join: the outside set is rebuilt from treeBefore and
// n, so it still contains the joined vertex. The wording depends on whether the edge was the sole
// candidate, strictly the lightest, or tied, and edges made useless by the join are added at the
// end.
std::string primStep(const PrimStep& step, int n) {
    const std::vector<int> outside = outsideOf(step.treeBefore, n);
    const std::string cut = cutName(step.treeBefore, outside);
    const int64_t k = static_cast<int64_t>(step.candidates.size());
    // The phrase stands in the genitive, so few and many share one form: 2 gives "2 рёбер", 5
    // gives "5 рёбер" and 21 gives "21 ребра".
    const std::string among = number(k) + " " + pluralForm(k, "ребра", "рёбер", "рёбер");
    std::string out = "Ребро " + edgeWithWeight(step.chosen) + " — ";
    if (k == 1) {
        out += "единственное ребро, соединяющее " + cut + ".";
    } else if (step.tiedWith.empty()) {
        out += "самое лёгкое из " + among + ", соединяющих " + cut + ".";
    } else {
        out += "одно из самых лёгких среди " + among + ", соединяющих " + cut + ": такой же вес у " +
               (step.tiedWith.size() == 1 ? "ребра " : "рёбер ") + edgeList(step.tiedWith, false) + ".";
        // The chosen edge is stored with its smaller vertex first, which says nothing about sides.
        // The tree end is whichever one is not joined: for 2–4 with joined = 2 it is 4.
        const int treeEnd = step.joined == step.chosen.a ? step.chosen.b : step.chosen.a;
        // scanStep sets a rule whenever tiedWith is non-empty, so the other branch stands for
        // FirstOutsideVertex.
        if (step.rule == TieRule::FirstTreeVertex) {
            out += " Из равных программа берёт ребро от вершины дерева с меньшим номером — от вершины " +
                   number(treeEnd) + ".";
        } else {
            out += " Из равных программа берёт ребро к вершине с меньшим номером — к вершине " +
                   number(step.joined) + ".";
        }
    }
    if (step.becameUseless.size() == 1) {
        out += " Ребро " + edgeWithWeight(step.becameUseless[0]) +
               " больше не нужно: обе его вершины уже в дереве.";
    } else if (step.becameUseless.size() > 1) {
        out += " Рёбра " + edgeList(step.becameUseless, true) +
               " больше не нужны: обе вершины каждого из них уже в дереве.";
    }
    return out;
}

// Empty input gives an empty string. Otherwise one flag switches the noun, the predicate and the
// pronoun together, so they agree in number.
std::string unreached(const std::vector<int>& vertices, int start) {
    if (vertices.empty()) {
        return {};
    }
    const bool one = vertices.size() == 1;
    return std::string(one ? "Вершина " : "Вершины ") + vertexList(vertices) +
           (one ? " недостижима" : " недостижимы") + " из вершины " + number(start) + ": рёбер " + Joinable +
           (one ? " к ней нет." : " к ним нет.");
}

std::string tooHeavy(const std::vector<Edge>& edges) {
    if (edges.empty()) {
        return {};
    }
    const bool one = edges.size() == 1;
    return std::string(one ? "Ребро " : "Рёбра ") + edgeList(edges, true) +
           (one ? " нарисовано, но в дерево не входит" : " нарисованы, но в дерево не входят") +
           ": в дерево берутся только рёбра " + Joinable + ".";
}

// Lists the result first, then the unreached vertices, then the edges too heavy to join. With n =
// 0 the trace is not read at all, so tracePrim can pass one that has only its start set.
std::vector<std::string> primClosing(const PrimTrace& trace, int n, const std::vector<Edge>& heavy) {
    std::vector<std::string> out;
    if (n == 0) {
        out.push_back("В графе нет вершин.");
        return out;
    }
    // Tested before the empty edge list, because a graph of one vertex has no tree edges either
    // and would otherwise be described as a start with no usable edges.
    if (n == 1) {
        out.push_back("Граф из одной вершины: дерево без рёбер, вес 0.");
    } else if (trace.treeEdges.empty()) {
        out.push_back("Из вершины " + number(trace.start) + " не выходит ни одного ребра " + Joinable +
                      ": дерево — одна вершина " + number(trace.start) + ", вес 0.");
    } else {
        const int64_t k = static_cast<int64_t>(trace.treeEdges.size());
        out.push_back("Готово: в дереве " + plural(k, "ребро", "ребра", "рёбер") + ", его вес " +
                      number(trace.total) + ".");
    }
    if (!trace.unreached.empty()) {
        out.push_back(unreached(trace.unreached, trace.start));
    }
    if (!heavy.empty()) {
        out.push_back(tooHeavy(heavy));
    }
    return out;
}

// Zero edges get a sentence of their own, as there is no order to describe.
std::string kruskalOrder(size_t joinableCount) {
    if (joinableCount == 0) {
        return std::string("Рёбер ") + Joinable + " нет: методу Краскала нечего брать.";
    }
    const int64_t k = static_cast<int64_t>(joinableCount);
    return "Метод Краскала просматривает " + plural(k, "ребро", "ребра", "рёбер") + " " + Joinable +
           " по возрастанию веса; при равном весе раньше идёт ребро с меньшим номером первой вершины, "
           "затем — второй.";
}

// An accepted step reads joinsA and joinsB, a rejected one reads cycle. The cycle is printed as
// stored, so it must already be closed.
std::string kruskalStep(const KruskalStep& step) {
    if (step.accepted) {
        return "Ребро " + edgeWithWeight(step.edge) + " принято: оно соединяет компоненты " +
               vertexSet(step.joinsA) + " и " + vertexSet(step.joinsB) + ".";
    }
    return "Ребро " + edgeWithWeight(step.edge) + " отброшено: оно замкнуло бы цикл " + walkName(step.cycle) +
           ".";
}

// Returns an empty string when no edge was examined. For n = 4 with three accepted edges, five
// steps and completeAfter = 3, it says the tree is ready after step 3 of 5 and that the later
// edges would close cycles.
std::string kruskalClosing(const KruskalTrace& trace, int n) {
    if (trace.steps.empty()) {
        return {};
    }
    // An acyclic set of n - 1 edges spans all n vertices; fewer edges mean a forest. The cast
    // keeps the comparison signed.
    const bool tree = static_cast<int>(trace.treeEdges.size()) == n - 1;
    const int64_t k = static_cast<int64_t>(trace.treeEdges.size());
    std::string out = std::string(tree ? "Остов готов" : "Остовный лес готов") + " после шага " +
                      number(static_cast<int64_t>(trace.completeAfter));
    // When the last step completes the result there are no later edges, so both this part and the
    // remark about cycles are left out.
    if (trace.completeAfter < trace.steps.size()) {
        out += " из " + number(static_cast<int64_t>(trace.steps.size()));
    }
    out += ": " + plural(k, "ребро", "ребра", "рёбер") + ", вес " + number(trace.total);
    if (trace.completeAfter < trace.steps.size()) {
        out += "; каждое следующее ребро замкнуло бы цикл";
    }
    return out + ".";
}

// Compares Kruskal's result with the program's tree. In a disconnected graph the program covers
// only vertex 1's component, so the comparison is narrowed to that component; Kruskal's edges
// elsewhere are not differences of method.
std::string kruskalComparison(const Summary& s) {
    if (s.components.size() <= 1) {
        // Checking one side is enough: two spanning trees of the same vertices have equally many
        // edges, so if none is missing, none is extra.
        if (s.windowOnly.empty()) {
            return "Метод Краскала строит тот же остов, что и программа.";
        }
        return "Метод Краскала строит другой минимальный остов того же веса: " +
               differences(s.windowOnly, s.kruskalOnly) + ".";
    }
    const std::string head = "Метод Краскала строит остовный лес сразу во всех компонентах; ";
    // Relies on the component of vertex 1 being first in the list; summary does the same.
    const std::vector<int>& ofOne = s.components.front().vertices;
    if (ofOne.size() == 1) {
        return head + "у вершины 1 в нём, как и у программы, рёбер нет.";
    }
    const std::vector<Edge> windowOnly = within(s.windowOnly, ofOne);
    if (windowOnly.empty()) {
        return head + "в компоненте " + vertexSet(ofOne) + " его дерево то же, что у программы.";
    }
    return head + "в компоненте " + vertexSet(ofOne) +
           " его дерево другое, того же веса: " + differences(windowOnly, within(s.kruskalOnly, ofOne)) + ".";
}

// Order matters to the reader: size and weight, then components, heavy edges, the comparison with
// Kruskal, and finally uniqueness with an example swap. The disconnected branch separates total,
// the weight of the tree grown from vertex 1, from forestTotal, the weight over all components.
std::vector<std::string> summary(const Summary& s, int n) {
    std::vector<std::string> out;
    if (n == 0) {
        out.push_back("В графе нет вершин.");
        return out;
    }
    const bool connected = s.components.size() == 1;
    const char* const what = connected ? "минимальный остов" : "минимальный остовный лес";
    if (n == 1) {
        out.push_back("Граф из одной вершины: остов без рёбер, вес 0.");
    } else if (connected) {
        // A spanning tree of n vertices has n - 1 edges, so the count needs no edge list: 5
        // vertices give 4.
        const int64_t k = n - 1;
        out.push_back("Минимальный остов: " + plural(k, "ребро", "ребра", "рёбер") + ", вес " +
                      number(s.total) + ".");
    } else {
        const int64_t c = static_cast<int64_t>(s.components.size());
        out.push_back("Граф несвязен: " + plural(c, "компонента", "компоненты", "компонент") + " — " +
                      componentList(s.components) + ".");
        const std::vector<int>& reached = s.components[0].vertices;
        out.push_back("Дерево, выращенное программой из вершины 1, охватывает " +
                      (reached.size() == 1 ? "только вершину 1" : "вершины " + vertexSet(reached)) +
                      ", его вес " + number(s.total) + ".");
        // Never empty text here: with more than one component, some vertices lie outside that of
        // vertex 1.
        out.push_back(unreached(s.unreachedFromOne, 1));
        for (const Component& c : s.components) {
            out.push_back(component(c));
        }
        out.push_back("Вес минимального остовного леса всех компонент: " + number(s.forestTotal) + ".");
    }
    if (!s.neverJoinable.empty()) {
        out.push_back(tooHeavy(s.neverJoinable));
    }
    // With one vertex there are no edges for the two methods to differ on.
    if (n > 1) {
        out.push_back(kruskalComparison(s));
    }
    if (s.unique) {
        out.push_back(connected ? "Минимальный остов единственный."
                                : "Минимальный остовный лес единственный.");
    } else {
        const int64_t count = static_cast<int64_t>(s.minimumTreeCount);
        const std::string counted =
            connected ? plural(count, "минимальный остов", "минимальных остова", "минимальных остовов")
                      : plural(count, "минимальный остовный лес", "минимальных остовных леса",
                               "минимальных остовных лесов");
        out.push_back("Существует " + counted + " с весом " + number(s.forestTotal) + ".");
    }
    // Names one concrete exchange that leads to another minimum tree, and is skipped when no swap
    // is recorded.
    if (s.swap) {
        out.push_back(std::string("Другой ") + what + " получится, если заменить ребро " +
                      edgeWithWeight(s.swap->out) + " на ребро " + edgeWithWeight(s.swap->in) + ".");
    }
    return out;
}

// Words the effect of changing one edge's weight. The meaning of vertices depends on the kind:
// those cut off without a bridge, those an entering edge would attach, or those unreachable from
// vertex 1.
std::string whatIf(const WhatIf& w, const std::vector<int>& vertices) {
    const std::string head = "Ребро " + edgeWithWeight(w.edge);
    switch (w.kind) {
        // The threshold itself still keeps the edge: with 7 it stays at weight 7 and is replaced
        // at 8. A partner must be set, as it is read without a check.
        case WhatIfKind::TreeEdgeStaysUpTo:
            return head + " остаётся в дереве при весе до " + number(w.threshold) +
                   " включительно; при большем весе его заменит ребро " + edgeWithWeight(*w.partner) + ".";
        case WhatIfKind::BridgeStaysAlways:
            return head + " — мост: без него " + verticesObject(vertices) +
                   " не достичь, поэтому оно остаётся в дереве при любом весе меньше 100.";
        // Here the threshold is excluded: with 5 the edge enters at 4 but not at 5. A partner
        // means an exchange; without one the edge brings in new vertices.
        case WhatIfKind::EntersBelow:
            if (w.partner) {
                return head + " войдёт в дерево при весе меньше " + number(w.threshold) +
                       " и заменит ребро " + edgeWithWeight(*w.partner) + ".";
            }
            return head + " войдёт в дерево при любом весе меньше " + number(w.threshold) +
                   " и присоединит " + verticesObject(vertices) + ".";
        case WhatIfKind::NeverEnters:
            if (!vertices.empty()) {
                return head + " не войдёт в дерево ни при каком весе: вершины " + vertexList(vertices) +
                       " недостижимы из вершины 1.";
            }
            // With no unreachable vertices to name, the reason is a competing edge, so this path
            // needs a partner.
            return head + " не войдёт в дерево ни при каком весе: даже при весе " + number(w.threshold) +
                   " программа выберет ребро " + edgeWithWeight(*w.partner) + ".";
    }
    // Reached only for a kind not listed above, so every path returns a string.
    return head + ".";
}

}  // namespace teaching::sentences
