// Graphs for the handout tests, as documents: a few small ones whose answers were worked out by
// hand, and generated variants.
#pragma once

#include <initializer_list>
#include <string>

#include "documents/graph_document.h"
#include "documents/variant.h"

namespace papertest {

struct Weight {
    int a, b;
    int32_t weight;
};

// Every pair without a weight is the grid's "-".
inline documents::GraphDocument documentOf(const std::string& title, int n,
                                           std::initializer_list<Weight> weights) {
    documents::GraphDocument d;
    d.title = title;
    d.count = n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) d.weights[i][j] = graph::NoEdge;
    for (const Weight& w : weights) d.weights[w.a][w.b] = d.weights[w.b][w.a] = w.weight;
    return d;
}

// 1–2 (1), 2–3 (2), 1–3 (3): one minimum tree of weight 3.
inline documents::GraphDocument triangle() {
    return documentOf("Треугольник", 3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}});
}

// The four sides of a square, all of weight 1: four minimum trees of weight 3.
inline documents::GraphDocument square() {
    return documentOf("Квадрат", 4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 4, 1}});
}

// 1–2 (5) and 3–4 (150): three components, 3 and 4 unreachable from 1, 3–4 never joins.
inline documents::GraphDocument cutOff() {
    return documentOf("Два куска", 4, {{1, 2, 5}, {3, 4, 150}});
}

inline documents::GraphDocument tenVertices(uint32_t number,
                                            documents::Property property = documents::Property::UniqueTree) {
    documents::VariantParams params;
    params.count = 10;
    params.property = property;
    return documents::variant(params, number);
}

}  // namespace papertest
