// The Russian sentences of a practice session: the verdict on each pick and on «Дерево готово»,
// the hints, the running score and the closing lines, in the replay's terms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching::sentences {

// Why the program would have taken another edge of the same weight.
// SmallerTreeVertex, SmallerOutsideVertex: Prim's scan (tree vertex first, then outside vertex);
// SmallerFirstVertex, SmallerSecondVertex: Kruskal's order of equal weights.
enum class TieReason { SmallerTreeVertex, SmallerOutsideVertex, SmallerFirstVertex, SmallerSecondVertex };

// What the student has built at the end: a spanning tree, a spanning forest of a disconnected
// graph (Kruskal), or Prim's tree of the start vertex's part when other vertices stay unreached.
enum class Built { Spanning, Forest, Partial };

// Right picks. `tree` is the tree before the pick, ascending; `crossing` counts the joinable
// edges across the cut (Prim) or joining two components (Kruskal); `tiedWith` are the others of
// the same weight.
std::string primRight(const Edge& edge, const std::vector<int>& tree, int n, size_t crossing,
                      const std::vector<Edge>& tiedWith);
std::string kruskalRight(const Edge& edge, const std::vector<int>& partA, const std::vector<int>& partB,
                         size_t joining, const std::vector<Edge>& tiedWith);
// " Программа взяла бы ребро 1–3 (вес 4): при равных весах она …", with a leading space.
// `treeEnd`, `outsideEnd` are the program edge's ends for Prim's reasons, 0 otherwise.
std::string programWouldTake(const Edge& program, TieReason reason, int treeEnd, int outsideEnd);

// Wrong picks that any method refuses. `entry` is the matrix entry of the pair.
std::string noEdge(int a, int b, int32_t entry);
std::string loop(int v);
std::string tooHeavy(const Edge& edge);
std::string alreadyTaken(const Edge& edge);

// Prim's wrong picks. `cycle` is the closed walk the edge would close (first == last).
std::string bothInTree(const Edge& edge, const std::vector<int>& tree, const std::vector<int>& cycle);
std::string notTouching(const Edge& edge, const std::vector<int>& tree);
std::string lighterCrosses(const Edge& edge, int outsideEnd, const std::optional<Edge>& lighter);

// Kruskal's wrong picks.
std::string closesCycle(const Edge& edge, const std::vector<int>& cycle, const std::vector<int>& component);
std::string lighterJoins(const Edge& edge, const std::vector<int>& partA, const std::vector<int>& partB,
                         const std::optional<Edge>& lighter);

// «Дерево готово»: right when nothing joinable is left, wrong otherwise.
std::string primDone(const std::vector<int>& tree, const std::vector<int>& unreached, int start);
std::string kruskalDone(const std::vector<std::vector<int>>& parts);
// `towards` are the outside ends of the edges still leaving the tree, ascending.
std::string primNotDone(const std::vector<int>& tree, const std::vector<int>& towards, size_t crossing);
std::string kruskalNotDone(const std::vector<std::vector<int>>& parts, size_t joining);

// A pick that is no attempt: a vertex the graph does not have; the session already over.
std::string noSuchVertex(int v, int n);
std::string sessionOver();

// Hints: the cut with its edges in scan order (Prim); the edges not taken yet, lightest first
// (Kruskal); a right edge with the others as right as it; nothing left to take.
std::string hintCut(const std::vector<int>& tree, const std::vector<int>& outside,
                    const std::vector<Edge>& cut);
std::string hintRemaining(const std::vector<Edge>& remaining);
std::string hintTake(const Edge& edge, const std::vector<Edge>& alsoRight);
std::string hintNothingLeft();
std::string hintSessionOver();

// "Взято 2 ребра из 4, вес 7. Ошибок: 1, подсказок: 0."
std::string progress(int64_t taken, int64_t goal, int64_t total, int64_t mistakes, int64_t hints);
// "Остов построен: 4 ребра, вес 16. Ошибок: 1, подсказок: 0."
std::string built(Built what, int64_t edges, int64_t total, int64_t mistakes, int64_t hints);
// Whether the student's tree is the program's; otherwise which edges differ, ascending.
std::string sameAsProgram(Built what, const std::vector<Edge>& programOnly,
                          const std::vector<Edge>& studentOnly);

// What the student does now, below the picture; the picture's title with the running weight.
std::string practiceTask(bool prim);
std::string practiceTitle(bool prim, int64_t total);
// The field «Ребро» did not read as two vertex numbers.
std::string edgeFieldHelp();
// The question before a new compute ends a practice with `attempts` in it.
std::string endPracticeQuestion(int64_t attempts);

}  // namespace teaching::sentences
