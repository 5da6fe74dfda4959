/*
 * Builds the Russian texts shown around a run from plain values, keeping no state between calls.
 * Titles join a method's name, a step and a weight with one shared separator, while the longer
 * sentences choose their wording by count and case. Step names and protocol lines split a run the
 * same way: 0 is the start, last is the end, and the steps lie between.
 */
#include "teaching/captions.h"

#include "teaching/russian.h"
#include "teaching/sentences.h"

namespace teaching::captions {

namespace {

const char* const Dot = " \u00b7 ";

std::string weightPart(int64_t total) {
    return "вес " + number(total);
}

}  // namespace

std::string primHeading(int start) {
    return "Алгоритм Прима, начало в вершине " + number(start);
}

std::string kruskalHeading() {
    return "Алгоритм Краскала";
}

std::string primName(int start) {
    return "Прим от вершины " + number(start);
}

std::string kruskalName() {
    return "Краскал";
}

std::string startTitle(const std::string& name) {
    return name + Dot + "начало";
}

std::string stepTitle(const std::string& name, int step, int steps, int64_t total) {
    return name + Dot + "шаг " + number(step) + " из " + number(steps) + Dot + weightPart(total);
}

std::string endTitle(const std::string& name, int64_t total) {
    return name + Dot + "итог" + Dot + weightPart(total);
}

std::string alternativeTitle(int64_t total) {
    // The std::string wrap is needed: a literal and Dot are both plain character pointers, which +
    // cannot join.
    return std::string("Другой минимальный остов") + Dot + weightPart(total);
}

std::string primStart(int start) {
    return "В дереве пока одна вершина " + number(start) +
           ". Пунктиром показаны рёбра через разрез: они ведут из дерева к остальным вершинам.";
}

std::string kruskalEnd(int accepted, int64_t total, int n) {
    // Tested before the zero case, because a single vertex also has no accepted edges yet is
    // already a complete tree.
    if (n == 1) {
        return "Граф из одной вершины: остов без рёбер, вес 0.";
    }
    if (accepted == 0) {
        return "Ни одно ребро не взято: каждая вершина остаётся отдельной компонентой, вес 0.";
    }
    // Fewer than n - 1 edges leave more than one component: a forest, not a tree.
    const char* const what = accepted == n - 1 ? "в остове " : "в остовном лесу ";
    return "Все рёбра просмотрены: " + std::string(what) + plural(accepted, "ребро", "ребра", "рёбер") +
           ", его вес " + number(total) + ".";
}

std::string alternative(const Swap& swap) {
    return "Другой минимальный остов того же веса: ребро " + edgeName(swap.in) + " вместо " +
           edgeName(swap.out) + ".";
}

// Puts the picture into words in a fixed order: title, what is joined, the edge of this step, then
// the cut. Parts without data are left out, except that an empty tree is stated.
std::string pictureText(const PictureFacts& f) {
    std::string out = f.title + ".";
    if (!f.forest) {
        const bool one = f.treeVertices.size() == 1;
        out += std::string(one ? " В дереве вершина " : " В дереве вершины ") + vertexList(f.treeVertices);
    } else {
        out += " В лесу";
    }
    // The vertex list above ends without a full stop, so Prim's text goes on after a comma; the
    // forest's opening goes on after a space.
    if (f.tree.empty()) {
        out += f.forest ? " рёбер пока нет." : ", рёбер пока нет.";
    } else {
        out += std::string(f.forest ? " " : ", ") + (f.tree.size() == 1 ? "ребро " : "рёбра ") +
               sentences::edgeList(f.tree, true) + ".";
    }
    if (f.current) {
        out += (f.taken ? " Берём ребро " : " Отбрасываем ребро ") + edgeWithWeight(*f.current);
        // The cycle is named only for an edge turned down with a known cycle; otherwise the
        // sentence just ends.
        out += f.taken || f.cycle.empty() ? "." : ": оно замкнуло бы цикл " + walkName(f.cycle) + ".";
    }
    if (!f.cut.empty()) {
        const bool one = f.cut.size() == 1;
        // The cut holds the other edges, so "также" is added only when this step's edge was named
        // before them.
        out += std::string(" Через разрез ") + (one ? "идёт " : "идут ") + (f.current ? "также " : "") +
               (one ? "ребро " : "рёбра ") + sentences::edgeList(f.cut, true) + ".";
    }
    return out;
}

std::string stepName(int position, int last) {
    // Tested before the end, so a run with last = 0 is named as the start. With last = 6, position
    // 2 gives "Шаг 2 из 5", as the start and the end are not steps.
    if (position <= 0) {
        return "Начало";
    }
    if (position >= last) {
        return "Итог";
    }
    return "Шаг " + number(position) + " из " + number(last - 1);
}

std::string protocolLine(int position, int last, const std::string& sentence) {
    if (position <= 0) {
        return sentence;
    }
    if (position >= last) {
        return "Итог. " + sentence;
    }
    return "Шаг " + number(position) + ". " + sentence;
}

std::string paragraph(const std::vector<std::string>& sentences) {
    std::string out;
    for (const std::string& sentence : sentences) {
        // The space goes in only once there is text, so the paragraph never opens with one; an
        // empty list gives an empty string.
        out += (out.empty() ? "" : " ") + sentence;
    }
    return out;
}

std::string summaryHeading() {
    return "Итог";
}

std::string runningTotal(int64_t total) {
    return "Сумма весов: " + number(total);
}

std::string refusal(const std::string& reason) {
    return "Разбор не удался: " + reason;
}

std::string whatIfTitle(const EdgeKey& edge) {
    return "Что если: ребро " + walkName({edge.a, edge.b});
}

std::string noEdgeBetween(const EdgeKey& edge) {
    return "Между вершинами " + number(edge.a) + " и " + number(edge.b) +
           " ребра нет. Задайте вес, чтобы посмотреть, что будет, если оно появится.";
}

std::string cellText(int row, int column, const std::string& shown) {
    return number(row) + "\u2013" + number(column) + ": " + shown;
}

std::string codeLine(int line, const std::string& text) {
    // The number is printed as given, so a caller with a line counted from 0 must add 1 first.
    return "Выполняется строка " + number(line) + ": " + text;
}

}  // namespace teaching::captions
