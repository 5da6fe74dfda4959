// The short texts around the step sentences, as the teaching window and its handouts show them:
// headings, picture titles, step names, the running total, and the sentences of a run's first
// and last frame that no trace step carries. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/graph_view.h"
#include "teaching/summary.h"

namespace teaching::captions {

// "Алгоритм Прима, начало в вершине 1"; "Алгоритм Краскала".
std::string primHeading(int start);
std::string kruskalHeading();
// The method's short name in a picture's title: "Прим от вершины 1"; "Краскал".
std::string primName(int start);
std::string kruskalName();
// "Прим от вершины 1 · начало", "… · шаг 2 из 5 · вес 7", "… · итог · вес 9".
std::string startTitle(const std::string& name);
std::string stepTitle(const std::string& name, int step, int steps, int64_t total);
std::string endTitle(const std::string& name, int64_t total);
// "Другой минимальный остов · вес 4".
std::string alternativeTitle(int64_t total);

// Prim's first frame: the tree is the start vertex alone.
std::string primStart(int start);
// Kruskal's last frame: what the accepted edges make of an n-vertex graph, a tree or a forest.
std::string kruskalEnd(int accepted, int64_t total, int n);
// "Другой минимальный остов того же веса: ребро 2–3 вместо 1–4."
std::string alternative(const Swap& swap);

// What one picture shows at its step, for a reader who cannot see it.
struct PictureFacts {
    std::string title;              // the picture's own title
    bool forest = false;            // Kruskal's forest rather than Prim's tree
    std::vector<int> treeVertices;  // Prim: the vertices inside the cut
    std::vector<Edge> tree;         // the edges joined so far, in joining order
    std::optional<Edge> current;    // the edge this step takes or turns down
    bool taken = true;              // whether `current` joins
    std::vector<Edge> cut;          // Prim: the other joinable edges across the cut
    std::vector<int> cycle;         // Kruskal: the closed walk a turned-down edge would close
};
// "Прим от вершины 1 · шаг 1 из 2 · вес 1. В дереве вершина 1, рёбер пока нет. Берём ребро 1–2
// (вес 1). Через разрез идёт также ребро 1–3 (вес 3)." Kruskal's: "… В лесу …".
std::string pictureText(const PictureFacts& facts);

// A run's position 0..last by name: "Начало", "Шаг 2 из 5" (last - 1 steps), "Итог".
std::string stepName(int position, int last);
// A frame's sentence in the protocol: as it is at 0, "Шаг 2. …" in between, "Итог. …" at last.
std::string protocolLine(int position, int last, const std::string& sentence);
// Sentences one after another in one paragraph.
std::string paragraph(const std::vector<std::string>& sentences);
// "Итог", the heading of the summary in the protocol.
std::string summaryHeading();
// "Сумма весов: 7".
std::string runningTotal(int64_t total);
// "Разбор не удался: " and the core's reason.
std::string refusal(const std::string& reason);
// "Что если: ребро 1–3", the what-if box's title for a picked edge.
std::string whatIfTitle(const EdgeKey& edge);
// A picked pair of vertices without a drawn edge between them.
std::string noEdgeBetween(const EdgeKey& edge);
// A matrix cell as a screen reader reads it: "1–2: 5".
std::string cellText(int row, int column, const std::string& shown);
// The pseudo-code line being executed, counted from 1: "Выполняется строка 3: …".
std::string codeLine(int number, const std::string& line);

}  // namespace teaching::captions
