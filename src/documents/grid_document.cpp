/*
 * Builds a document from a grid's cell texts, checking the count before any cell is asked for,
 * since it bounds the indexes.
 */
#include "documents/grid_document.h"

#include "graph/conversion.h"

namespace documents {

GraphDocument documentFromGrid(int32_t count, const std::function<std::string(int, int)>& cellText) {
    if (count < 1 || count > graph::MaxNodes) {
        throw GridError("Граф не сохранён: в таблице должно быть от 1 до 10 вершин, а их " +
                        std::to_string(count) + ".");
    }
    GraphDocument document;
    document.count = count;
    for (int r = 1; r <= count; ++r) {
        // Starts at the diagonal: for count 3 it asks for 6 cells, and text left of the diagonal
        // is neither fetched nor checked.
        for (int c = r; c <= count; ++c) {
            const std::string text = cellText(c, r);
            const int32_t weight = text == "-" ? graph::NoEdge : graph::strToInt(text);
            document.weights[c][r] = weight;
            document.weights[r][c] = weight;
        }
    }
    return document;
}

}  // namespace documents
