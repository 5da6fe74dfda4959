// Every Russian sentence of the teaching core, built from the numbers of a step or a summary in
// this one place, so that the traces and the window never join words of their own.
#pragma once

#include <string>
#include <vector>

#include "teaching/kruskal_trace.h"
#include "teaching/prim_trace.h"
#include "teaching/summary.h"
#include "teaching/what_if.h"

namespace teaching::sentences {

// "1–3", "1–3 и 2–4", "1–3, 1–4 и 2–4"; with weights when asked.
std::string edgeList(const std::vector<Edge>& edges, bool withWeights);

// Why the step's edge joins: the cut, the ties and the rule, the edges that became useless.
// n is the vertex count, so that the outside of the cut can be named.
std::string primStep(const PrimStep& step, int n);
// The finished tree, the vertices it cannot reach, the drawn edges that can never join.
std::vector<std::string> primClosing(const PrimTrace& trace, int n, const std::vector<Edge>& tooHeavy);
// "Ребра 6–7 ... нарисованы, но в дерево не входят ..."; empty for none.
std::string tooHeavy(const std::vector<Edge>& edges);
// "Вершины 6 и 7 недостижимы из вершины 1: ..."; empty for none.
std::string unreached(const std::vector<int>& vertices, int start);

std::string kruskalOrder(size_t joinableCount);
std::string kruskalStep(const KruskalStep& step);
// When the forest was complete; empty without joinable edges.
std::string kruskalClosing(const KruskalTrace& trace, int n);
// How Kruskal's result compares with the window's tree. On a connected graph both are minimum
// spanning trees; on a disconnected one Kruskal spans every component while the window grows
// vertex 1's alone, so the two are compared within that component.
std::string kruskalComparison(const Summary& summary);

std::vector<std::string> summary(const Summary& summary, int n);
// "Компонента {4, 5}: вес минимального остова 3." with the count when it is not the only one.
std::string component(const Component& c);

// `vertices` by kind: the vertices cut off without a bridge; the vertices an entering edge
// without partner would join; the two unreachable ends of a NeverEnters edge (empty when it is
// the tie at the smallest weight that keeps it out).
std::string whatIf(const WhatIf& entry, const std::vector<int>& vertices);

}  // namespace teaching::sentences
