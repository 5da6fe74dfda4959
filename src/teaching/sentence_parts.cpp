/*
 * Builds the phrases for a cut and for a list of vertex sets, leaving the formatting of numbers
 * and sets to the helpers in russian.h.
 */
#include "teaching/sentence_parts.h"

#include "teaching/russian.h"

namespace teaching::sentences {

// Fixed text, not computed from graph::TreeBound, so the wording has to be kept in step with that
// bound.
const char* const Joinable = "с весом меньше 100";

// Walks the tree once alongside 1..n, which needs ascending input: tree {1, 3} with n = 4 gives
// {2, 4}, but {3, 1} would leave 1 outside.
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

std::string cutName(const std::vector<int>& tree, const std::vector<int>& outside) {
    return "дерево " + vertexSet(tree) +
           (outside.size() == 1 ? " с вершиной " + number(outside[0]) : " с вершинами " + vertexSet(outside));
}

std::string setList(const std::vector<std::vector<int>>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += i + 1 == parts.size() ? " и " : ", ";
        }
        out += vertexSet(parts[i]);
    }
    return out;
}

}  // namespace teaching::sentences
