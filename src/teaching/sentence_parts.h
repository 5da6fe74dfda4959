// Pieces that both the replay's and the practice's sentences are built from; internal to the
// teaching layer, so that the two name a cut, a set list and the joinable edges alike.
#pragma once

#include <string>
#include <vector>

namespace teaching::sentences {

// "с весом меньше 100": the edges that may join a tree.
extern const char* const Joinable;

// The vertices 1..n not in `tree` (ascending, as is `tree`).
std::vector<int> outsideOf(const std::vector<int>& tree, int n);

// "дерево {1, 2} с вершинами {3, 4}", "дерево {1, 2} с вершиной 3".
std::string cutName(const std::vector<int>& tree, const std::vector<int>& outside);

// "{1, 2}, {3} и {4}".
std::string setList(const std::vector<std::vector<int>>& parts);

}  // namespace teaching::sentences
