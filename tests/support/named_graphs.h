// Small graphs with names, as the main window holds them after a compute, for the teaching
// window's and the teaching session's tests. Every expected step was worked out by hand for them.
#pragma once

#include <initializer_list>

#include "graph/graph_state.h"

namespace twtest {

struct Weight {
    int a, b;
    int32_t weight;
};

// Count and symmetric weights; every other entry of 1..n is the "-" of the grid (999). Vertex v
// stands at (40 v, 20 v) in the main window's picture.
inline graph::GraphState graphOf(int n, std::initializer_list<Weight> weights) {
    graph::GraphState state;
    state.NodeCount = n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) state.WeightMatrix[i][j] = graph::NoEdge;
    for (const Weight& w : weights) state.WeightMatrix[w.a][w.b] = state.WeightMatrix[w.b][w.a] = w.weight;
    for (int v = 1; v <= n; ++v) {
        state.VertexX[v] = 40 * v;
        state.VertexY[v] = 20 * v;
    }
    return state;
}

// 1–2 (1), 2–3 (2), 1–3 (3). Prim from 1 takes 1–2 then 2–3 and 1–3 becomes useless; Kruskal
// takes 1–2 and 2–3 and turns down 1–3, which would close 1–2–3.
inline graph::GraphState triangle() {
    return graphOf(3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}});
}

// The four sides of a square, all of weight 1: four minimum trees. Prim from 1 takes 1–2, 1–4
// (tied with 2–3, first in scan order) and 2–3; Kruskal takes 1–2, 1–4, 2–3 and turns down 3–4.
inline graph::GraphState square() {
    return graphOf(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 4, 1}});
}

// 1–2 (5) and 3–4 (150): vertices 3 and 4 cannot be reached from 1, and 3–4 never joins.
inline graph::GraphState cutOff() {
    return graphOf(4, {{1, 2, 5}, {3, 4, 150}});
}

}  // namespace twtest
