// The program-wide graph state: vertex count, weight and tree matrices, vertex positions.
// Every table is 1-based with room for MaxNodes vertices; index 0 is never used.
#pragma once

#include <array>
#include <cstdint>

namespace graph {

inline constexpr int32_t MaxNodes = 10;    // capacity of every vertex-indexed table
inline constexpr int32_t NoEdge = 999;     // what the weight-grid text "-" stands for
inline constexpr int32_t EdgeLimit = 900;  // an entry is an edge only when it is not 0 and below this
inline constexpr int32_t TreeBound = 100;  // only entries below this can join the tree

using VertexTable = std::array<int32_t, MaxNodes + 1>;
using Matrix = std::array<VertexTable, MaxNodes + 1>;  // [i][j], i and j from 1 to MaxNodes

struct GraphState {
    int32_t NodeCount = 0;
    Matrix WeightMatrix{};
    Matrix TreeMatrix{};
    VertexTable InTree{};
    VertexTable VertexX{};
    VertexTable VertexY{};
    int32_t PlaceIndex = 0;
    int32_t CellValue = 0;
};

// True when a matrix entry counts as an edge: not 0 and below EdgeLimit, as signed integers.
constexpr bool isEdge(int32_t entry) {
    return entry != 0 && entry < EdgeLimit;
}

// The number of vertices that the table walks visit: NodeCount clamped to 0..MaxNodes,
// so that no walk can ever index outside the tables.
constexpr int32_t walkedCount(const GraphState& state) {
    return state.NodeCount < 0 ? 0 : (state.NodeCount > MaxNodes ? MaxNodes : state.NodeCount);
}

// Sets TreeMatrix[i][j] to 0 for i and j from 1 to walkedCount(state); the rest is kept.
constexpr void clearTreeMatrix(GraphState& state) {
    const int32_t n = walkedCount(state);
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            state.TreeMatrix[i][j] = 0;
        }
    }
}

}  // namespace graph
